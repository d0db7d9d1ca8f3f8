#pragma once

#include "report/month_table.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;

namespace orvanta {

class Messages;
class SettingsView;

// A month of prayer times as a table, a row a day, in the timetable's columns
// (with the weekday after the date), from the settings window's values as
// they are whenever it is shown or they change. Prints a page of it, or
// saves it as a PDF, as `orvanta month` does.
class MonthWindow : public QWidget {
    Q_OBJECT
public:
    MonthWindow(const SettingsView& settings, Messages& messages, QWidget* parent = nullptr);

    // What "today" is; the clock's date unless a test says otherwise.
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }
    // The month holding `date`, computed anew.
    void showMonth(QDate date);
    QDate month() const { return first_; }
    // The table as computed; none while a setting cannot be read.
    const std::optional<MonthTable>& table() const { return table_; }

    // The month's page on a printer or a PDF, in the application's direction;
    // false when the device would not begin or end.
    bool printOn(QPagedPaintDevice& device);
    // Writes the month's PDF (A4); false after a message saying why.
    bool savePdf(const QString& path);

    QLabel* lTitle;
    QLabel* lSettingsLine;
    QLabel* lProblem;
    QTableWidget* tMonth;
    QPushButton* bPrevious;
    QPushButton* bNext;
    QPushButton* bToday;
    QPushButton* bPrint;
    QPushButton* bSavePdf;

public slots:
    // The settings changed: the month is computed again, if shown.
    void settingsChanged();
    void bPreviousClick();
    void bNextClick();
    void bTodayClick();
    void bPrintClick();
    void bSavePdfClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void fillTable(const MonthTable& month);
    // The selected cells, a tab between cells and a line a row.
    QString selectionText() const;

    const SettingsView& settings_;
    Messages& messages_;
    std::function<QDate()> today_;
    QDate first_;
    std::optional<MonthTable> table_;
};

} // namespace orvanta
