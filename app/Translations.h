// The window's language: German, French or Spanish from the program's own
// translations (and Qt's for its standard buttons), chosen by --lang, else
// by LANGUAGE and the locale; English (and the C locale) load nothing, so
// the texts stay exactly as written.
#pragma once

#include <QString>

// Installs the translators for `asked` (a code such as "de" or "fr_CA";
// empty: the system's choice). Gives the language loaded, empty for English.
QString InstallTranslations(const QString& asked);
// The language the window's texts are in: "de", "fr", "es", or "en".
QString WindowLanguage();
