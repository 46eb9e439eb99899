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

}  // namespace

QString InstallTranslations(const QString& asked)
{
    for (QString language : Wanted(asked)) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // English is the program's own language: a preference for it ends the search.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return {};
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
        return own->language();
    }
    return {};
}
