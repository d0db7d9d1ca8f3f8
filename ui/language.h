#pragma once

#include "settings/display_settings.h"

#include <QString>

namespace orvanta {

// Puts the program in the language of `display` (the environment's when it
// names none): its translations, Qt's, and the windows' direction, right to
// left for Arabic, Urdu and Persian. Every window follows at once.
void applyDisplay(const DisplaySettings& display);

} // namespace orvanta
