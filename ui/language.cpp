#include "ui/language.h"

#include "i18n/language.h"
#include "i18n/text_form.h"
#include "ui/retranslate.h"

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
    const LocaleChoice environment = languageFromEnvironment();
    // The language chosen by name keeps the environment's territory where
    // the environment speaks it too: Arabic chosen under ar_MA writes 0-9.
    const LocaleChoice choice = display.language.isEmpty() || !isKnownLanguage(display.language) ||
                                        display.language == environment.language
                                    ? environment
                                    : LocaleChoice{display.language, display.language};
    const bool formChanges = display.digits != applied().digits ||
                             display.clock != applied().clock ||
                             choice.localeName != appliedChoice().localeName;
    applied() = display;
    const bool languageChanges =
        choice.language != installedLanguage() || choice.localeName != appliedChoice().localeName;
    appliedChoice() = choice;
    setTextForm(TextForm(languageLocale(choice), display.digits, display.clock));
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
    } else if (formChanges) {
        // The same texts in other digits or on the other clock: every window
        // writes its texts again as after a change of language.
        reapplyTexts();
    }
}

} // namespace orvanta
