#pragma once

#include "alerts/prayer_schedule.h"
#include "alerts/today_glance.h"

#include <QDateTime>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QGridLayout;
class QLabel;

namespace orvanta {

class SettingsView;

// "Today": the place, the Hijri date when shown, the prayer whose time it is,
// the next one with the time left, in Ramadan the fast's line, and today's
// times in a column, the passed ones dimmed and the current one marked.
//
// It computes nothing while hidden. Shown, it wakes once a second, at the
// clock's second, and works the day out afresh from the settings and the
// clock each time (a settings snapshot and three days of the engine), so a
// changed setting, a new day or a clock set by hand shows within the second
// with no bookkeeping.
class TodayWindow : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit TodayWindow(const SettingsView& settings, QWidget* parent = nullptr);

    // Seam for tests: the wall clock.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // The context menu's "Stay on Top".
    bool staysOnTop() const;
    void setStaysOnTop(bool on);
    QAction* onTopAction() const { return onTop_; }
    // Where the window was put, once it has been shown or placed.
    std::optional<QPoint> placedAt() const;
    // Puts the window at a remembered place, where a screen still shows it.
    void placeAt(QPoint topLeft);

    // As of the latest refresh.
    const TodayGlance& glance() const { return glance_; }
    // When the next refresh is due, as armed; -1 while hidden.
    int remainingMs() const { return ticker_.isActive() ? ticker_.remainingTime() : -1; }

    QLabel* lPlace = nullptr;
    QLabel* lHijri = nullptr;
    QLabel* lNow = nullptr;
    QLabel* lNext = nullptr;
    QLabel* lCountdown = nullptr;
    QLabel* lRamadan = nullptr;
    // A row per time: its name, its time and its congregation.
    QLabel* lIqamaHeader = nullptr;
    std::vector<QLabel*> rowNames;
    std::vector<QLabel*> rowTimes;
    std::vector<QLabel*> rowCongregations;

public slots:
    // A value of the settings has changed: shown at once.
    void settingsChanged();
    // Works the glance out for the clock's now and shows it.
    void refresh();
    // The tray icon's click: shows the window in front, or puts it away when
    // it is already in front.
    void toggle();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Minimized, it rests as when hidden.
    void changeEvent(QEvent* event) override;

private:
    void show(const TodayGlance& g);
    void fitWrappedLabels();
    void showRows(const std::vector<TodayGlance::Row>& rows, bool congregation);
    void armTicker(const QDateTime& now);

    ScheduleCalculator schedule_;
    Clock clock_;
    QTimer ticker_;
    TodayGlance glance_;
    QAction* onTop_ = nullptr;
    QGridLayout* rows_ = nullptr;
    std::optional<QPoint> placedAt_;
};

} // namespace orvanta
