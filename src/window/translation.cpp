#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("corvantis_");

std::unique_ptr<QTranslator> ownTranslator;
std::unique_ptr<QTranslator> qtTranslator;

void removeTranslator(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Qt's own texts in LANGUAGE, from Qt's translations (qtbase_de.qm, ...); missing when they
// are not installed, and then Qt's texts stay English.
std::unique_ptr<QTranslator> qtTranslationFor(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString base = QStringLiteral("qtbase_");
    if (translator->load(base + language, folder) ||
        translator->load(base + language.section(u'_', 0, 0), folder))
        return translator;
    return nullptr;
}

}  // namespace

QStringList availableLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(kResourceFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - 3);
    }
    return languages;
}

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& entry : uiLanguages) {
        const QLocale locale(entry);
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;  // no language at all: "C", "POSIX", or a name Qt does not know
        if (locale.language() == QLocale::English) return {};
        // The language in the user's variant ("pt_BR"), else the language alone ("de").
        const QString name = locale.name();
        if (available.contains(name)) return name;
        const QString language = name.section(u'_', 0, 0);
        if (available.contains(language)) return language;
    }
    return {};
}

void installLanguage(const QString& language) {
    removeTranslator(ownTranslator);
    removeTranslator(qtTranslator);
    Qt::LayoutDirection direction = Qt::LeftToRight;
    if (!language.isEmpty()) {
        auto own = std::make_unique<QTranslator>();
        if (own->load(kPrefix + language, kResourceFolder)) {
            ownTranslator = std::move(own);
            QCoreApplication::installTranslator(ownTranslator.get());
            // Qt's texts only with ours: never half a language.
            qtTranslator = qtTranslationFor(language);
            if (qtTranslator) QCoreApplication::installTranslator(qtTranslator.get());
            direction = QLocale(language).textDirection();
        }
    }
    QGuiApplication::setLayoutDirection(direction);
}

void installUserLanguage() {
    installLanguage(chooseLanguage(QLocale::system().uiLanguages(), availableLanguages()));
}
