#pragma once

#include <QDate>
#include <QString>

namespace orvanta {

// What the day report and the timetable need of the main window.
class MainView {
public:
    virtual ~MainView() = default;
    virtual QString dayCountText() const = 0;
    virtual void setDayCountText(const QString& text) = 0;
    // The date picker's date, which the report starts from.
    virtual QDate date() const = 0;
    // The last date the date picker can show.
    virtual QDate maximumDate() const = 0;
    virtual void clearReport() = 0;
    virtual void appendReportLine(const QString& line) = 0;
    virtual void setReportVisible(bool visible) = 0;
    // The columns the timetable being written has beside its times: a Hijri
    // column with "Show Hijri Date", an Imsak column with "Show Imsak", a
    // congregation column after each prayer's with "Show Congregation
    // Times". A view that lines columns up by width makes room for the
    // longest month name and for the wider row; a stream has nothing to do.
    virtual void setTimetableColumns(bool /*hijri*/, bool /*imsak*/, bool /*congregation*/) {}
};

}  // namespace orvanta
