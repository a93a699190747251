/*
 * Sets QApplication's static properties, then fonts and language, before the main window exists,
 * because that window's constructor reads its font and translated captions once.
 */
#include "application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include "fonts.h"
#include "product.h"
#include "product_config.h"
#include "translation.h"

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Corvantis"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANTIS_VERSION));
    // Only the host name, without scheme or path.
    QApplication::setOrganizationDomain(productUrl().host());
    // Every size drawn (16 to 256 pixels): the system takes the one it shows, at any scale.
    QIcon icon;
    const QDir images(QStringLiteral(":/corvantis"), QStringLiteral("corvantis-*.png"));
    // entryList gives bare file names, so filePath puts the directory back in front.
    for (const QString& image : images.entryList()) icon.addFile(images.filePath(image));
    QApplication::setWindowIcon(icon);
    QApplication::setDesktopFileName(QStringLiteral(CORVANTIS_APP_ID));
    registerFontSubstitutes();
    installUserLanguage();
}
