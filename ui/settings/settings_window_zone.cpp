#include "ui/settings/settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "settings/locale_text.h"
#include "settings/time_zone_rule.h"
#include "settings/zone_hint.h"
#include "ui/settings/shape_button.h"

// The time zone: the longitude rule's button, and "Summer Time" with its zone,
// which shows the offset of the main window's date in the time zone edit,
// and the hint that tells a user without it what the place's clocks show.

namespace orvanta {

void SettingsWindow::ccManCalcMouseDown() {
    const QString longitude = eLongitude->text();
    // With summer time the zone gives the offset; the longitude has no say.
    if (longitude.isEmpty() || cbSummerTime->isChecked()) {
        return;
    }
    eTimeZone->setText(
        timeZoneFromLongitude(longitude, cbRoundTZ->isChecked(), messages_, QLocale()));
}

void SettingsWindow::cbSummerTimeClick() {
    const bool on = cbSummerTime->isChecked();
    // The edit shows the derived offset; rounding and the longitude rule
    // have nothing to do meanwhile.
    eTimeZone->setReadOnly(on);
    cbRoundTZ->setEnabled(!on);
    ccManCalc->setEnabled(!on);
    showZoneOffset();
    showZoneHint();
}

void SettingsWindow::ceZoneChange() { showZoneOffset(); }

void SettingsWindow::setReportDate(QDate date) {
    reportDate_ = date;
    // Without summer time or a picked place's zone there is nothing to show.
    if ((!cbSummerTime->isChecked() && hintZone_.isEmpty()) || zoneOffsetPending_) {
        return;
    }
    zoneOffsetPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            zoneOffsetPending_ = false;
            showZoneOffset();
            showZoneHint();
        },
        Qt::QueuedConnection);
}

void SettingsWindow::showZoneOffset() {
    if (!cbSummerTime->isChecked() || !reportDate_.isValid()) {
        return;
    }
    try {
        eTimeZone->setText(
            formatNumber(zoneOffsets_.offsetOn(ceZone->currentText(), reportDate_), QLocale()));
    } catch (const UnknownZoneError&) {
        // Half-typed zones are normal while the user types; the calculation
        // names a zone that stays unknown.
    }
}

void SettingsWindow::showZoneHint() {
    // Plain text: the city's name comes from a file and is shown as written.
    lZoneHint->setTextFormat(Qt::PlainText);
    lZoneHint->setText(zoneHintText(
        {hintCity_, hintZone_, cbSummerTime->isChecked(), eTimeZone->text(), reportDate_},
        QLocale()));
}

}  // namespace orvanta
