// The window in every language it speaks: every text translated, every placeholder kept, every
// text fitting where the fixed layout puts it, the layout mirrored for right-to-left languages
// with amounts still reading as the regional settings write them, and Qt's own texts in the
// same language.
#include "translation.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextLayout>
#include <clocale>
#include <functional>
#include <memory>

#include "application.h"
#include "form_controls.h"
#include "grid/schedule_model.h"
#include "language_window.h"
#include "modal_catcher.h"
#include "platform.h"

namespace {

struct Language {
    const char* code;    // as the window names it
    const char* locale;  // whose money texts go with it
};

const Language kLanguages[] = {
    {"de", "de_DE.UTF-8"},    {"fr", "fr_FR.UTF-8"},    {"es", "es_ES.UTF-8"},
    {"it", "it_IT.UTF-8"},    {"pt_BR", "pt_BR.UTF-8"}, {"nl", "nl_NL.UTF-8"},
    {"pl", "pl_PL.UTF-8"},    {"ru", "ru_RU.UTF-8"},    {"ja", "ja_JP.UTF-8"},
    {"zh_CN", "zh_CN.UTF-8"}, {"he", "he_IL.UTF-8"},
};

// Words a language may share with English.
bool sharedWord(const QString& text) {
    return text == QStringLiteral("%") || text == QStringLiteral("%1 %");
}

// Where the window's design puts each control's left edge, laid out left to right.
struct DesignPlace {
    const char* name;
    int left;
};
const DesignPlace kDesign[] = {
    {"GroupBox1", 8},         {"SGResult", 8},
    {"LabelAmount", 16},      {"LabelLength", 16},
    {"LabelInterest", 16},    {"LabelPeriodicity", 16},
    {"Label1", 224},          {"Label2", 176},
    {"Label3", 176},          {"Label4", 231},
    {"EditAmount", 104},      {"EditLength", 104},
    {"EditInterest", 104},    {"ComboPeriod", 104},
    {"ButtonCalculate", 16},  {"BtnClose", 248},
    {"LabelTotalPeriod", 11}, {"LabelTotalInterest", 219},
    {"LabelPayment", 11},     {"LabelTotalPrincipal", 219},
};

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

    // Builds the window in LANGUAGE (empty: English), with the money texts of LOCALE.
    void open(const QString& language, const char* locale) {
        openInLanguage(form, ui, language, locale);
    }

    // Every text the window shows or says, each under a name of its own: captions, units, list
    // items, buttons, headers, names for assistive tools, the grid's menu, the totals and the
    // announcement after Calculate with the starting values, and the three rejections.
    QMap<QString, QString> texts() {
        QMap<QString, QString> all;
        for (auto* label : {ui->LabelAmount, ui->LabelLength, ui->LabelInterest,
                            ui->LabelPeriodicity, ui->Label2, ui->Label3})
            all[label->objectName()] = label->text();
        all["GroupBox1"] = ui->GroupBox1->title();
        all["ButtonCalculate"] = ui->ButtonCalculate->text();
        all["BtnClose"] = ui->BtnClose->text();
        for (int i = 0; i < ui->ComboPeriod->count(); ++i)
            all[QStringLiteral("ComboPeriod/%1").arg(i)] = ui->ComboPeriod->itemText(i);
        for (int c = 0; c < ScheduleModel::kColumns; ++c)
            all[QStringLiteral("header/%1").arg(c)] =
                ui->SGResult->model()->headerData(c, Qt::Horizontal).toString();
        all["SGResult name"] = ui->SGResult->accessibleName();
        all["TotalsArea name"] = form->findChild<QWidget*>("TotalsArea")->accessibleName();
        for (auto* edit : {ui->EditAmount, ui->EditLength, ui->EditInterest})
            all[edit->objectName() + " name"] = edit->accessibleName();

        QTest::mouseClick(ui->ButtonCalculate, Qt::LeftButton);
        for (auto* label : {ui->LabelTotalInterest, ui->LabelTotalPrincipal, ui->LabelTotalPeriod,
                            ui->LabelPayment})
            all[label->objectName()] = label->accessibleName();
        all["announcement"] = form->findChild<QWidget*>("ResultAnnouncement")->accessibleName();

        ModalCatcher catcher;
        for (QLineEdit* edit : {ui->EditAmount, ui->EditLength, ui->EditInterest}) {
            const QString before = edit->text();
            edit->setText(QStringLiteral("abc"));
            QTest::mouseClick(ui->ButtonCalculate, Qt::LeftButton);
            edit->setText(before);
        }
        for (int i = 0; i < catcher.seen.size(); ++i)
            all[QStringLiteral("message/%1").arg(i)] = catcher.seen[i].text;
        // The printed report's own words, its progress and its one message.
        for (const char* source : {"%1 years", "%1 %", "Remaining balance", "Interest", "Principal",
                                   "Page %1 of %2", "Printing the repayment schedule…", "Print Error"})
            all[QStringLiteral("print/") + QString::fromUtf8(source)] =
                QCoreApplication::translate("PrintCommand", source);
        // What a screen reader hears of the print preview besides Qt's own words.
        for (const char* source : {"Zoom factor", "Current page", "Preview of the pages"})
            all[QStringLiteral("preview/") + QString::fromUtf8(source)] =
                QCoreApplication::translate("PrintPreview", source);
        return all;
    }

    // The items of the grid's context menu, opened as a right click opens it, then closed.
    static QStringList menuItems(ScheduleGrid* grid) {
        QStringList items;
        std::function<void()> read = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                QTimer::singleShot(5, read);
                return;
            }
            for (const QAction* action : menu->actions()) items << action->text();
            menu->close();
        };
        QTimer::singleShot(0, read);
        const QPoint at(10, 10);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &click);
        return items;
    }

    // The visual left edge of each character of TEXT laid out in DIRECTION.
    static QList<qreal> visualPositions(const QString& text, Qt::LayoutDirection direction,
                                        const QFont& font) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setTextDirection(direction);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QList<qreal> positions;
        for (int i = 0; i < text.size(); ++i) positions << line.cursorToX(i);
        return positions;
    }

    // FIGURE stands in TEXT in the order it was written, left to right, as in a left-to-right
    // window: each of its characters right of the one before it.
    static bool readsLeftToRight(const QString& text, const QString& figure,
                                 Qt::LayoutDirection direction, const QFont& font) {
        const int start = text.indexOf(figure);
        if (start < 0 || figure.size() < 2) return false;
        const QList<qreal> x = visualPositions(text, direction, font);
        // From the second character on: where a run begins, the caret before its first
        // character has two places.
        for (int i = start + 2; i < start + figure.size(); ++i) {
            if (!(x[i] > x[i - 1])) return false;
        }
        return true;
    }

  private slots:
    void initTestCase() {
        setUpApplication();  // named, and in the fonts the program measures its texts in
    }

    void cleanupTestCase() {
        closeWindow(form, ui);
        installLanguage({});
    }

    void speaksEveryLanguageItPromises() {
        const QStringList available = availableLanguages();
        for (const Language& language : kLanguages)
            QVERIFY2(available.contains(language.code), language.code);
    }

    void everyText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        for (const Language& language : kLanguages)
            QTest::newRow(language.code) << language.code << language.locale;
    }

    // Everything translated, nothing empty, every placeholder kept; English is unchanged.
    void everyText() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        open({}, "C.UTF-8");
        const QMap<QString, QString> english = texts();
        QVERIFY(english.contains(QStringLiteral("message/2")));  // every rejection was caught
        open(language, locale.toLatin1().constData());
        const QMap<QString, QString> translated = texts();
        QCOMPARE(translated.keys(), english.keys());
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString text = translated[it.key()];
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(it.key()));
            if (!sharedWord(it.value()))
                QVERIFY2(text != it.value(), qPrintable(it.key() + ": " + text));
        }
        // The figures stand in the totals whatever the words around them.
        QVERIFY(!translated["LabelTotalPeriod"].contains(QStringLiteral("%1")));
        QVERIFY(translated["LabelTotalPeriod"].contains(QStringLiteral("520")));
        const std::pair<const char*, const char*> withPlaceholders[] = {
            {"TFormMain", "Total Interest: %1"}, {"TFormMain", "Total Principal: %1"},
            {"TFormMain", "Total Periods: %1"},  {"TFormMain", "Payment Per Period: %1"},
            {"TFormMain", "%1, %2, %3, %4."},    {"PrintCommand", "%1 years"},
            {"PrintCommand", "%1 %"},            {"PrintCommand", "Page %1 of %2"}};
        for (const auto& [context, source] : withPlaceholders) {
            const QString translation = QCoreApplication::translate(context, source);
            for (const char* placeholder : {"%1", "%2", "%3", "%4"}) {
                QCOMPARE(translation.count(placeholder),
                         QString::fromLatin1(source).count(placeholder));
            }
        }
        // The names that the print dialog's controls get from us.
        for (const char* source :
             {"Printer", "Choose the output file", "From page", "To page", "Units"}) {
            const QString translation = QCoreApplication::translate("DialogNames", source);
            QVERIFY2(!translation.trimmed().isEmpty(), source);
            if (!(language == QLatin1String("nl") && translation == QLatin1String("Printer")))
                QVERIFY2(translation != QLatin1String(source), source);
        }
        // The grid's menu.
        const QStringList items = menuItems(ui->SGResult);
        QCOMPARE(items.size(), 5);  // Copy, Select All, a separator, Print Preview…, Print…
        QVERIFY(items[0] != QStringLiteral("Copy") && items[1] != QStringLiteral("Select All"));
        QVERIFY(!items[3].isEmpty() && items[3] != QStringLiteral("Print Preview…"));
        QVERIFY(!items[4].isEmpty() && items[4] != QStringLiteral("Print…"));
        // Qt's own menu in a field, in the same language.
        std::unique_ptr<QMenu> fieldMenu(ui->EditAmount->createStandardContextMenu());
        QVERIFY(!fieldMenu->actions().isEmpty());
        QVERIFY2(!fieldMenu->actions().first()->text().contains(QStringLiteral("Undo")),
                 qPrintable(fieldMenu->actions().first()->text()));
    }

    void fitsTheFixedLayout_data() { everyText_data(); }

    // In every language each text fits where the design puts it: no caption clipped,
    // none overlapping the next control, each label ending before its field.
    void fitsTheFixedLayout() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        open(language, locale.toLatin1().constData());
        QTest::mouseClick(ui->ButtonCalculate, Qt::LeftButton);

        // No two controls of the group, nor two totals, overlap; each stays inside its parent.
        for (QWidget* parent :
             {static_cast<QWidget*>(ui->GroupBox1), form->findChild<QWidget*>("TotalsArea")}) {
            const QList<QWidget*> children =
                parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* child : children) {
                if (child->isHidden()) continue;
                QVERIFY2(parent->rect().contains(child->geometry()),
                         qPrintable(child->objectName() + QStringLiteral(" at %1, %2, %3 wide")
                                                              .arg(child->x())
                                                              .arg(child->y())
                                                              .arg(child->width())));
                for (QWidget* other : children) {
                    if (other == child || other->isHidden()) continue;
                    QVERIFY2(!child->geometry().intersects(other->geometry()),
                             qPrintable(child->objectName() + " overlaps " + other->objectName()));
                }
            }
        }
        // Labels are as wide as their captions (none clipped).
        for (QLabel* label : form->findChildren<QLabel*>()) {
            const QString text = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
            QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(text),
                     qPrintable(label->objectName()));
        }
        // Buttons and the list's items fit their controls.
        for (QPushButton* button : {ui->ButtonCalculate, ui->BtnClose}) {
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        }
        QStyleOptionComboBox option;
        option.initFrom(ui->ComboPeriod);
        const QRect field = ui->ComboPeriod->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, ui->ComboPeriod);
        for (int i = 0; i < ui->ComboPeriod->count(); ++i) {
            const QString item = ui->ComboPeriod->itemText(i);
            QVERIFY2(ui->ComboPeriod->fontMetrics().horizontalAdvance(item) <= field.width(),
                     qPrintable(item));
        }
        // Headers within their columns: 2 pixels of padding each side and the column line.
        const QFontMetrics headerMetrics(ui->SGResult->horizontalHeader()->font());
        for (int c = 0; c < ScheduleModel::kColumns; ++c) {
            const QString header = ui->SGResult->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(headerMetrics.horizontalAdvance(header) + 5 <= ui->SGResult->columnWidth(c),
                     qPrintable(header));
        }
        // The group's title within the group's frame.
        QVERIFY(ui->GroupBox1->fontMetrics().horizontalAdvance(ui->GroupBox1->title()) <
                ui->GroupBox1->width() - 20);
    }

    // Hebrew: every control at the mirror image of its place, the grid from the right, and
    // amounts reading as the regional settings write them.
    void rightToLeftIsMirrored() {
        open(QStringLiteral("he"), "he_IL.UTF-8");
        QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
        QTest::mouseClick(ui->ButtonCalculate, Qt::LeftButton);
        for (const DesignPlace& place : kDesign) {
            auto* control = form->findChild<QWidget*>(QString::fromLatin1(place.name));
            QVERIFY2(control != nullptr, place.name);
            // The totals stand in an area as wide as the window, at its left edge.
            const QWidget* parent = control->parentWidget();
            QCOMPARE(control->x(), parent->width() - place.left - control->width());
        }
        // Each label right of its field.
        QVERIFY(ui->LabelAmount->x() >= ui->EditAmount->geometry().right());
        QVERIFY(ui->LabelPeriodicity->x() >= ui->ComboPeriod->geometry().right());
        // The grid's first column at the right.
        const QHeaderView* header = ui->SGResult->horizontalHeader();
        QVERIFY(header->sectionViewportPosition(0) > header->sectionViewportPosition(3));
        // The keyboard order stays the logical one.
        QCOMPARE(ui->EditAmount->nextInFocusChain(), ui->EditLength);

        const QString money =
            ui->SGResult->model()->index(0, 1).data(ScheduleModel::PlainTextRole).toString();
        QVERIFY2(money.contains(QStringLiteral("₪")), qPrintable(money));
        const QString shown = ui->SGResult->model()->index(0, 1).data().toString();
        QVERIFY2(readsLeftToRight(shown, money, Qt::RightToLeft, ui->SGResult->font()),
                 qPrintable(shown));
        // A total's figure among the caption's right-to-left words.
        const QString caption = ui->LabelTotalInterest->text();
        const QString words =
            QCoreApplication::translate("TFormMain", "Total Interest: %1").section(u'%', 0, 0);
        const QString figure = ui->LabelTotalInterest->accessibleName().mid(words.size());
        QVERIFY2(readsLeftToRight(caption, figure, Qt::RightToLeft, ui->LabelTotalInterest->font()),
                 qPrintable(caption));
        // Without the isolation the same figure would not read so: the check can fail.
        QVERIFY(!readsLeftToRight(money, money, Qt::RightToLeft, ui->SGResult->font()));
        // Read out and copied without the marks.
        QCOMPARE(ui->SGResult->model()->index(0, 1).data(Qt::AccessibleTextRole).toString(), money);
        QVERIFY(!ui->LabelTotalInterest->accessibleName().contains(QChar(0x2066)));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(ui->SGResult);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 1);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(QAccessible::Name), money);
    }

    void englishStaysLeftToRight() {
        open({}, "C.UTF-8");
        QCOMPARE(form->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(ui->LabelAmount->x(), 16);
        QCOMPARE(ui->Label1->text(), QStringLiteral("$"));
    }

    void choosesTheFirstLanguageItSpeaks_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portuguese alone") << QStringList{"pt"} << "pt_BR";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Hebrew") << QStringList{"he-IL"} << "he";
        QTest::newRow("an unknown one, then French") << QStringList{"xx", "fr-FR"} << "fr";
        QTest::newRow("one not spoken, then Dutch") << QStringList{"sv-SE", "nl-NL"} << "nl";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("empty entries") << QStringList{"", "", ""} << "";
    }

    void choosesTheFirstLanguageItSpeaks() {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(chooseLanguage(wanted, availableLanguages()), chosen);
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
