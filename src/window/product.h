#pragma once

#include <QString>
#include <QUrl>

// The product's web address as configured at build time (CORVANTIS_WEB_ADDRESS).
QString ProductWebAddress();
// The address to open: the configured one, with https:// in front when it names no scheme
// (CORVANTIS_HOMEPAGE).
QUrl productUrl();
