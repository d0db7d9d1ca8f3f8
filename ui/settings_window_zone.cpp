#include "ui/settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "settings/locale_text.h"
#include "settings/time_zone_rule.h"
#include "ui/shape_button.h"

// The time zone: the longitude rule's button, and "Summer Time" with its zone,
// which shows the offset of the main window's date in the time zone edit.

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
}

void SettingsWindow::ceZoneChange() { showZoneOffset(); }

void SettingsWindow::setReportDate(QDate date) {
    reportDate_ = date;
    if (!cbSummerTime->isChecked() || zoneOffsetPending_) {
        return;
    }
    zoneOffsetPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            zoneOffsetPending_ = false;
            showZoneOffset();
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

}  // namespace orvanta
