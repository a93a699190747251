/*
 * Starts the program: the QApplication must exist before the main window, which is a widget.
 */
#include <QApplication>
#include <clocale>

#include "application.h"
#include "form_main.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    QApplication application(argc, argv);
    setUpApplication();

    TFormMain FormMain;
    FormMain.show();
    return QApplication::exec();
}
