#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace orvanta {

// A date of the Hijri calendar: year AH, month 1 (Muharram) to 12 (Dhu
// al-Hijjah), day 1 to 30.
struct HijriDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const HijriDate&, const HijriDate&) = default;
};

inline constexpr int ramadanMonth = 9;

// "Hijri Date Correction": days added to the Umm al-Qura date, for countries
// that begin their months by sighting the moon.
inline constexpr int minHijriCorrection = -2;
inline constexpr int maxHijriCorrection = 2;

// The years the Umm al-Qura table covers. Outside them the date is the
// arithmetic (tabular) Islamic calendar's.
inline constexpr int ummAlQuraFirstYear = 1300;
inline constexpr int ummAlQuraLastYear = 1600;

// The Umm al-Qura date of `date` moved by `correction` days; nullopt for an
// invalid date or when the calendar cannot be had.
std::optional<HijriDate> hijriDate(QDate date, int correction = 0);

// hijriDate for a run of dates with one correction, stepped from day to day:
// the next civil day is the next Hijri day, or the first of the next month
// after the month's last day. The calendar is asked for a date only where the
// run starts or jumps, and for each month's length (from the starts of two
// months, which it finds fifty times faster than a date).
class HijriDays {
public:
    explicit HijriDays(int correction = 0) : correction_(correction) {}
    int correction() const { return correction_; }
    std::optional<HijriDate> on(QDate date);

private:
    int correction_;
    QDate last_;
    std::optional<HijriDate> lastHijri_;
    int monthLength_ = 0;  // of lastHijri_'s month; 0: unknown, ask for each date
};

// Whether the date lies in the years of the Umm al-Qura table.
bool inUmmAlQuraTable(const HijriDate& date);

// "1 Ramadan 1447".
QString hijriText(const HijriDate& date);
// "1 رمضان 1447": the Arabic month name, the numbers in the same digits as
// the report's times.
QString hijriTextArabic(const HijriDate& date);
// "1447-09-01", the form of the data files.
QString hijriIsoText(const HijriDate& date);

}  // namespace orvanta
