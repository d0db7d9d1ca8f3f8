#include "ui/language.h"

#include "i18n/language.h"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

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
    const Qt::LayoutDirection direction = QLocale(choice.language).textDirection();
    QGuiApplication::setLayoutDirection(direction);
    // The desktop's usual font draws Arabic letters but not all of Urdu's and
    // Persian's forms well: in those languages Noto's Arabic font comes
    // first, the desktop's after it for what it lacks. English keeps the
    // desktop's font as it is.
    static bool arabicFontFirst = false;
    const bool wanted = direction == Qt::RightToLeft;
    if (wanted != arabicFontFirst) {
        QFont font = QGuiApplication::font();
        QStringList families = font.families();
        if (wanted) {
            families.prepend(QStringLiteral("Noto Naskh Arabic"));
        } else {
            families.removeFirst();
        }
        font.setFamilies(families);
        QGuiApplication::setFont(font);
        arabicFontFirst = wanted;
    }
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
