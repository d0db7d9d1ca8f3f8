#include "geolocation/geo_config.h"
#include "geolocation/http_client.h"
#include "ui/retranslate.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_texts.h"
#include "ui/settings/shape_button.h"
#include "ui/window_front.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>

// "Detect Location": the request in the background with its progress dialog
// and Cancel, and the switch that opens the location card with the reply.

namespace orvanta {

void SettingsWindow::cbCCMouseDown() {
    if (!locationCard_) {
        return;
    }
    // A minimized card is brought back, not put away: the user cannot see it.
    if (locationCard_->isVisible() && !locationCard_->isMinimized()) {
        locationCard_->hide();
    } else {
        showInFront(locationCard_);
    }
}

void SettingsWindow::bDetectClick() {
    GeoDetection& detection = geoDetection();
    // The button is disabled while a request runs, but a click may already
    // be queued.
    if (detection.running()) {
        return;
    }
    detection.setDeadline(detectionDeadline_);
    // The configuration is read at every click, so that a key the user has
    // just added to the settings file counts without a restart.
    detection.start(readGeoConfig(), QLocale());
}

GeoDetection& SettingsWindow::geoDetection() {
    if (!detection_) {
        detection_ = std::make_unique<GeoDetection>(http_, *this, messages_, geoLocation_);
        detection_->busyChanged = [this](bool busy) { showDetecting(busy); };
    }
    return *detection_;
}

void SettingsWindow::showDetecting(bool busy) {
    bDetect->setEnabled(!busy);
    QProgressDialog* progress = detectionProgress();
    if (busy) {
        // This window's cursor only: the main window stays free to use.
        setCursor(Qt::BusyCursor);
        progress->show();
    } else {
        unsetCursor();
        progress->reset();
    }
}

QProgressDialog* SettingsWindow::detectionProgress() {
    if (detectionProgress_) {
        return detectionProgress_;
    }
    auto* progress = new QProgressDialog(this);
    progress->setObjectName(QStringLiteral("detectionProgress"));
    retranslate(progress, [w = progress] { w->setWindowTitle(ui_texts::detectCaption); });
    retranslate(progress, [w = progress] { w->setAccessibleName(ui_texts::detectingName); });
    retranslate(progress, [w = progress] { w->setLabelText(ui_texts::detectingLabel); });
    auto* bar = new QProgressBar(progress);
    retranslate(bar, [w = bar] { w->setAccessibleName(ui_texts::detectingName); });
    progress->setBar(bar);
    // The dialog's own button: a replacement would leave the first one's
    // Escape shortcut behind, and two of them cancel each other out.
    retranslate(progress, [w = progress] { w->setCancelButtonText(ui_texts::cancelCaption); });
    if (auto* cancelButton = progress->findChild<QPushButton*>()) {
        cancelButton->setObjectName(QStringLiteral("detectionCancel"));
        retranslate(cancelButton,
                    [w = cancelButton] { w->setAccessibleName(ui_texts::cancelCaption); });
    }
    // How long the service takes is unknown: a busy bar, no percentage.
    progress->setRange(0, 0);
    progress->setWindowModality(Qt::WindowModal);
    // Shown and hidden by the detection alone: reset() hides it and stops the
    // timer with which it would otherwise show itself after a few seconds.
    progress->setAutoClose(true);
    progress->reset();
    // The Cancel button, the close button and Escape each end the request;
    // Escape arrives as a rejection that hides the dialog without cancelling.
    const auto cancel = [this] {
        if (detection_) {
            detection_->cancel();
        }
    };
    connect(progress, &QProgressDialog::canceled, this, cancel);
    connect(progress, &QDialog::rejected, this, cancel);
    detectionProgress_ = progress;
    return progress;
}

void SettingsWindow::hideLocationCardSwitch() { cbCC->hide(); }

void SettingsWindow::showLocationCardSwitch(const QString& hint) {
    cbCC->setToolTip(hint);
    cbCC->show();
}

}  // namespace orvanta
