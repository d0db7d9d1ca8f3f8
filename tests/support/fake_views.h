/*
 * Keeps in public fields what the Messages and SettingsForm interfaces ask of a window, so that
 * code written against them runs without widgets. A test sets the fields before a call and looks
 * at them afterwards; the interface's setters write the same fields that its getters return. Many
 * text getters pass through log(), which notes the order of reading in `reads`. A few setters act
 * like the real controls: they refuse unknown items or numbers out of range, or run a callback
 * when a text really changes.
 */
#pragma once

// Plain-struct stand-ins for the windows, for headless tests.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "calendar/hijri_date.h"
#include "settings/calc_settings.h"
#include "settings/messages.h"
#include "settings/settings_form.h"
#include "support/qt_printers.h"
#include "settings/texts.h"

namespace orvanta::testing {

// Collects the messages in the order they were given; show() returns at once, as nobody has to
// close a window.
struct RecordingMessages : Messages {
    QStringList shown;
    void show(const QString& text) override { shown << text; }
};

// The settings window with its start values.
struct FakeSettings : SettingsForm {
    // Numbers are held as text, just as typed. Nothing here checks them, so a test can also put in
    // text that is no number.
    QString latitude = QStringLiteral("29.0825");
    QString longitude = QStringLiteral("48.130278");
    QString timeZone = QStringLiteral("3.0");
    QString calcMethod = QStringLiteral("Kuwait");
    QString asrJuristic = QStringLiteral("Shafii (standard)");
    QString highLat = QStringLiteral("No adjustment");
    QString city = QStringLiteral("Al-Fahaheel");
    QString country = QStringLiteral("Kuwait");
    bool round = true;
    bool summer = false;
    QString zone = QStringLiteral("Asia/Kuwait");
    bool remember = false;
    bool tray = false;
    bool hijri = false;
    int hijriDays = 0;
    // eDM, eMM, eIM, eFA, eMA, eIA
    std::array<QString, 6> parameters{QStringLiteral("1.0"),  QStringLiteral("1.0"),
                                      QStringLiteral("1.0"),  QStringLiteral("12.0"),
                                      QStringLiteral("1.0"),  QStringLiteral("17.5")};
    // Runs where the window's eIM change event would run.
    std::function<void()> onIshaMinutesChanged;
    // What the change events of the parameter edits made of them.
    EditedParameters edited;
    // Grows over the whole life of the object; a test that wants the reads of one call has to
    // clear it first.
    QStringList reads;  // which texts were read, in order

    // The third argument goes to timeZone, the offset in hours such as "3.0". It hides the member
    // `zone`, the named zone such as "Asia/Kuwait", which stays as it was.
    void setPlace(const char* lat, const char* lon, const char* zone) {
        latitude = QString::fromLatin1(lat);
        longitude = QString::fromLatin1(lon);
        timeZone = QString::fromLatin1(zone);
    }

    // The keys given to log() are what tests find in `reads`; two of them, "asr" and "highLat",
    // are not spelled like their interface methods.
    QString latitudeText() const override { return log("latitude", latitude); }
    QString longitudeText() const override { return log("longitude", longitude); }
    QString timeZoneText() const override { return log("timeZone", timeZone); }
    QString calcMethodItem() const override { return log("calcMethod", calcMethod); }
    QString asrJuristicItem() const override { return log("asr", asrJuristic); }
    QString highLatItem() const override { return log("highLat", highLat); }
    QString cityText() const override { return log("city", city); }
    QString countryText() const override { return log("country", country); }
    bool roundTimeZone() const override { return round; }
    bool summerTime() const override { return summer; }
    QString zoneText() const override { return log("zone", zone); }
    // The enumerator's value is the index, so CustomParameter has to keep the order of the array
    // and stay within its six entries; operator[] checks nothing. These reads are not logged.
    QString parameterText(CustomParameter which) const override {
        return parameters[static_cast<std::size_t>(which)];
    }
    EditedParameters editedParameters() const override { return edited; }
    // The window's change handler of the parameter edits, run by hand.
    void applyParameters(const QLocale& locale) {
        // The previous result goes in and is replaced by the new one. Changing a text in
        // `parameters` does not by itself touch `edited`.
        edited = applyCustomParameters(*this, edited, locale);
    }
    void setIshaMinutesText(const QString& text) {
        QString& eIM = parameters[static_cast<std::size_t>(CustomParameter::IshaMinutes)];
        if (eIM == text) {
            return;  // an edit fires no change event when its text stays the same
        }
        // Stored before the callback runs, so the callback reads the new text through
        // parameterText(). If it sets the same text again, the comparison above ends the
        // recursion. From "1.0", setting "90" twice runs it once.
        eIM = text;
        // Calling an empty std::function would throw, and tests may leave this one unset.
        if (onIshaMinutesChanged) {
            onIshaMinutesChanged();
        }
    }

    bool showHijriDate() const override { return hijri; }
    int hijriCorrection() const override { return hijriDays; }

    bool rememberSettings() const override { return remember; }
    bool showInTray() const override { return tray; }
    // The Isha minutes take the way that can fire the change callback; the other parameters are
    // stored silently.
    void setParameterText(CustomParameter which, const QString& text) override {
        if (which == CustomParameter::IshaMinutes) {
            setIshaMinutesText(text);
        } else {
            parameters[static_cast<std::size_t>(which)] = text;
        }
    }
    // These setters fire no callback and add nothing to `reads`.
    void setTimeZoneText(const QString& text) override { timeZone = text; }
    void setLatitudeText(const QString& text) override { latitude = text; }
    void setLongitudeText(const QString& text) override { longitude = text; }
    void setCountryText(const QString& text) override { country = text; }
    void setCityText(const QString& text) override { city = text; }
    // Only the items of the window's lists can be selected.
    bool selectItem(Choice choice, const QString& item) override {
        // The match is exact and case-sensitive. On a miss the earlier selection stays and the
        // caller gets false.
        const auto select = [&item](const QStringList& items, QString& selected) {
            if (!items.contains(item)) {
                return false;
            }
            selected = item;
            return true;
        };
        switch (choice) {
        case Choice::CalcMethod:
            return select(texts::calcMethodItems, calcMethod);
        case Choice::AsrJuristic:
            return select(texts::asrJuristicItems, asrJuristic);
        case Choice::HighLat:
            return select(texts::highLatItems, highLat);
        }
        // Reached only by a value outside the cases above; without a default label, compilers can
        // warn when Choice gains an enumerator.
        return false;
    }
    void setRoundTimeZone(bool on) override { round = on; }
    void setSummerTime(bool on) override { summer = on; }
    void setZoneText(const QString& text) override { zone = text; }
    void setRememberSettings(bool on) override { remember = on; }
    void setShowInTray(bool on) override { tray = on; }
    void setShowHijriDate(bool on) override { hijri = on; }
    void setHijriCorrection(int days) override {
        // Both bounds are allowed. A value outside them is ignored, not clamped, so the previous
        // correction stays.
        if (days >= minHijriCorrection && days <= maxHijriCorrection) {
            hijriDays = days;
        }
    }
    Adjustments adjust{};
    Adjustments adjustments() const override { return adjust; }
    // Taken as given, with no range check here.
    void setAdjustments(const Adjustments& minutes) override { adjust = minutes; }
    QString elevation = QStringLiteral("0");
    bool elevationCorrected = false;
    // Not logged, unlike the latitude and longitude, so a test of the reading order does not see
    // it.
    QString elevationText() const override { return elevation; }
    bool elevationCorrection() const override { return elevationCorrected; }
    void setElevationText(const QString& text) override { elevation = text; }
    void setElevationCorrection(bool on) override { elevationCorrected = on; }
    bool imsak = false;
    int imsakMinuteCount = imsakMinutesStart;
    bool showImsak() const override { return imsak; }
    int imsakMinutes() const override { return imsakMinuteCount; }
    void setShowImsak(bool on) override { imsak = on; }
    void setImsakMinutes(int minutes) override {
        // As with the Hijri correction, a number out of range leaves the old one in place.
        if (minutes >= minImsakMinutes && minutes <= maxImsakMinutes) {
            imsakMinuteCount = minutes;
        }
    }
    CongregationSettings congregationValues;
    CongregationSettings congregation() const override { return congregationValues; }
    void setCongregation(const CongregationSettings& c) override {
        // Stores what boundedCongregation() returns, so congregation() can differ from the
        // argument. A test that writes congregationValues directly goes round this step.
        congregationValues = boundedCongregation(c);
    }

private:
    QString log(const char* what, const QString& value) const {
        // The getters are const overrides but still have to record the read. The cast is valid
        // only while the object itself is not declared const; const references to it are fine.
        const_cast<FakeSettings*>(this)->reads << QString::fromLatin1(what);
        return value;
    }
};

}  // namespace orvanta::testing
