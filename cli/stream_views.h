#pragma once

#include <QDate>
#include <QLocale>
#include <QTextStream>
#include <array>
#include <optional>

#include "report/main_view.h"
#include "settings/calc_settings.h"
#include "settings/messages.h"
#include "settings/settings_view.h"

namespace orvanta {

// The settings window as plain values, starting from the window's start
// values in the locale's number form. Nothing runs when a value is set: the
// parameters that the window's change events would have made of the same
// edits are filled in directly (typedParameters), so the times come out as
// after the same edits in the window.
class CommandLineSettings : public SettingsView {
public:
    explicit CommandLineSettings(const QLocale& locale);

    QString latitudeText() const override { return latitude_; }
    QString longitudeText() const override { return longitude_; }
    QString timeZoneText() const override { return timeZone_; }
    QString calcMethodItem() const override { return calcMethod_; }
    QString asrJuristicItem() const override { return asrJuristic_; }
    QString highLatItem() const override { return highLat_; }
    QString cityText() const override { return city_; }
    QString countryText() const override { return country_; }
    bool roundTimeZone() const override { return roundTimeZone_; }
    bool summerTime() const override { return summerTime_; }
    QString zoneText() const override { return zone_; }
    QString parameterText(CustomParameter which) const override;
    EditedParameters editedParameters() const override { return parameters_.edited; }
    bool showHijriDate() const override { return showHijri_; }
    int hijriCorrection() const override { return hijriCorrection_; }
    Adjustments adjustments() const override { return adjustments_; }
    QString elevationText() const override { return elevation_; }
    bool elevationCorrection() const override { return elevationCorrection_; }
    bool showImsak() const override { return showImsak_; }
    int imsakMinutes() const override { return imsakMinutes_; }
    CongregationSettings congregation() const override { return congregation_; }

    void setLatitudeText(const QString& text) { latitude_ = text; }
    void setLongitudeText(const QString& text) { longitude_ = text; }
    void setTimeZoneText(const QString& text) { timeZone_ = text; }
    void setCalcMethodItem(const QString& item);
    void setAsrJuristicItem(const QString& item) { asrJuristic_ = item; }
    void setHighLatItem(const QString& item) { highLat_ = item; }
    void setCityText(const QString& text) { city_ = text; }
    void setCountryText(const QString& text) { country_ = text; }
    void setRoundTimeZone(bool round) { roundTimeZone_ = round; }
    void setSummerTime(bool on) { summerTime_ = on; }
    void setZoneText(const QString& text) { zone_ = text; }
    // A parameter edit typed over, after the method and the edits before it.
    void setParameterText(CustomParameter which, const QString& text);
    void setShowHijriDate(bool on) { showHijri_ = on; }
    void setHijriCorrection(int days) { hijriCorrection_ = days; }
    void setAdjustments(const Adjustments& minutes) { adjustments_ = minutes; }
    void setElevationText(const QString& text) { elevation_ = text; }
    void setElevationCorrection(bool on) { elevationCorrection_ = on; }
    void setShowImsak(bool on) { showImsak_ = on; }
    void setImsakMinutes(int minutes) { imsakMinutes_ = minutes; }
    void setCongregation(const CongregationSettings& c) { congregation_ = c; }

private:
    QLocale locale_;
    QString latitude_;
    QString longitude_;
    QString timeZone_;
    QString calcMethod_;
    QString asrJuristic_;
    QString highLat_;
    QString city_;
    QString country_;
    bool roundTimeZone_ = true;
    bool summerTime_ = false;
    // As the window's zone list starts: at the computer's own zone.
    QString zone_;
    // The parameter texts typed, eDM to eIA; nothing where the edit is left alone.
    std::array<std::optional<QString>, 6> typed_;
    TypedParameters parameters_;
    bool showHijri_ = false;
    int hijriCorrection_ = 0;
    Adjustments adjustments_{};
    QString elevation_;
    bool elevationCorrection_ = false;
    bool showImsak_ = false;
    int imsakMinutes_ = imsakMinutesStart;
    CongregationSettings congregation_;
};

// The main window for the command line: the memo is a stream, or nothing
// when the report goes out in another form; the date picker is a date.
class StreamReportView : public MainView {
public:
    // The dates the window's date picker can show.
    static QDate firstDate() { return QDate(1752, 9, 14); }
    static QDate lastDate() { return QDate(9999, 12, 31); }

    StreamReportView(QTextStream* memo, QDate date, QString dayCount);

    QString dayCountText() const override { return dayCount_; }
    void setDayCountText(const QString& text) override { dayCount_ = text; }
    QDate date() const override { return date_; }
    QDate maximumDate() const override { return lastDate(); }
    // Nothing has been written when the report clears the memo: each run
    // makes one report.
    void clearReport() override {}
    void appendReportLine(const QString& line) override;
    void setReportVisible(bool) override {}

private:
    QTextStream* memo_;
    QDate date_;
    QString dayCount_;
};

// Message boxes as lines on standard error. What was written to the memo
// before a message goes out first, so that the two read in order.
class StreamMessages : public Messages {
public:
    StreamMessages(QTextStream& out, QTextStream& err) : out_(out), err_(err) {}
    void show(const QString& text) override;
    int shown() const { return shown_; }
    // No "DB Error" where no database is involved: the program's name and
    // the cause.
    void showFailure(const QString& windowText, const QString& cause) override;
    // A line for the user that is no failure: it leaves shown() as it is.
    void note(const QString& text);

private:
    QTextStream& out_;
    QTextStream& err_;
    int shown_ = 0;
};

}  // namespace orvanta
