// The print dialog as assistive tools read it: every control of Qt's dialog, of its options
// and of the printer's properties named for what it is, in the window's language; the ones
// that Qt names by their value or by a mark named by us, the rest as Qt names them.
#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "form_controls.h"
#include "language_window.h"
#include "platform.h"
#include "when_shown.h"

namespace {

struct Named {
    QString objectName;
    QString name;
    QString value;
    bool renamed;  // named by us
};

// What assistive tools read of each control of WINDOW that takes the keyboard, shown now.
QList<Named> controlsOf(QWidget* window) {
    QList<Named> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus) continue;
        if (widget->objectName() == QLatin1String("qt_spinbox_lineedit")) continue;  // its box's
        if (qobject_cast<QTabBar*>(widget) != nullptr) continue;  // its tabs are named
        if (widget->inherits("QTabWidget")) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible == nullptr) continue;
        controls.append({widget->objectName(), accessible->text(QAccessible::Name),
                         accessible->text(QAccessible::Value), !widget->accessibleName().isEmpty()});
    }
    return controls;
}

// Runs STEP with the dialog of class CLASS_NAME once it is shown and has named its controls:
// the program names them from the events its showing posted, which come before any posted
// after it.
void whenNamed(const char* className, std::function<void(QWidget*)> step) {
    whenShown(className, [step](QWidget* found) {
        QMetaObject::invokeMethod(found, [=] { step(found); }, Qt::QueuedConnection);
    });
}

Named find(const QList<Named>& controls, const char* objectName) {
    for (const Named& control : controls)
        if (control.objectName == QLatin1String(objectName)) return control;
    return {};
}

}  // namespace

class PrintDialogNamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

  private slots:
    void cleanup() { closeWindow(form, ui); }

    void everyControlIsNamedForWhatItIs_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("ours");  // file chooser, first page, last page, units
        QTest::newRow("English") << QString() << "en_US.UTF-8"
                                 << QStringList{"Choose the output file", "From page", "To page",
                                                "Units"};
        QTest::newRow("German") << "de" << "de_DE.UTF-8"
                                << QStringList{"Ausgabedatei wählen", "Von Seite", "Bis Seite",
                                               "Einheiten"};
    }

    void everyControlIsNamedForWhatItIs() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QStringList, ours);
        openInLanguage(form, ui, language, locale.toLatin1().constData());
        ui->calculate("150000", "10", "7", 2);

        QList<Named> main, options, properties;
        QString printerGroup;
        whenNamed("QAbstractPrintDialog", [&](QWidget* dialog) {
            main = controlsOf(dialog);
            printerGroup = dialog->findChild<QComboBox*>(QStringLiteral("printers"))
                               ->parentWidget()
                               ->property("title")
                               .toString()
                               .remove(QLatin1Char('&'));
            // Options: the button that shows the rest of the dialog.
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isCheckable() || button->text().contains(QLatin1String(">>")))
                    if (!button->objectName().contains(QLatin1String("properties")))
                        button->click();
            // The options shown and named, as the dialog itself was.
            QMetaObject::invokeMethod(dialog, [&, dialog] {
                options = controlsOf(dialog);
                whenNamed("QPrintPropertiesDialog", [&, dialog](QWidget* sheet) {
                    properties = controlsOf(sheet);
                    // Once the sheet's loop has ended.
                    whenLoopEnded(dialog, [dialog] { static_cast<QDialog*>(dialog)->reject(); });
                    static_cast<QDialog*>(sheet)->reject();
                });
                dialog->findChild<QPushButton*>(QStringLiteral("properties"))->click();
            }, Qt::QueuedConnection);
        });
        form->PrintClick();
        QVERIFY(!main.isEmpty());
        QVERIFY(!options.isEmpty());
        QVERIFY(!properties.isEmpty());

        const Named printers = find(main, "printers");
        QCOMPARE(printers.name, printerGroup);
        QVERIFY(!printers.value.isEmpty());
        QVERIFY(printers.value != printers.name);
        QCOMPARE(find(main, "fileBrowser").name, ours[0]);
        QCOMPARE(find(options, "from").name, ours[1]);
        QCOMPARE(find(options, "to").name, ours[2]);
        QCOMPARE(find(properties, "unitCombo").name, ours[3]);
        // Where Qt names a control well, it keeps Qt's name.
        for (const char* kept : {"filename", "printAll", "printRange", "copies", "collate",
                                 "reverse", "portrait", "landscape"}) {
            const Named control = find(options + properties, kept);
            QVERIFY2(!control.name.isEmpty() && !control.renamed, kept);
        }

        for (const QList<Named>& shown : {main, options, properties}) {
            QStringList names;
            for (const Named& control : shown) {
                const QString what = control.objectName + ": " + control.name;
                bool letters = false;
                for (QChar c : control.name) letters = letters || c.isLetter();
                QVERIFY2(letters, qPrintable(what));  // no name made of marks
                // A list is named for what it chooses, not by its item.
                if (!control.value.isEmpty() && control.objectName.contains(QLatin1String("ombo")))
                    QVERIFY2(control.name != control.value, qPrintable(what));
                QVERIFY2(!names.contains(control.name), qPrintable(what));  // none named alike
                names << control.name;
            }
        }
    }

};
QTEST_MAIN(PrintDialogNamesTest)
#include "print_dialog_names_test.moc"
