#include "application.h"

#include <QApplication>
#include <QIcon>

#include "fonts.h"
#include "product.h"
#include "product_config.h"
#include "translation.h"

void setUpApplication() {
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
}
