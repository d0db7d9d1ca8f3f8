#pragma once

#include "settings/display_settings.h"
#include "settings/settings_view.h"

#include <QString>

namespace orvanta {

// The settings window as the remembered settings see it: every value it
// holds, read and written. A write goes in as typing or choosing would, so
// that the window's change handlers run.
class SettingsForm : public SettingsView {
public:
    enum class Choice { CalcMethod, AsrJuristic, HighLat };

    // "Remember Settings".
    virtual bool rememberSettings() const = 0;
    // "Show in Tray".
    virtual bool showInTray() const = 0;

    virtual void setParameterText(CustomParameter which, const QString& text) = 0;
    virtual void setTimeZoneText(const QString& text) = 0;
    virtual void setLatitudeText(const QString& text) = 0;
    virtual void setLongitudeText(const QString& text) = 0;
    virtual void setCountryText(const QString& text) = 0;
    virtual void setCityText(const QString& text) = 0;
    // Selects the item with exactly this text; false, with nothing changed,
    // when the combo has no such item.
    virtual bool selectItem(Choice choice, const QString& item) = 0;
    virtual void setRoundTimeZone(bool on) = 0;
    virtual void setSummerTime(bool on) = 0;
    virtual void setZoneText(const QString& text) = 0;
    virtual void setRememberSettings(bool on) = 0;
    virtual void setShowInTray(bool on) = 0;
    virtual void setShowHijriDate(bool on) = 0;
    // Outside the correction's range, nothing changes.
    virtual void setHijriCorrection(int days) = 0;
    // Each value is kept within -59..59.
    virtual void setAdjustments(const Adjustments&) {}
    virtual void setElevationText(const QString&) {}
    virtual void setElevationCorrection(bool) {}
    virtual void setShowImsak(bool) {}
    // Outside minImsakMinutes..maxImsakMinutes, nothing changes.
    virtual void setImsakMinutes(int) {}
    // Values outside their ranges are clamped into them.
    virtual void setCongregation(const CongregationSettings&) {}
    // More Settings' "Language" page.
    virtual DisplaySettings display() const { return {}; }
    virtual void setDisplay(const DisplaySettings&) {}
};

} // namespace orvanta
