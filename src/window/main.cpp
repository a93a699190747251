#include <QApplication>
#include <QIcon>
#include <clocale>

#include "fonts.h"
#include "form_main.h"
#include "product.h"
#include "product_config.h"
#include "translation.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvantis"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANTIS_VERSION));
    QApplication::setOrganizationDomain(productUrl().host());
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/corvantis/corvantis-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    QApplication::setDesktopFileName(QStringLiteral(CORVANTIS_APP_ID));
    registerFontSubstitutes();
    installUserLanguage();

    TFormMain FormMain;
    FormMain.show();
    return QApplication::exec();
}
