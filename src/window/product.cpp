/*
 * Wraps two macros, each expanding to a string literal, as text and QUrl.
 */
#include "product.h"

#include "product_config.h"

QString ProductWebAddress() { return QStringLiteral(CORVANTIS_WEB_ADDRESS); }

QUrl productUrl() { return QUrl(QStringLiteral(CORVANTIS_HOMEPAGE)); }
