#pragma once

#include <QTextStream>

#include "report/timetable_day.h"

namespace orvanta {

// A timetable as data rather than text: one record a day, the date in ISO
// form, the times as 24-hour "HH:MM" whatever the locale, and the place and
// time zone the day was computed for. Midnight is written as "HH:MM" too: the report
// computes it in whole minutes, so the seconds of the memo's long time form
// are always zero, and the long form follows the locale ("11:26:00 PM"),
// which a spreadsheet or a script would have to guess at.
enum class DataFormat {
    Csv,   // a header row, then a row a day; RFC 4180 quoting, "\n" line ends
    Json,  // an array of objects, null where a time does not exist
};

// Writes the days of a timetable as they are computed, so that a long one
// never has to be held whole. Follows a PrayerReport as its observer, or is
// fed recorded days by hand.
class TimetableDataWriter : public TimetableObserver {
public:
    // With `hijriField`, each row has the day's Hijri date after the date:
    // with "Show Hijri Date" or --hijri, in the window's file and the command
    // line's alike.
    TimetableDataWriter(QTextStream& out, DataFormat format, bool hijriField);

    void reportCleared() override {}
    // Writes the CSV header (once) or opens the JSON array, and keeps the
    // place that the following rows carry beside their own time zone. With
    // the title's "Show Imsak" each row has Imsak after the date fields, with
    // its "Show Congregation Times" each prayer's congregation after its time.
    void timetableBegun(const TimetableTitle& title) override;
    void timetableRow(const TimetableDay& day) override;
    // Closes the JSON array; the stream is left to the caller to flush.
    void finish();

    // How many rows have been written.
    int rows() const { return rows_; }

private:
    void writeCsvRow(const TimetableDay& day);
    void writeJsonObject(const TimetableDay& day);
    // The time zone's text, formed anew only when it changes.
    const QString& zoneText(double timeZone);

    QTextStream& out_;
    DataFormat format_;
    bool hijriField_;
    bool imsakField_ = false;
    bool congregationFields_ = false;
    bool begun_ = false;
    bool finished_ = false;
    int rows_ = 0;
    // The place as each row shows it, formed once per timetable; each row
    // adds its own time zone.
    QString csvPlace_;
    QString jsonPlace_;
    double zone_ = 0.0;
    QString zoneText_;
};

// One CSV field, quoted when it must be (a comma, a double quote or a line
// break in it), with its double quotes doubled.
QString csvField(const QString& text);

// A text field of a place for a CSV file that a spreadsheet opens: one that a
// spreadsheet would run as a formula (starting with =, +, -, @, a tab or a
// carriage return) gets a leading apostrophe, the usual guard, then the
// field is quoted as needed.
QString csvTextField(const QString& text);

// A JSON string literal, with the escapes that RFC 8259 requires.
QString jsonString(const QString& text);

// "1447-09-01" of a day's Hijri date, empty when it has none.
QString hijriField(const TimetableDay& day);

// "HH:MM" of a time in minutes from the start of a day, wrapped into the day.
QString minutesText(int minutes);

}  // namespace orvanta
