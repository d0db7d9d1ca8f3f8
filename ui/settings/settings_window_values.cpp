/*
 * Moves values between the settings controls and the code that calculates with them or stores
 * them. Getters read the controls afresh and setters write to them, so these values have no second
 * copy here that could go stale; the settings of the More Settings pages are passed on to the page
 * objects. The exception is edited_: the change handlers of the custom parameters and the method
 * run applyParameters, which renews it from the controls. The controls and pages must exist before
 * these methods are called.
 */
#include "settings/calc_settings.h"
#include "ui/settings/adjustments_page.h"
#include "ui/settings/congregation_page.h"
#include "ui/settings/hijri_page.h"
#include "ui/settings/language_page.h"
#include "ui/settings/options_window.h"
#include "ui/settings/settings_window.h"
#include "ui/window_front.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

// The values a calculation reads and "Remember Settings" keeps: the views
// SettingsView and SettingsForm over the controls, and the change handlers
// that make the parameters of the edits' texts.

namespace orvanta {

namespace {

QString selectedItem(const QComboBox* combo) {
    // An editable box can show typed text that belongs to no item, so the choice is read from the
    // current index. The item's data is returned rather than its caption, which keeps the result
    // independent of the wording on screen; with nothing selected the result is a null string.
    const int i = combo->currentIndex();
    return i < 0 ? QString() : combo->itemData(i).toString();
}

}  // namespace

QString SettingsWindow::latitudeText() const { return eLatitude->text(); }
QString SettingsWindow::longitudeText() const { return eLongitude->text(); }
QString SettingsWindow::timeZoneText() const { return eTimeZone->text(); }
QString SettingsWindow::calcMethodItem() const { return selectedItem(cbCalcMethod); }
QString SettingsWindow::asrJuristicItem() const { return selectedItem(cbAsrJuristicMethod); }
QString SettingsWindow::highLatItem() const { return selectedItem(cbHighLatsMethod); }
QString SettingsWindow::cityText() const { return ceCity->currentText(); }
QString SettingsWindow::countryText() const { return ceCountry->currentText(); }
bool SettingsWindow::roundTimeZone() const { return cbRoundTZ->isChecked(); }
bool SettingsWindow::summerTime() const { return cbSummerTime->isChecked(); }
QString SettingsWindow::zoneText() const { return ceZone->currentText(); }
bool SettingsWindow::rememberSettings() const { return cbRememberSettings->isChecked(); }
bool SettingsWindow::showInTray() const { return cbShowInTray->isChecked(); }

QString SettingsWindow::parameterText(CustomParameter which) const {
    switch (which) {
    case CustomParameter::DhuhrMinutes:
        return eDM->text();
    case CustomParameter::MaghribMinutes:
        return eMM->text();
    case CustomParameter::IshaMinutes:
        return eIM->text();
    case CustomParameter::FajrAngle:
        return eFA->text();
    case CustomParameter::MaghribAngle:
        return eMA->text();
    case CustomParameter::IshaAngle:
        return eIA->text();
    }
    // Reached only by a value outside the enumeration; with no default case, a compiler can warn
    // when a new enumerator is not handled.
    return {};
}

void SettingsWindow::setParameterText(CustomParameter which, const QString& text) {
    // The enumerator's number is the index, so this order has to match CustomParameter:
    // IshaMinutes has to be 2 to reach eIM. A new parameter needs an entry here and a case in
    // parameterText.
    QLineEdit* const edits[] = {eDM, eMM, eIM, eFA, eMA, eIA};
    edits[static_cast<std::size_t>(which)]->setText(text);
}

void SettingsWindow::setTimeZoneText(const QString& text) { eTimeZone->setText(text); }
void SettingsWindow::setLatitudeText(const QString& text) { eLatitude->setText(text); }
void SettingsWindow::setLongitudeText(const QString& text) { eLongitude->setText(text); }

void SettingsWindow::setCountryText(const QString& text) {
    // An exact, case-sensitive match selects the item; otherwise findText gives -1 and the
    // selection is cleared.
    ceCountry->setCurrentIndex(
        ceCountry->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    // Has to come last, since setCurrentIndex replaces the edit's text, with an empty one at -1.
    ceCountry->setEditText(text);
}

void SettingsWindow::setCityText(const QString& text) { ceCity->setEditText(text); }

bool SettingsWindow::selectItem(Choice choice, const QString& item) {
    QComboBox* box = choice == Choice::CalcMethod    ? cbCalcMethod
                     : choice == Choice::AsrJuristic ? cbAsrJuristicMethod
                                                     : cbHighLatsMethod;
    // The search goes by item data, the same value selectedItem returns, so an item that was read
    // and kept is found again whatever its caption.
    const int index =
        box->findData(item, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // An unknown item leaves the box as it was, and false tells the caller so.
    if (index < 0) {
        return false;
    }
    box->setCurrentIndex(index);
    return true;
}

void SettingsWindow::setRoundTimeZone(bool on) { cbRoundTZ->setChecked(on); }
void SettingsWindow::setSummerTime(bool on) { cbSummerTime->setChecked(on); }
void SettingsWindow::setZoneText(const QString& text) { ceZone->setEditText(text); }
void SettingsWindow::setRememberSettings(bool on) { cbRememberSettings->setChecked(on); }
void SettingsWindow::setShowInTray(bool on) { cbShowInTray->setChecked(on); }
bool SettingsWindow::showHijriDate() const { return hijriPage_->showHijriDate(); }
int SettingsWindow::hijriCorrection() const { return hijriPage_->hijriCorrection(); }
void SettingsWindow::setShowHijriDate(bool on) { hijriPage_->setShowHijriDate(on); }
void SettingsWindow::setHijriCorrection(int days) { hijriPage_->setHijriCorrection(days); }
Adjustments SettingsWindow::adjustments() const { return adjustments_->values(); }
void SettingsWindow::setAdjustments(const Adjustments& minutes) { adjustments_->setValues(minutes); }
QString SettingsWindow::elevationText() const { return eElevation->text(); }
bool SettingsWindow::elevationCorrection() const { return adjustments_->elevationCorrection(); }
void SettingsWindow::setElevationText(const QString& text) { eElevation->setText(text); }
void SettingsWindow::setElevationCorrection(bool on) { adjustments_->setElevationCorrection(on); }
bool SettingsWindow::showImsak() const {
    return adjustments_->showImsak();
}
int SettingsWindow::imsakMinutes() const {
    return adjustments_->imsakMinutes();
}
void SettingsWindow::setShowImsak(bool on) {
    adjustments_->setShowImsak(on);
}
void SettingsWindow::setImsakMinutes(int minutes) {
    adjustments_->setImsakMinutes(minutes);
}
DisplaySettings SettingsWindow::display() const {
    return languagePage_->display();
}
void SettingsWindow::setDisplay(const DisplaySettings& display) {
    languagePage_->setDisplay(display);
}

CongregationSettings SettingsWindow::congregation() const {
    return congregationPage_->values();
}
void SettingsWindow::setCongregation(const CongregationSettings& settings) {
    congregationPage_->setValues(settings);
}

void SettingsWindow::applyParameters() {
    // The former parameters go in and the result takes their place. QLocale() is the default
    // locale at this moment, so a changed default counts from the next edit.
    edited_ = applyCustomParameters(*this, edited_, QLocale());
}

// The handlers do not say which edit changed: each runs the same pass over the whole view.
void SettingsWindow::eDMChange() { applyParameters(); }
void SettingsWindow::eMMChange() { applyParameters(); }
void SettingsWindow::eIMChange() { applyParameters(); }
void SettingsWindow::eFAChange() { applyParameters(); }
void SettingsWindow::eMAChange() { applyParameters(); }
void SettingsWindow::eIAChange() { applyParameters(); }
void SettingsWindow::cbCalcMethodChange() { applyParameters(); }

void SettingsWindow::bMoreSettingsClick() {
    showInFront(options_);
}

}  // namespace orvanta
