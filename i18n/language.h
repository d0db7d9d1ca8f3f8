#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

namespace orvanta {

// A language the program speaks: its code (the translation's file name) and
// its name as its own readers write it.
struct Language {
    QString code;
    QString nativeName;
};

// English first, the source of every text, then the translations.
const QList<Language>& languages();
bool isKnownLanguage(const QString& code);

// The language the environment asks for, as every Linux program reads it:
// LANGUAGE (a list by preference), LC_ALL, LC_MESSAGES, LANG. The first that
// names a language of the program wins; "en" where none does. `environment`
// maps a variable to its value (the process's by default).
struct LocaleChoice {
    QString language;
    // The whole name the language came from ("ar_MA"), for the digits of its
    // territory; just the language where none was given.
    QString localeName;
};
LocaleChoice languageFromEnvironment();
LocaleChoice languageFromEnvironment(const std::function<QString(const char*)>& environment);

// Installs the translations of `code` ("en" removes them) in the running
// application: the program's own and Qt's for its standard dialogs. Every
// text read after it is in that language; Qt sends each widget a
// LanguageChange event. Returns whether the program's translation loaded.
bool installLanguage(const QString& code);
QString installedLanguage();

// The locale the program's texts of `choice` are written in: the language
// with the environment's territory where the environment named this very
// language ("ar_MA" keeps Morocco's digits), else the language alone.
QLocale languageLocale(const LocaleChoice& choice);

} // namespace orvanta
