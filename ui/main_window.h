#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

#include "report/main_view.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvanta {

class PrayerReport;

// The main window: date, report memo, day count and the two buttons. Closing
// it ends the program, unless the tray keeps it (setHideOnClose).
class MainWindow : public QWidget, public MainView {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The report that "Calculate Prayer Times" runs, the settings window that
    // "Settings" shows and the About box it keeps in front: all made after
    // this window, and handed in by the application once they are.
    void setReport(PrayerReport* report) { report_ = report; }
    void setSettingsWindow(QWidget* settings) { settingsWindow_ = settings; }
    void setAboutBox(QWidget* about) { aboutBox_ = about; }
    // The month view that "Month..." shows.
    void setMonthWindow(QWidget* month) { monthWindow_ = month; }
    // The "Today" window that "Today" shows.
    void setTodayWindow(QWidget* today) { todayWindow_ = today; }
    // Asked at each close: true puts the window away instead, and the program
    // goes on (the tray icon brings it back).
    void setHideOnClose(std::function<bool()> hide) { hideOnClose_ = std::move(hide); }

    QString dayCountText() const override;
    void setDayCountText(const QString& text) override;
    QDate date() const override;
    QDate maximumDate() const override;
    void clearReport() override;
    void appendReportLine(const QString& line) override;
    void setReportVisible(bool visible) override;
    void setTimetableColumns(bool hijri, bool imsak, bool congregation) override;

    QDateEdit* deDate;
    QPlainTextEdit* mPTimes;
    QGroupBox* gb1;
    QLineEdit* eDayCount;
    QPushButton* bCalcPTimes;
    QPushButton* bPrayerSettings;
    QPushButton* bMonth;
    QPushButton* bToday;

signals:
    void closed();

public slots:
    void bCalcPTimesClick();
    void bPrayerSettingsClick();
    void bMonthClick();
    void bTodayClick();
    void eDayCountDblClick();
    void FormActivate();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showReportTop();
    // The memo's tab stops and wrapping for a timetable with these columns
    // (or for the day report), `wideTimes` for times wider than "00:00".
    void layOutColumns(bool timetable, bool hijri, bool imsak, bool congregation, bool wideTimes);

    PrayerReport* report_ = nullptr;
    QWidget* settingsWindow_ = nullptr;
    QWidget* aboutBox_ = nullptr;
    QWidget* monthWindow_ = nullptr;
    QWidget* todayWindow_ = nullptr;
    std::function<bool()> hideOnClose_;
    // The About box was open when this window went to the tray.
    bool aboutBoxAway_ = false;
    // Lines written while the memo is hidden; laying out a long timetable
    // line by line would take seconds, so it goes in at once when shown.
    QStringList pendingLines_;
    // Whether the press being handled has started a new report.
    bool reportWritten_ = false;
};

}  // namespace orvanta
