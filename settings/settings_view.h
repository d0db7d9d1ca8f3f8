#pragma once

#include "engine/authority_methods.h"
#include "engine/calc_params.h"
#include "settings/congregation.h"

#include <QString>
#include <array>

namespace orvanta {

// The user's whole minutes on top of the method's, for Fajr, Sunrise, Dhuhr,
// Asr, Maghrib and Isha (Prayer order), each from -59 to 59.
using Adjustments = std::array<int, prayerCount>;
inline constexpr int adjustmentLimit = 59;

// Imsak, the time to stop the pre-dawn meal, as whole minutes before Fajr.
// Ten is the common custom; half an hour is more than any calendar uses.
inline constexpr int minImsakMinutes = 0;
inline constexpr int maxImsakMinutes = 30;
inline constexpr int imsakMinutesStart = 10;

// What the calculation and the time-zone rule read of the settings window.
// An item text is the text of the selected item, "" when none is selected,
// never the text typed into the combo's edit field.
class SettingsView {
public:
    virtual ~SettingsView() = default;
    virtual QString latitudeText() const = 0;
    virtual QString longitudeText() const = 0;
    virtual QString timeZoneText() const = 0;
    virtual QString calcMethodItem() const = 0;
    virtual QString asrJuristicItem() const = 0;
    virtual QString highLatItem() const = 0;
    virtual QString cityText() const = 0;
    virtual QString countryText() const = 0;
    virtual bool roundTimeZone() const = 0;
    // "Summer Time": each date's offset comes from the zone named by the zone
    // text, and the time zone edit is not read.
    virtual bool summerTime() const = 0;
    virtual QString zoneText() const = 0;

    // The six parameter edits (eDM, eMM, eIM, eFA, eMA, eIA).
    virtual QString parameterText(CustomParameter which) const = 0;
    // The Dhuhr minutes and the Custom row as the change events of the
    // parameter edits and the method combo left them (applyCustomParameters):
    // not what the edits show now, but what their history made of it.
    virtual EditedParameters editedParameters() const = 0;

    // "Show Hijri Date" and "Hijri Date Correction" (days, minHijriCorrection
    // to maxHijriCorrection) of the More Settings window.
    virtual bool showHijriDate() const = 0;
    virtual int hijriCorrection() const = 0;
    // The page "Adjustments" of More Settings; all zero where a view has none.
    virtual Adjustments adjustments() const { return {}; }
    // "Elevation (m)", metres above sea level as typed; "0" where a view has
    // none. The "Morocco" item reads it, and any method with "Correct
    // Sunrise, Sunset and Maghrib for elevation" ticked (More Settings).
    virtual QString elevationText() const { return QStringLiteral("0"); }
    virtual bool elevationCorrection() const { return false; }
    // "Show Imsak" and its minutes before Fajr (minImsakMinutes to
    // maxImsakMinutes), of More Settings; off where a view has none.
    virtual bool showImsak() const { return false; }
    virtual int imsakMinutes() const { return imsakMinutesStart; }
    // The "Congregation" page of More Settings: "Show Congregation Times",
    // each prayer's congregation and the reminder; off where a view has none.
    virtual CongregationSettings congregation() const { return {}; }
};

}  // namespace orvanta
