#pragma once

#include "settings/display_settings.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace orvanta {

// More Settings' page "Language": the environment's language, or one of the
// program's by its own name, and the digits and clock of what is shown. A
// choice applies at once; the page keeps no value beside its controls.
class LanguagePage : public QWidget {
    Q_OBJECT
public:
    explicit LanguagePage(QWidget* parent = nullptr);

    DisplaySettings display() const;
    void setDisplay(const DisplaySettings& display);

    QComboBox* cbLanguage;
    QComboBox* cbDigits;
    QComboBox* cbClock;

signals:
    // After a choice of the user or setDisplay, once it applies.
    void displayChanged();

private:
    void apply();

    QLabel* lLanguage;
    QLabel* lDigits;
    QLabel* lClock;
};

} // namespace orvanta
