#pragma once

#include <QString>
#include <QStringList>

// The languages the window speaks besides English (its source language), as Qt names them:
// "de", "pt_BR", "zh_CN", ...
QStringList availableLanguages();

// The first of the user's languages, most wanted first (QLocale::uiLanguages(): "de-DE",
// "pt-BR", ...), that the window speaks; empty for English. An English entry ends the search
// (English is spoken); one that names no language is passed over.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// Puts the application in LANGUAGE (empty for English): the window's own texts, Qt's texts
// (its menus and buttons, where Qt's translations are installed) and the layout's direction.
// Whatever was installed before is replaced.
void installLanguage(const QString& language);

// The language the user's environment asks for (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG),
// installed.
void installUserLanguage();
