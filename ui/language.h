#pragma once

#include "settings/display_settings.h"

#include <QLocale>
#include <QString>

namespace orvanta {

// Puts the program in the language of `display` (the environment's when it
// names none): its translations, Qt's, and the windows' direction, right to
// left for Arabic, Urdu and Persian. Every window follows at once.
void applyDisplay(const DisplaySettings& display);

// What applyDisplay last applied.
const DisplaySettings& appliedDisplay();
// The locale of the language in use (with the environment's territory where
// it names the same language: "ar_MA" keeps Morocco's digits).
QLocale displayLocale();

} // namespace orvanta
