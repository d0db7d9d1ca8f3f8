#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace orvanta {

// The More Settings window's page "Hijri Date": "Show Hijri Date" and
// "Hijri Date Correction". The settings window answers for both through its
// views; `changed` tells it that a report would read something new.
class HijriPage : public QWidget {
    Q_OBJECT
public:
    explicit HijriPage(QWidget* parent = nullptr);

    bool showHijriDate() const;
    int hijriCorrection() const;
    void setShowHijriDate(bool on);
    void setHijriCorrection(int days);

    QCheckBox* cbShowHijriDate;
    QSpinBox* seHijriCorrection;
    // Today's Hijri date with the correction, so that the user sees what a
    // correction does before computing anything.
    QLabel* lHijriToday;

signals:
    void changed();

private:
    void showToday();
};

}  // namespace orvanta
