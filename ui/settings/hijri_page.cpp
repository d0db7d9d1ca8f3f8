/*
 * Builds the page for showing the Hijri date and correcting it by whole days, with a line that
 * previews today's date. The check box and the spin box hold the settings; the getters read them
 * and the setters write them. A new correction, typed or set by code, passes through the spin
 * box's valueChanged signal, which first refreshes the preview and then emits changed(). The spin
 * box is a local subclass whose three overrides must agree on the leading plus sign: one writes
 * it, the other two strip it before the base class parses.
 */
#include "ui/settings/hijri_page.h"

#include "calendar/hijri_date.h"
#include "ui/retranslate.h"
#include "ui/settings/settings_window_texts.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>

namespace orvanta {
namespace {

// Shows "+1" rather than "1": a correction reads as a shift.
class SignedSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Only positive values need the sign added: 1 becomes "+1", while 0 stays "0" and -1 already
    // carries its minus.
    QString textFromValue(int value) const override {
        return value > 0 ? QLatin1Char('+') + QSpinBox::textFromValue(value)
                         : QSpinBox::textFromValue(value);
    }
    // Undoes textFromValue(): "+2" loses its plus and the base class reads "2". Text without a
    // plus goes through as it is, apart from outer blanks.
    int valueFromText(const QString& text) const override {
        QString t = text.trimmed();
        if (t.startsWith(QLatin1Char('+'))) {
            t.remove(0, 1);
        }
        return QSpinBox::valueFromText(t);
    }
    QValidator::State validate(QString& text, int& pos) const override {
        // A lone plus is the start of a number, so it is neither accepted nor refused while the
        // user types on.
        if (text.trimmed() == QLatin1String("+")) {
            return QValidator::Intermediate;
        }
        QString t = text.trimmed();
        if (t.startsWith(QLatin1Char('+'))) {
            t.remove(0, 1);
            // The copy is one character shorter, so the cursor moves back by one: position 2 in
            // "+1" is position 1 in "1". It stops at 0 for a cursor standing before the plus.
            int p = std::max(0, pos - 1);
            // The base class gets local copies, so whatever it adjusts in them leaves the edit's
            // own text and its plus sign alone.
            return QSpinBox::validate(t, p);
        }
        return QSpinBox::validate(text, pos);
    }
};

}  // namespace

HijriPage::HijriPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsHijri"));

    cbShowHijriDate = new QCheckBox(this);

    retranslate(cbShowHijriDate, [w = cbShowHijriDate] { w->setText(ui_texts::showHijriCaption); });
    cbShowHijriDate->setObjectName(QStringLiteral("cbShowHijriDate"));
    retranslate(cbShowHijriDate,
                [w = cbShowHijriDate] { w->setAccessibleName(ui_texts::showHijriCaption); });
    retranslate(cbShowHijriDate, [w = cbShowHijriDate] { w->setToolTip(ui_texts::showHijriHint); });

    seHijriCorrection = new SignedSpinBox(this);
    seHijriCorrection->setObjectName(QStringLiteral("seHijriCorrection"));
    seHijriCorrection->setRange(minHijriCorrection, maxHijriCorrection);
    seHijriCorrection->setValue(0);
    retranslate(seHijriCorrection, [w = seHijriCorrection] {
        w->setAccessibleName(ui_texts::hijriCorrectionCaption);
    });
    retranslate(seHijriCorrection,
                [w = seHijriCorrection] { w->setToolTip(ui_texts::hijriCorrectionHint); });

    lHijriToday = new QLabel(this);
    lHijriToday->setObjectName(QStringLiteral("lHijriToday"));
    lHijriToday->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QFormLayout(this);
    layout->addRow(cbShowHijriDate);
    auto* correctionLabel = new QLabel(this);
    retranslate(correctionLabel,
                [w = correctionLabel] { w->setText(ui_texts::hijriCorrectionCaption); });
    correctionLabel->setObjectName(QStringLiteral("seHijriCorrectionLabel"));
    correctionLabel->setBuddy(seHijriCorrection);
    layout->addRow(correctionLabel, seHijriCorrection);
    layout->addRow(lHijriToday);

    connect(cbShowHijriDate, &QCheckBox::toggled, this, &HijriPage::changed);
    // The preview is refreshed before the signal goes out, so listeners find the label already
    // matching the new correction.
    connect(seHijriCorrection, &QSpinBox::valueChanged, this, [this] {
        showToday();
        emit changed();
    });
    // Setting the start value above reached no handler, so the first preview is made here, once
    // the label and the spin box both exist.
    showToday();
}

bool HijriPage::showHijriDate() const { return cbShowHijriDate->isChecked(); }

int HijriPage::hijriCorrection() const { return seHijriCorrection->value(); }

void HijriPage::setShowHijriDate(bool on) { cbShowHijriDate->setChecked(on); }

void HijriPage::setHijriCorrection(int days) {
    // A correction out of range is ignored; the spin box alone would clamp it to the nearest limit
    // and so change the setting.
    if (days >= minHijriCorrection && days <= maxHijriCorrection) {
        seHijriCorrection->setValue(days);
    }
}

void HijriPage::showToday() {
    // The system date is read afresh at each call. When no Hijri date can be given for it, the
    // result is empty and the label is cleared rather than left showing an old date.
    const std::optional<HijriDate> today = hijriDate(QDate::currentDate(), hijriCorrection());
    lHijriToday->setText(today ? ui_texts::hijriToday.arg(hijriText(*today)) : QString());
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_hijri_page.cpp"
