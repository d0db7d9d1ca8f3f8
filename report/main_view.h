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
    virtual QDate date() const = 0;
    virtual void setDate(QDate date) = 0;
    // The last date the date picker can show.
    virtual QDate maximumDate() const = 0;
    virtual void clearReport() = 0;
    virtual void appendReportLine(const QString& line) = 0;
    virtual void setReportVisible(bool visible) = 0;
};

}  // namespace orvanta
