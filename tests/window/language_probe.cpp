// Starts the window as the program does, in the language and with the money of the environment
// it is given, and prints what it shows, one "name=text" a line, for the language environment
// test. It opens no window.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextStream>
#include <clocale>
#include <memory>

#include "application.h"
#include "form_main.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    QApplication application(argc, argv);
    setUpApplication();
    TFormMain form;
    QTextStream out(stdout);
    out << "direction=" << (form.isRightToLeft() ? "rtl" : "ltr") << '\n';
    out << "group=" << form.findChild<QGroupBox*>("GroupBox1")->title() << '\n';
    out << "symbol=" << form.findChild<QLabel*>("Label1")->text() << '\n';
    const std::unique_ptr<QMenu> menu(
        form.findChild<QLineEdit*>("EditAmount")->createStandardContextMenu());
    out << "undo=" << menu->actions().value(0)->text() << '\n';
    return 0;
}
