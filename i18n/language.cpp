/*
 * Picks the program's language from environment variables and swaps the application's translators
 * to match. languageFromEnvironment reduces each candidate to a name such as "ar_MA", takes the
 * first whose language is in languages(), and returns the code with the fuller name, from which
 * languageLocale makes a QLocale. installLanguage keeps the two translators and the installed code
 * in function-local statics, and takes the old translators out before it loads new ones.
 */
#include "i18n/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace orvanta {

namespace {

// The translators in place, removed again when the language changes.
std::unique_ptr<QTranslator>& ownTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
QString& installedCode() {
    static QString code = QStringLiteral("en");
    return code;
}

// "ar_SA.UTF-8@latin" -> "ar_SA".
QString localeNameOf(const QString& value) {
    QString name = value;
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    // Accepts "ar-SA" as well, since the later steps split the name at the underscore only.
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

QString languageOf(const QString& localeName) {
    return localeName.section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

const QList<Language>& languages() {
    static const QList<Language> all{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("ur"), QStringLiteral("اردو")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("bn"), QStringLiteral("বাংলা")},
        {QStringLiteral("fa"), QStringLiteral("فارسی")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("ms"), QStringLiteral("Bahasa Melayu")},
    };
    return all;
}

bool isKnownLanguage(const QString& code) {
    for (const Language& l : languages()) {
        if (l.code == code) {
            return true;
        }
    }
    return false;
}

LocaleChoice languageFromEnvironment(const std::function<QString(const char*)>& environment) {
    // LANGUAGE is a list by preference and, as gettext has it, counts only
    // when the locale is not C: a LANG=C run stays English.
    const auto isC = [](const QString& v) {
        // "C." covers forms with an encoding, such as "C.UTF-8".
        return v == QLatin1String("C") || v.startsWith(QLatin1String("C.")) ||
               v == QLatin1String("POSIX");
    };
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString v = environment(name);
        // An empty variable counts as unset, so the next one is asked.
        if (!v.isEmpty()) {
            locale = v;
            break;
        }
    }
    if (locale.isEmpty() || isC(locale)) {
        return {QStringLiteral("en"), QStringLiteral("en")};
    }
    QStringList candidates = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The locale comes last, as the fallback. With LANGUAGE=xx:fr and LANG=ar_MA, "xx" is passed
    // over as unknown and "fr" wins before "ar" is tried.
    candidates << locale;
    const QString localeName = localeNameOf(locale);
    for (const QString& c : candidates) {
        const QString name = localeNameOf(c);
        const QString code = languageOf(name);
        if (isKnownLanguage(code)) {
            // The territory of the locale counts only for its own language.
            const QString full =
                languageOf(localeName) == code && localeName.contains(QLatin1Char('_'))
                    ? localeName
                    : (name.contains(QLatin1Char('_')) ? name : code);
            // With LANG=ar_MA.UTF-8, LANGUAGE=ar gives "ar" and "ar_MA", LANGUAGE=fr_CA gives "fr"
            // and "fr_CA", and LANGUAGE=fr gives "fr" twice.
            return {code, full};
        }
    }
    return {QStringLiteral("en"), QStringLiteral("en")};
}

LocaleChoice languageFromEnvironment() {
    return languageFromEnvironment([](const char* name) { return qEnvironmentVariable(name); });
}

QLocale languageLocale(const LocaleChoice& choice) {
    // The two can differ when a caller has put another language into the choice: "tr" beside
    // "ar_MA" gives plain Turkish, not a Moroccan locale.
    if (languageOf(choice.localeName) == choice.language) {
        return QLocale(choice.localeName);
    }
    return QLocale(choice.language);
}

// Needs the application object, since Qt installs no translator without one.
bool installLanguage(const QString& code) {
    if (ownTranslator()) {
        QCoreApplication::removeTranslator(ownTranslator().get());
        ownTranslator().reset();
    }
    if (qtTranslator()) {
        QCoreApplication::removeTranslator(qtTranslator().get());
        qtTranslator().reset();
    }
    // Stays "en" until the program's own translation is in place, so installedLanguage() never
    // names one that failed to load.
    installedCode() = QStringLiteral("en");
    if (code == QLatin1String("en") || !isKnownLanguage(code)) {
        // Both cases leave the program in English, but only a request for "en" counts as success.
        return code == QLatin1String("en");
    }
    // Qt's own first, so that the program's texts (its standard buttons for
    // the languages Qt has no translation of) are looked up before them.
    auto qt = std::make_unique<QTranslator>();
    // Not finding Qt's file is no failure; the program's translation is still tried.
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/i18n/orvanta_") + code)) {
        return false;
    }
    QCoreApplication::installTranslator(own.get());
    // The application does not own its translators, so the static must keep this one alive. Moving
    // the unique_ptr does not move the translator, and the pointer just installed stays good.
    ownTranslator() = std::move(own);
    installedCode() = code;
    return true;
}

QString installedLanguage() {
    return installedCode();
}

} // namespace orvanta
