// Finds and installs the window's translators (see Translations.h).
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The languages wanted, best first: the one asked for, or the system's
// (Qt reads LANGUAGE, a list like "de:en", before the locale).
QStringList Wanted(const QString& asked)
{
    if (!asked.isEmpty())
        return {asked};
    return QLocale::system().uiLanguages();
}

// English is written in the sources; its own file holds only the plural
// forms ("1 move", "2 moves") that a source text cannot hold.
void InstallEnglishPlurals()
{
    auto* plurals = new QTranslator(QCoreApplication::instance());
    if (plurals->load(QStringLiteral("knights_en"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(plurals);
    else
        delete plurals;
}

// Numbers are written as the language asked for writes them (401.239 in
// German, 401 239 in French), unless the system's locale is of that language
// already (and knows its country's ways too).
void UseLocaleOf(const QString& asked)
{
    if (asked.isEmpty())
        return;
    const QLocale wanted(asked);
    if (wanted.language() != QLocale::system().language())
        QLocale::setDefault(wanted);
}

}  // namespace

namespace {
QString LoadedLanguage;  // the last translation installed; empty: English
}  // namespace

QString WindowLanguage() { return LoadedLanguage.isEmpty() ? QStringLiteral("en") : LoadedLanguage.left(2); }

QString InstallTranslations(const QString& asked)
{
    UseLocaleOf(asked);
    LoadedLanguage.clear();
    for (QString language : Wanted(asked)) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // English is the program's own language: a preference for it ends the search.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))) {
            InstallEnglishPlurals();
            return {};
        }
        auto* own = new QTranslator(QCoreApplication::instance());
        // "de_AT" finds knights_de: QTranslator tries the shorter names itself.
        if (!own->load(QStringLiteral("knights_") + language, QStringLiteral(":/i18n"))) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        LoadedLanguage = own->language();
        return own->language();
    }
    InstallEnglishPlurals();
    return {};
}
