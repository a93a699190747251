#pragma once

#include <QTest>
#include <clocale>
#include <memory>

#include "form_controls.h"
#include "platform.h"
#include "translation.h"

// Replaces FORM, and UI with it, by a new window in LANGUAGE (empty: English) with the money
// texts of LOCALE, shown. Fails the test where the locale is not installed.
inline void openInLanguage(std::unique_ptr<TFormMain>& form, std::unique_ptr<FormControls>& ui,
                           const QString& language, const char* locale) {
    closeWindow(form, ui);
    QVERIFY2(std::setlocale(LC_ALL, locale) != nullptr,
             qPrintable(QStringLiteral("%1 is not installed").arg(locale)));
    installLanguage(language);
    openWindow(form, ui);
}
