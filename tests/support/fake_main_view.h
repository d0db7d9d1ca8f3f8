#pragma once

#include <QStringList>

#include "report/main_view.h"

namespace orvanta::testing {

// The main window as plain state: the memo is a list of lines.
struct FakeMain : MainView {
    QString dayCount;
    QDate shownDate{2022, 7, 31};
    QDate lastDate{9999, 12, 31};
    QStringList memo;
    bool memoVisible = true;

    QString dayCountText() const override { return dayCount; }
    void setDayCountText(const QString& text) override { dayCount = text; }
    QDate date() const override { return shownDate; }
    QDate maximumDate() const override { return lastDate; }
    void clearReport() override { memo.clear(); }
    void appendReportLine(const QString& line) override { memo << line; }
    void setReportVisible(bool visible) override { memoVisible = visible; }
};

}  // namespace orvanta::testing
