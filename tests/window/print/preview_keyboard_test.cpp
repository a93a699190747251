// The print preview for the keyboard and a screen reader, read through the interfaces that
// assistive tools read (QAccessible): every command of its tool bar reached by Tab in the order
// shown (mirrored in Hebrew), named in the window's language (Qt's own words for Qt's commands),
// with a shortcut that assistive tools are told of and that does the command where the focus
// stands; the tool bar whole in every language; Escape closes the preview and gives the focus
// back; the page and the page count announced as they change.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>

#include "form_controls.h"
#include "language_window.h"
#include "platform.h"
#include "preview_driver.h"
#include "print/print_command.h"

namespace {

// The commands the preview offers, in Qt's English words, in the order shown.
constexpr const char* kCommands[] = {"Fit width",
                                     "Fit page",
                                     "Zoom out",
                                     "Zoom in",
                                     "First page",
                                     "Previous page",
                                     "Next page",
                                     "Last page",
                                     "Show single page",
                                     "Show facing pages",
                                     "Show overview of all pages",
                                     "Print"};
// What it leaves out: the paper and the orientation are the print's.
constexpr const char* kLeftOut[] = {"Portrait", "Landscape", "Page setup"};

struct Language {
    const char* code;  // empty for English
    const char* locale;
};
constexpr Language kLanguages[] = {
    {"", "en_US.UTF-8"},   {"de", "de_DE.UTF-8"},    {"fr", "fr_FR.UTF-8"},
    {"es", "es_ES.UTF-8"}, {"it", "it_IT.UTF-8"},    {"pt_BR", "pt_BR.UTF-8"},
    {"nl", "nl_NL.UTF-8"}, {"pl", "pl_PL.UTF-8"},    {"ru", "ru_RU.UTF-8"},
    {"ja", "ja_JP.UTF-8"}, {"zh_CN", "zh_CN.UTF-8"}, {"he", "he_IL.UTF-8"},
};

// What a screen reader is told to speak: the preview's notification, each time it appears.
class Notifications : public QObject {
  public:
    QStringList heard;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(watched);
        if (accessible != nullptr && accessible->role() == QAccessible::Notification)
            heard << accessible->text(QAccessible::Name);
        return false;
    }
};

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// The keys that assistive tools are told press WIDGET.
QStringList pressKeys(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr || accessible->actionInterface() == nullptr) return {};
    return accessible->actionInterface()->keyBindingsForAction(
        QAccessibleActionInterface::pressAction());
}

void addLanguageRows(std::initializer_list<const char*> codes) {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    for (const Language& language : kLanguages)
        for (const char* code : codes)
            if (QByteArray(code) == language.code)
                QTest::newRow(*code ? code : "en") << language.code << language.locale;
}

}  // namespace

class PreviewKeyboardTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

    // Opens the window in LANGUAGE with a schedule of ten years, weekly (ten pages or so), and
    // runs STEP in its preview, opened by Ctrl+Shift+P from the control named FROM. STEP closes
    // the preview.
    void inPreview(const QString& language, const QString& locale,
                   std::function<void(QPrintPreviewDialog*)> step,
                   const QString& from = QStringLiteral("EditAmount")) {
        openInLanguage(form, ui, language, locale.toLatin1().constData());
        ui->calculate("150000", "10", "7", 0);
        bool opened = false;
        preview::whenOpen([&](QPrintPreviewDialog* dialog) {
            opened = true;
            step(dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        QWidget* origin = form->findChild<QWidget*>(from);
        origin->setFocus();
        QTest::keyClick(origin, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(opened);
    }

    // The field with the number of the page shown.
    static QLineEdit* pageField(const QPrintPreviewDialog* dialog) {
        for (auto* field : dialog->findChildren<QLineEdit*>())
            if (qobject_cast<QComboBox*>(field->parentWidget()) == nullptr) return field;
        return nullptr;
    }

  private slots:
    void cleanup() { closeWindow(form, ui); }

    void cleanupTestCase() { installLanguage({}); }

    void tabReachesEveryCommandInTheOrderShown_data() { addLanguageRows({"", "he"}); }

    // From the pages, Tab goes through the tool bar in the order shown (right to left in
    // Hebrew), every command and both fields, and back to the pages. Each stop is named, and
    // each button tells assistive tools the keys that press it.
    void tabReachesEveryCommandInTheOrderShown() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        inPreview(language, locale, [&](QPrintPreviewDialog* dialog) {
            QGraphicsView* pages = preview::view(dialog);
            QCOMPARE(dialog->focusWidget(), pages);    // where the preview opens
            QTest::keyClick(pages, Qt::Key_PageDown);  // First and Previous can be pressed
            QTRY_COMPARE(preview::pages(dialog)->currentPage(), 2);

            QList<QWidget*> expected;
            for (const char* source : kCommands) {
                QToolButton* button = preview::button(dialog, source);
                QVERIFY2(button != nullptr && button->isVisible(), source);
                expected << button;
            }
            expected << dialog->findChild<QComboBox*>() << pageField(dialog);
            const bool rightToLeft = !language.isEmpty() && dialog->isRightToLeft();
            QCOMPARE(rightToLeft, language == QLatin1String("he"));
            std::sort(expected.begin(), expected.end(), [&](QWidget* a, QWidget* b) {
                const int left = a->mapTo(dialog, QPoint()).x();
                const int right = b->mapTo(dialog, QPoint()).x();
                return rightToLeft ? left > right : left < right;
            });

            QList<QWidget*> reached;
            for (int press = 0; press < 40; ++press) {
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                QWidget* focus = dialog->focusWidget();
                if (focus == pages) break;
                // The zoom list's field is the list's own.
                reached << (qobject_cast<QComboBox*>(focus->parentWidget()) ? focus->parentWidget()
                                                                            : focus);
            }
            QCOMPARE(dialog->focusWidget(), pages);
            QStringList expectedNames, reachedNames;
            for (QWidget* stop : expected) expectedNames << accessibleName(stop);
            for (QWidget* stop : reached) reachedNames << accessibleName(stop);
            QCOMPARE(reachedNames, expectedNames);
            QCOMPARE(reached, expected);

            for (const char* source : kCommands) {
                QToolButton* button = preview::button(dialog, source);
                QCOMPARE(accessibleName(button), preview::qtWords(source));
                const QStringList keys = pressKeys(button);
                QVERIFY2(!keys.isEmpty() && !keys.first().isEmpty(), source);
                QCOMPARE(keys.first(), button->shortcut().toString());
            }
            for (const char* source : kLeftOut) {
                QToolButton* button = preview::button(dialog, source);
                QVERIFY2(button == nullptr || !button->isVisible(), source);
            }
        });
    }

    // Each command's shortcut does what the button does, and the focus stays where it stood.
    void shortcutsDoTheirCommandsWhereTheFocusStands() {
        inPreview({}, QStringLiteral("en_US.UTF-8"), [&](QPrintPreviewDialog* dialog) {
            QPrintPreviewWidget* pages = preview::pages(dialog);
            const int count = pages->pageCount();
            QVERIFY(count > 3);
            double zoom = 0;
            struct Step {
                const char* keys;
                std::function<bool()> done;
            };
            const Step steps[] = {
                {"PgDown", [&] { return pages->currentPage() == 2; }},
                {"Ctrl+End", [&] { return pages->currentPage() == count; }},
                {"PgUp", [&] { return pages->currentPage() == count - 1; }},
                {"Ctrl+Home", [&] { return pages->currentPage() == 1; }},
                {"Ctrl+2",
                 [&] { return pages->viewMode() == QPrintPreviewWidget::FacingPagesView; }},
                {"Ctrl+3", [&] { return pages->viewMode() == QPrintPreviewWidget::AllPagesView; }},
                {"Ctrl+1",
                 [&] { return pages->viewMode() == QPrintPreviewWidget::SinglePageView; }},
                {"Ctrl+9", [&] { return pages->zoomMode() == QPrintPreviewWidget::FitToWidth; }},
                {"Ctrl+0", [&] { return pages->zoomMode() == QPrintPreviewWidget::FitInView; }},
                {"Ctrl++",
                 [&] {
                     return pages->zoomMode() == QPrintPreviewWidget::CustomZoom &&
                            pages->zoomFactor() > zoom;
                 }},
                {"Ctrl+-", [&] { return pages->zoomFactor() < zoom; }},
            };
            QWidget* focus = dialog->focusWidget();
            for (const Step& step : steps) {
                zoom = pages->zoomFactor();
                QTest::keySequence(focus, QKeySequence(QString::fromLatin1(step.keys)));
                QVERIFY2(QTest::qWaitFor(step.done, 20000), step.keys);
                QVERIFY2(dialog->focusWidget() == focus, step.keys);
            }
            // Ctrl+G goes to the page field, to type a page's number.
            QTest::keySequence(focus, QKeySequence(QStringLiteral("Ctrl+G")));
            auto* field = qobject_cast<QLineEdit*>(dialog->focusWidget());
            QVERIFY(field != nullptr);
            QCOMPARE(accessibleName(field), QStringLiteral("Current page"));
            QTest::keyClicks(field, QStringLiteral("3"));
            QTest::keyClick(field, Qt::Key_Return);
            QTRY_COMPARE(pages->currentPage(), 3);
        });
    }

    void namedAndWholeInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        for (const Language& language : kLanguages)
            QTest::newRow(*language.code ? language.code : "en")
                << language.code << language.locale;
    }

    // Qt's commands have Qt's words in the window's language, ours our own; the title names the
    // schedule; the tool bar shows every stop whole, none pushed into its overflow.
    void namedAndWholeInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        inPreview(language, locale, [&](QPrintPreviewDialog* dialog) {
            const bool english = language.isEmpty();
            for (const char* source : kCommands) {
                const QString words = preview::qtWords(source);
                QVERIFY2(english || words != QLatin1String(source), source);  // Qt's translation
                QCOMPARE(accessibleName(preview::button(dialog, source)), words);
            }
            const std::pair<QWidget*, const char*> fields[] = {
                {dialog->findChild<QComboBox*>(), "Zoom factor"},
                {pageField(dialog), "Current page"},
                {preview::view(dialog), "Preview of the pages"},
            };
            for (const auto& [field, source] : fields) {
                const QString name = accessibleName(field);
                QCOMPARE(name, QCoreApplication::translate("PrintPreview", source));
                QVERIFY2(english || name != QLatin1String(source), source);
            }
            QVERIFY(dialog->windowTitle().startsWith(preview::qtWords("Print Preview")));
            QVERIFY(dialog->windowTitle().endsWith(PrintCommand::documentName()));
            for (QToolBar* bar : dialog->findChildren<QToolBar*>()) {
                for (QWidget* child : bar->findChildren<QWidget*>()) {
                    if (child->inherits("QToolBarExtension")) QVERIFY(!child->isVisible());
                    if (!child->isVisible() || !(child->focusPolicy() & Qt::TabFocus)) continue;
                    const QRect place(child->mapTo(bar, QPoint()), child->size());
                    QVERIFY2(bar->rect().contains(place), qPrintable(accessibleName(child)));
                }
            }
        });
    }

    void escapeGivesTheFocusBack_data() {
        QTest::addColumn<QString>("origin");
        QTest::newRow("from the amount field") << "EditAmount";
        QTest::newRow("from the grid") << "SGResult";
    }

    // Escape closes the preview, wherever its focus is, and the window's focus is where it was.
    void escapeGivesTheFocusBack() {
        QFETCH(QString, origin);
        bool closed = false;
        inPreview(
            {}, QStringLiteral("en_US.UTF-8"),
            [&](QPrintPreviewDialog* dialog) {
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);  // into the tool bar
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                closed = !dialog->isVisible();
            },
            origin);
        QVERIFY(closed);
        QTRY_COMPARE(platform::focused(form.get()), form->findChild<QWidget*>(origin));
    }

    void announcesThePageAsItChanges_data() { addLanguageRows({"", "de", "he"}); }

    // "Page 1 of N" when the preview opens, then the page each time another is shown, by its
    // buttons' keys or by its number typed; a zoom, which shows the same page, says nothing.
    void announcesThePageAsItChanges() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        inPreview(language, locale, [&](QPrintPreviewDialog* dialog) {
            QPrintPreviewWidget* pages = preview::pages(dialog);
            const int count = pages->pageCount();
            const auto said = [count](int page) {
                return PrintCommand::pageOfPages().arg(page).arg(count);
            };
            if (language == QLatin1String("de"))
                QCOMPARE(said(2), QStringLiteral("Seite 2 von %1").arg(count));
            // Shown, and so heard, as the preview opens.
            auto* announcement = dialog->findChild<QWidget*>(QStringLiteral("PageAnnouncement"));
            QVERIFY(announcement != nullptr && announcement->isVisible());
            QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(),
                     QAccessible::Notification);
            QCOMPARE(accessibleName(announcement), said(1));
            Notifications notifications;
            announcement->installEventFilter(&notifications);
            QWidget* focus = dialog->focusWidget();
            QTest::keySequence(focus, QKeySequence(QStringLiteral("PgDown")));
            QTRY_COMPARE(notifications.heard, QStringList({said(2)}));
            QTest::keySequence(focus, QKeySequence(QStringLiteral("Ctrl+End")));
            QTRY_COMPARE(notifications.heard, QStringList({said(2), said(count)}));
            const qreal zoom = pages->zoomFactor();
            QTest::keySequence(focus, QKeySequence(QStringLiteral("Ctrl++")));
            // The zoom shown, and the scrolls it brought taken in (they come queued): a page
            // it announced would have been heard by now.
            QTRY_VERIFY(pages->zoomFactor() > zoom);
            QCoreApplication::processEvents();
            QCOMPARE(notifications.heard.size(), 2);
            QTest::keySequence(focus, QKeySequence(QStringLiteral("Ctrl+G")));
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("3"));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(notifications.heard, QStringList({said(2), said(count), said(3)}));
        });
    }
};

QTEST_MAIN(PreviewKeyboardTest)
#include "preview_keyboard_test.moc"
