/*
 * Builds a settings page whose widgets are themselves the state: the getters read the controls,
 * the setters write them, and no second copy of the values is kept. The constructor connects the
 * value signal of every control straight to changed(), so an edit by the user reaches listeners
 * with no further step. The single-value setters rely on the same path and on Qt signalling only
 * when a value really moves. setValues() differs: it silences the six prayer boxes while it fills
 * them and then decides for itself whether to emit.
 */
#include "ui/settings/adjustments_page.h"

#include "settings/texts.h"
#include "ui/retranslate.h"
#include "ui/settings/settings_window_texts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orvanta {

AdjustmentsPage::AdjustmentsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsAdjustments"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(this);
    retranslate(hint, [w = hint] { w->setText(texts::adjustmentsHint); });
    hint->setObjectName(QStringLiteral("lAdjustmentsHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    // The form takes its place in the layout now and is filled further down, so its rows stand
    // above the elevation box although they are created after it.
    auto* form = new QFormLayout();
    layout->addLayout(form);
    // The methods' own horizon is the sea's; this box takes the place's for
    // all of them, as the Morocco method always does.
    cbElevationCorrection = new QCheckBox(this);
    retranslate(cbElevationCorrection,
                [w = cbElevationCorrection] { w->setText(texts::elevationCorrectionCaption); });
    cbElevationCorrection->setObjectName(QStringLiteral("cbElevationCorrection"));
    retranslate(cbElevationCorrection, [w = cbElevationCorrection] {
        w->setAccessibleName(texts::elevationCorrectionCaption);
    });
    retranslate(cbElevationCorrection,
                [w = cbElevationCorrection] { w->setToolTip(texts::elevationCorrectionHint); });
    layout->addWidget(cbElevationCorrection);
    connect(cbElevationCorrection, &QCheckBox::toggled, this, &AdjustmentsPage::changed);
    // Imsak is counted back from Fajr as adjusted above, so it sits with the
    // adjustments rather than on a page of its own.
    auto* imsakRow = new QHBoxLayout();
    // Added while still empty to hold its place under the elevation box; the Imsak controls go in
    // after the loop.
    layout->addLayout(imsakRow);
    layout->addStretch();
    for (std::size_t i = 0; i < prayerCount; ++i) {
        // The same text serves as caption, accessible name and tail of the object names, so "Fajr"
        // gives seAdjustFajr and lAdjustFajr. Changing a label therefore also changes the names
        // the widgets are found by.
        const QString& name = texts::adjustmentLabels[i];
        auto* box = new QSpinBox(this);
        box->setObjectName(QStringLiteral("seAdjust") + name);
        box->setRange(-adjustmentLimit, adjustmentLimit);
        box->setValue(0);
        // "+2": a shift, not a time.
        retranslate(box, [box] { box->setSuffix(ui_texts::minutesSuffix); });
        box->setAccessibleName(name);
        retranslate(box, [w = box] { w->setToolTip(texts::adjustmentsHint); });
        auto* label = new QLabel(name + QLatin1Char(':'), this);
        label->setObjectName(QStringLiteral("lAdjust") + name);
        label->setBuddy(box);
        form->addRow(label, box);
        // Connected after the range and start value are set, so preparing the box emits nothing.
        connect(box, &QSpinBox::valueChanged, this, &AdjustmentsPage::changed);
        spinBoxes[i] = box;
    }
    cbShowImsak = new QCheckBox(this);
    retranslate(cbShowImsak, [w = cbShowImsak] { w->setText(texts::showImsakCaption); });
    cbShowImsak->setObjectName(QStringLiteral("cbShowImsak"));
    retranslate(cbShowImsak, [w = cbShowImsak] { w->setAccessibleName(texts::showImsakCaption); });
    retranslate(cbShowImsak, [w = cbShowImsak] { w->setToolTip(texts::imsakHint); });
    seImsakMinutes = new QSpinBox(this);
    seImsakMinutes->setObjectName(QStringLiteral("seImsakMinutes"));
    // The range comes before the value, because a spin box clamps a value to the range it has at
    // that moment.
    seImsakMinutes->setRange(minImsakMinutes, maxImsakMinutes);
    seImsakMinutes->setValue(imsakMinutesStart);
    retranslate(seImsakMinutes, [w = seImsakMinutes] { w->setSuffix(ui_texts::minutesSuffix); });
    retranslate(seImsakMinutes,
                [w = seImsakMinutes] { w->setAccessibleName(texts::imsakMinutesName); });
    retranslate(seImsakMinutes, [w = seImsakMinutes] { w->setToolTip(texts::imsakHint); });
    imsakRow->addWidget(cbShowImsak);
    imsakRow->addWidget(seImsakMinutes);
    imsakRow->addStretch();
    connect(cbShowImsak, &QCheckBox::toggled, this, &AdjustmentsPage::changed);
    connect(seImsakMinutes, &QSpinBox::valueChanged, this, &AdjustmentsPage::changed);
}

bool AdjustmentsPage::showImsak() const {
    return cbShowImsak->isChecked();
}

int AdjustmentsPage::imsakMinutes() const {
    return seImsakMinutes->value();
}

void AdjustmentsPage::setShowImsak(bool on) {
    // setChecked() signals toggled only when the state differs, so setting the present state again
    // emits no changed().
    cbShowImsak->setChecked(on);
}

void AdjustmentsPage::setImsakMinutes(int minutes) {
    // Checked here because the spin box would otherwise clamp: a value above maxImsakMinutes would
    // become that maximum instead of leaving the old minutes in place.
    if (minutes >= minImsakMinutes && minutes <= maxImsakMinutes) {
        seImsakMinutes->setValue(minutes);
    }
}

bool AdjustmentsPage::elevationCorrection() const {
    return cbElevationCorrection->isChecked();
}

void AdjustmentsPage::setElevationCorrection(bool on) {
    cbElevationCorrection->setChecked(on);
}

Adjustments AdjustmentsPage::values() const {
    Adjustments out{};
    for (std::size_t i = 0; i < prayerCount; ++i) {
        out[i] = spinBoxes[i]->value();
    }
    return out;
}

void AdjustmentsPage::setValues(const Adjustments& minutes) {
    // Taken before the boxes are touched, to be compared with what they hold afterwards rather
    // than with the request. With a box at 59, a request for 70 is clamped to 59 again and counts
    // as no change.
    const Adjustments before = values();
    {
        // One blocker for each of the six boxes, written out by index; a change of prayerCount has
        // to be matched here. They end with this block, so the boxes signal again before any
        // listener of changed() runs.
        const QSignalBlocker blockers[] = {
            QSignalBlocker(spinBoxes[0]), QSignalBlocker(spinBoxes[1]), QSignalBlocker(spinBoxes[2]),
            QSignalBlocker(spinBoxes[3]), QSignalBlocker(spinBoxes[4]), QSignalBlocker(spinBoxes[5])};
        for (std::size_t i = 0; i < prayerCount; ++i) {
            spinBoxes[i]->setValue(minutes[i]);  // the box keeps it within its range
        }
    }
    if (values() != before) {
        emit changed();
    }
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_adjustments_page.cpp"
