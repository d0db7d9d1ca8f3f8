#include "ui/language.h"

#include "i18n/language.h"

#include <QGuiApplication>

namespace orvanta {

namespace {

DisplaySettings& applied() {
    static DisplaySettings display;
    return display;
}

LocaleChoice& appliedChoice() {
    static LocaleChoice choice{QStringLiteral("en"), QStringLiteral("en")};
    return choice;
}

} // namespace

void applyDisplay(const DisplaySettings& display) {
    const LocaleChoice choice = display.language.isEmpty() || !isKnownLanguage(display.language)
                                    ? languageFromEnvironment()
                                    : LocaleChoice{display.language, display.language};
    applied() = display;
    const bool languageChanges =
        choice.language != installedLanguage() || choice.localeName != appliedChoice().localeName;
    appliedChoice() = choice;
    // Set before the translations, whose LanguageChange makes every window
    // lay itself out again.
    QGuiApplication::setLayoutDirection(QLocale(choice.language).textDirection());
    if (languageChanges) {
        installLanguage(choice.language);
    }
}

const DisplaySettings& appliedDisplay() {
    return applied();
}

QLocale displayLocale() {
    return languageLocale(appliedChoice());
}

} // namespace orvanta
