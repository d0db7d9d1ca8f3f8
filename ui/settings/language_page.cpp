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
    auto* hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("lLanguageHint"));
    hint->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(lLanguage, cbLanguage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addStretch();

    retranslate(this, [this, hint] {
        cbLanguage->setItemText(0, ui_texts::languageSystem);
        lLanguage->setText(ui_texts::languageCaption);
        hint->setText(ui_texts::languageHint);
        cbLanguage->setAccessibleName(ui_texts::languagePageCaption);
        cbLanguage->setAccessibleDescription(ui_texts::languageHint);
    });
    connect(cbLanguage, &QComboBox::currentIndexChanged, this, &LanguagePage::apply);
}

DisplaySettings LanguagePage::display() const {
    return {cbLanguage->currentData().toString()};
}

void LanguagePage::setDisplay(const DisplaySettings& display) {
    {
        const QSignalBlocker quiet(cbLanguage);
        const int language = cbLanguage->findData(display.language);
        cbLanguage->setCurrentIndex(language < 0 ? 0 : language);
    }
    apply();
}

void LanguagePage::apply() {
    applyDisplay(display());
    emit displayChanged();
}

} // namespace orvanta

#include "moc_language_page.cpp"
