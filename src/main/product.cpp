/*
 * An address that names no scheme gets https, since QUrl would otherwise take it for a relative
 * path.
 */
#include "product.h"

#include "product_config.h"

QString ProductWebAddress() { return QStringLiteral(CORVANTIS_WEB_ADDRESS); }

QUrl ProductUrl() {
    const QString address = ProductWebAddress();
    return QUrl(address.contains(QStringLiteral("://")) ? address
                                                        : QStringLiteral("https://") + address);
}
