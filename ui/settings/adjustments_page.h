#pragma once

#include <QWidget>
#include <array>

#include "settings/settings_view.h"

class QCheckBox;
class QSpinBox;

namespace orvanta {

// The page "Adjustments" of More Settings: the user's own whole minutes on top
// of the method's for Fajr, Sunrise, Dhuhr, Asr, Maghrib and Isha, each from
// -59 to 59, zero at start.
class AdjustmentsPage : public QWidget {
    Q_OBJECT
public:
    explicit AdjustmentsPage(QWidget* parent = nullptr);

    Adjustments values() const;
    // Each value is brought within -59..59; emits changed() once when any moved.
    void setValues(const Adjustments& minutes);

    // "Correct Sunrise, Sunset and Maghrib for elevation", off at start;
    // emits changed() when it turns.
    bool elevationCorrection() const;
    void setElevationCorrection(bool on);

    // "Show Imsak", off at start, and its minutes before Fajr (10 at start);
    // minutes out of their range change nothing. Each emits changed() when
    // its value moves.
    bool showImsak() const;
    int imsakMinutes() const;
    void setShowImsak(bool on);
    void setImsakMinutes(int minutes);

    // seAdjustFajr ... seAdjustIsha, in Prayer order.
    std::array<QSpinBox*, prayerCount> spinBoxes{};
    QCheckBox* cbElevationCorrection = nullptr;
    QCheckBox* cbShowImsak = nullptr;
    QSpinBox* seImsakMinutes = nullptr;

signals:
    void changed();
};

}  // namespace orvanta
