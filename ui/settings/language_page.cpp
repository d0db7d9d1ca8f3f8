/*
 * Offers the choice of language, digits and clock, and puts a choice into effect at once. The
 * three combo boxes are the only state: display() reads them into a DisplaySettings, setDisplay()
 * writes one into them, and both a user's choice and setDisplay() end in apply(), which passes the
 * result of display() to applyDisplay() and then signals.
 */
#include "ui/settings/language_page.h"

#include "i18n/language.h"
#include "ui/language.h"
#include "ui/retranslate.h"
#include "ui/ui_texts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvanta {

LanguagePage::LanguagePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("languagePage"));
    cbLanguage = new QComboBox(this);
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    cbLanguage->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Each language by its own name, whatever the language of the moment,
    // so that a reader finds theirs; "System" alone is translated.
    cbLanguage->addItem(QString(), QString());
    for (const Language& l : languages()) {
        cbLanguage->addItem(l.nativeName, l.code);
    }
    lLanguage = new QLabel(this);
    lLanguage->setBuddy(cbLanguage);
    // Items in the order of Digits and Clock, so that the index is the value.
    cbDigits = new QComboBox(this);
    cbDigits->setObjectName(QStringLiteral("cbDigits"));
    cbDigits->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The blank entries must exist before the retranslate callback below runs, because setItemText
    // ignores an index that has no item.
    cbDigits->addItems({QString(), QString()});
    lDigits = new QLabel(this);
    lDigits->setBuddy(cbDigits);
    cbClock = new QComboBox(this);
    cbClock->setObjectName(QStringLiteral("cbClock"));
    cbClock->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbClock->addItems({QString(), QString()});
    lClock = new QLabel(this);
    lClock->setBuddy(cbClock);
    auto* hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("lLanguageHint"));
    hint->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(lLanguage, cbLanguage);
    form->addRow(lDigits, cbDigits);
    form->addRow(lClock, cbClock);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addStretch();

    // Texts are replaced in place by index, which leaves the selection and the language codes
    // stored as item data alone, so currentIndexChanged stays silent.
    retranslate(this, [this, hint] {
        cbLanguage->setItemText(0, ui_texts::languageSystem);
        lLanguage->setText(ui_texts::languageCaption);
        hint->setText(ui_texts::languageHint);
        cbLanguage->setAccessibleName(ui_texts::languagePageCaption);
        cbLanguage->setAccessibleDescription(ui_texts::languageHint);
        cbDigits->setItemText(0, ui_texts::digitsOwn);
        cbDigits->setItemText(1, ui_texts::digitsLatin);
        lDigits->setText(ui_texts::digitsCaption);
        cbDigits->setAccessibleName(ui_texts::digitsName);
        cbClock->setItemText(0, ui_texts::clock24);
        cbClock->setItemText(1, ui_texts::clock12);
        lClock->setText(ui_texts::clockCaption);
        cbClock->setAccessibleName(ui_texts::clockName);
    });
    // Connected after the items are in: the first item added to an empty combo box moves its index
    // from -1 to 0, which would otherwise call apply() during construction.
    for (QComboBox* box : {cbLanguage, cbDigits, cbClock}) {
        connect(box, &QComboBox::currentIndexChanged, this, &LanguagePage::apply);
    }
}

DisplaySettings LanguagePage::display() const {
    // Every index but 1, even the -1 of an empty selection, reads as Own digits and the 24-hour
    // clock.
    return {cbLanguage->currentData().toString(),
            cbDigits->currentIndex() == 1 ? Digits::Latin : Digits::Own,
            cbClock->currentIndex() == 1 ? Clock::Hours12 : Clock::Hours24};
}

void LanguagePage::setDisplay(const DisplaySettings& display) {
    {
        // Without the blockers, each changed box would call apply() with the others still at their
        // old values. They end with this block, so a call gives one displayChanged, even when
        // nothing differs.
        const QSignalBlocker quietLanguage(cbLanguage);
        const QSignalBlocker quietDigits(cbDigits);
        const QSignalBlocker quietClock(cbClock);
        const int language = cbLanguage->findData(display.language);
        // A code not in the list gives -1 and selects item 0; display() then returns that item's
        // code, not the one passed in.
        cbLanguage->setCurrentIndex(language < 0 ? 0 : language);
        cbDigits->setCurrentIndex(display.digits == Digits::Latin ? 1 : 0);
        cbClock->setCurrentIndex(display.clock == Clock::Hours12 ? 1 : 0);
    }
    apply();
}

void LanguagePage::apply() {
    applyDisplay(display());
    emit displayChanged();
}

} // namespace orvanta

#include "moc_language_page.cpp"
