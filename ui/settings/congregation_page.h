#pragma once

#include "settings/congregation.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace orvanta {

// The More Settings window's page "Congregation": "Show Congregation Times",
// a row per prayer and one for Jumu'ah, each either minutes after the call or
// a fixed time, and the reminder's minutes. The settings window answers for
// them through its views; `changed` tells it that a report would read
// something new.
class CongregationPage : public QWidget {
    Q_OBJECT
public:
    explicit CongregationPage(QWidget* parent = nullptr);

    CongregationSettings values() const;
    // Values out of their ranges are clamped into them.
    void setValues(const CongregationSettings& settings);

    QCheckBox* cbShowCongregation;
    // Per row, in CongregationPrayer order: the choice, the minutes, the time.
    std::array<QRadioButton*, congregationRowCount> rbAfterCall{};
    std::array<QSpinBox*, congregationRowCount> seMinutes{};
    std::array<QRadioButton*, congregationRowCount> rbAtClock{};
    std::array<QTimeEdit*, congregationRowCount> teClock{};
    QSpinBox* seRemind;

signals:
    void changed();

private:
    // Only the chosen form of a row can be edited.
    void enableRow(std::size_t row);
};

} // namespace orvanta
