#include "ui/settings/adjustments_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "settings/texts.h"

namespace orvanta {

AdjustmentsPage::AdjustmentsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsAdjustments"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(texts::adjustmentsHint, this);
    hint->setObjectName(QStringLiteral("lAdjustmentsHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* form = new QFormLayout();
    layout->addLayout(form);
    // The methods' own horizon is the sea's; this box takes the place's for
    // all of them, as the Morocco method always does.
    cbElevationCorrection = new QCheckBox(texts::elevationCorrectionCaption, this);
    cbElevationCorrection->setObjectName(QStringLiteral("cbElevationCorrection"));
    cbElevationCorrection->setAccessibleName(texts::elevationCorrectionCaption);
    cbElevationCorrection->setToolTip(texts::elevationCorrectionHint);
    layout->addWidget(cbElevationCorrection);
    connect(cbElevationCorrection, &QCheckBox::toggled, this, &AdjustmentsPage::changed);
    layout->addStretch();
    for (std::size_t i = 0; i < prayerCount; ++i) {
        const QString& name = texts::adjustmentLabels[i];
        auto* box = new QSpinBox(this);
        box->setObjectName(QStringLiteral("seAdjust") + name);
        box->setRange(-adjustmentLimit, adjustmentLimit);
        box->setValue(0);
        // "+2": a shift, not a time.
        box->setSuffix(QStringLiteral(" min"));
        box->setAccessibleName(name);
        box->setToolTip(texts::adjustmentsHint);
        auto* label = new QLabel(name + QLatin1Char(':'), this);
        label->setObjectName(QStringLiteral("lAdjust") + name);
        label->setBuddy(box);
        form->addRow(label, box);
        connect(box, &QSpinBox::valueChanged, this, &AdjustmentsPage::changed);
        spinBoxes[i] = box;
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
    const Adjustments before = values();
    {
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
