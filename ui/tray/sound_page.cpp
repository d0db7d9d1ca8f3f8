#include "ui/tray/sound_page.h"

#include "report/day_values.h"
#include "ui/tray/prayer_sound.h"
#include "ui/tray/tray_texts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orvanta {
namespace {

template <typename W>
W* named(W* w, const char* objectName, const QString& accessibleName) {
    w->setObjectName(QLatin1String(objectName));
    w->setAccessibleName(accessibleName);
    return w;
}

QString caption(const QString& withColon) {
    QString c = withColon;
    if (c.endsWith(QLatin1Char(':'))) {
        c.chop(1);
    }
    return c;
}

constexpr std::array<Slot, SoundSettings::PrayerCount> prayerSlots{FajrSlot, DhuhrSlot, AsrSlot,
                                                                   MaghribSlot, IshaSlot};
constexpr const char* prayerBoxNames[] = {"cbSoundFajr", "cbSoundDhuhr", "cbSoundAsr",
                                          "cbSoundMaghrib", "cbSoundIsha"};

}  // namespace

SoundPage::SoundPage(PrayerSound& player, QWidget* parent) : QWidget(parent), player_(player) {
    setObjectName(QStringLiteral("tsSound"));
    auto* layout = new QVBoxLayout(this);

    lTrayOff = named(new QLabel(ui_texts::soundTrayOffNote), "lSoundTrayOff",
                     ui_texts::soundTrayOffNote);
    lTrayOff->setWordWrap(true);
    layout->addWidget(lTrayOff);

    cbSound = named(new QCheckBox(ui_texts::soundOnCaption), "cbSound", ui_texts::soundOnCaption);
    layout->addWidget(cbSound);

    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* prayers = new QHBoxLayout;
    for (std::size_t i = 0; i < cbPrayers.size(); ++i) {
        const QString name = slotName(prayerSlots[i]);
        cbPrayers[i] = named(new QCheckBox(name), prayerBoxNames[i], name);
        prayers->addWidget(cbPrayers[i]);
    }
    prayers->addStretch();
    form->addRow(ui_texts::soundPrayersCaption, prayers);

    const auto fileRow = [&](const QString& label, const char* edit, const char* choose,
                             const char* chime, QLineEdit*& e, QPushButton*& c, QPushButton*& u) {
        e = named(new QLineEdit, edit, caption(label));
        e->setReadOnly(true);
        e->setPlaceholderText(ui_texts::soundChimeCaption);
        c = named(new QPushButton(ui_texts::soundChooseCaption), choose,
                  caption(label) + QLatin1Char(' ') + ui_texts::soundChooseCaption);
        u = named(new QPushButton(ui_texts::soundUseChimeCaption), chime,
                  caption(label) + QLatin1Char(' ') + ui_texts::soundUseChimeCaption);
        auto* row = new QHBoxLayout;
        row->addWidget(e, 1);
        row->addWidget(c);
        row->addWidget(u);
        form->addRow(label, row);
    };
    fileRow(ui_texts::soundFajrFileCaption, "eSoundFajrFile", "bSoundChooseFajr",
            "bSoundChimeFajr", eFajrFile, bChooseFajr, bChimeFajr);
    fileRow(ui_texts::soundOtherFileCaption, "eSoundOtherFile", "bSoundChooseOther",
            "bSoundChimeOther", eOtherFile, bChooseOther, bChimeOther);

    tbVolume = named(new QSlider(Qt::Horizontal), "tbSoundVolume",
                     caption(ui_texts::soundVolumeCaption));
    tbVolume->setRange(0, SoundSettings::maxVolume);
    bPreview = named(new QPushButton(ui_texts::soundPreviewCaption), "bSoundPreview",
                     ui_texts::soundPreviewCaption);
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(tbVolume, 1);
    volumeRow->addWidget(bPreview);
    form->addRow(ui_texts::soundVolumeCaption, volumeRow);

    seRemind = named(new QSpinBox, "seSoundRemind", caption(ui_texts::soundRemindCaption));
    seRemind->setRange(0, SoundSettings::maxRemindMinutes);
    form->addRow(ui_texts::soundRemindCaption, seRemind);
    cbReminderTone = named(new QCheckBox(ui_texts::soundReminderToneCaption), "cbSoundReminderTone",
                           ui_texts::soundReminderToneCaption);
    form->addRow(QString(), cbReminderTone);
    seSunrise = named(new QSpinBox, "seSoundSunrise", caption(ui_texts::soundSunriseCaption));
    seSunrise->setRange(0, SoundSettings::maxRemindMinutes);
    form->addRow(ui_texts::soundSunriseCaption, seSunrise);
    cbJumuah = named(new QCheckBox(ui_texts::soundJumuahCaption), "cbSoundJumuah",
                     ui_texts::soundJumuahCaption);
    layout->addWidget(cbJumuah);

    lPreview = named(new QLabel, "lSoundPreview", ui_texts::soundPreviewCaption);
    lPreview->setWordWrap(true);
    lPreview->setTextFormat(Qt::PlainText);
    layout->addWidget(lPreview);
    layout->addStretch();

    setSettings(SoundSettings());

    for (QCheckBox* box : cbPrayers) {
        connect(box, &QCheckBox::toggled, this, &SoundPage::changed);
    }
    for (QCheckBox* box : {cbSound, cbReminderTone, cbJumuah}) {
        connect(box, &QCheckBox::toggled, this, &SoundPage::changed);
    }
    connect(tbVolume, &QSlider::valueChanged, this, &SoundPage::changed);
    connect(seRemind, &QSpinBox::valueChanged, this, &SoundPage::changed);
    connect(seSunrise, &QSpinBox::valueChanged, this, &SoundPage::changed);
    connect(bChooseFajr, &QPushButton::clicked, this, [this] { browse(FajrFile); });
    connect(bChooseOther, &QPushButton::clicked, this, [this] { browse(OtherFile); });
    connect(bChimeFajr, &QPushButton::clicked, this, [this] { chooseFile(FajrFile, QString()); });
    connect(bChimeOther, &QPushButton::clicked, this, [this] { chooseFile(OtherFile, QString()); });
    connect(bPreview, &QPushButton::clicked, this,
            [this] { player_.preview(eOtherFile->text(), tbVolume->value()); });
    connect(&player_, &PrayerSound::previewProblem, lPreview, &QLabel::setText);
}

SoundSettings SoundPage::settings() const {
    SoundSettings s;
    s.soundOn = cbSound->isChecked();
    for (std::size_t i = 0; i < cbPrayers.size(); ++i) {
        s.prayerOn[i] = cbPrayers[i]->isChecked();
    }
    s.fajrFile = eFajrFile->text();
    s.otherFile = eOtherFile->text();
    s.volume = tbVolume->value();
    s.remindMinutes = seRemind->value();
    s.reminderTone = cbReminderTone->isChecked();
    s.sunriseMinutes = seSunrise->value();
    s.jumuah = cbJumuah->isChecked();
    return s;
}

void SoundPage::setSettings(const SoundSettings& s) {
    loading_ = true;
    cbSound->setChecked(s.soundOn);
    for (std::size_t i = 0; i < cbPrayers.size(); ++i) {
        cbPrayers[i]->setChecked(s.prayerOn[i]);
    }
    eFajrFile->setText(s.fajrFile);
    eOtherFile->setText(s.otherFile);
    // The box shows the end of a long path; the whole of it on hovering.
    eFajrFile->setToolTip(s.fajrFile);
    eOtherFile->setToolTip(s.otherFile);
    tbVolume->setValue(s.volume);
    seRemind->setValue(s.remindMinutes);
    cbReminderTone->setChecked(s.reminderTone);
    seSunrise->setValue(s.sunriseMinutes);
    cbJumuah->setChecked(s.jumuah);
    loading_ = false;
    changed();
}

void SoundPage::setTrayOn(bool on) {
    lTrayOff->setVisible(!on);
}

void SoundPage::browse(Which which) {
    const QString current = (which == FajrFile ? eFajrFile : eOtherFile)->text();
    const QString file = QFileDialog::getOpenFileName(
        this, ui_texts::soundChooseTitle, current.isEmpty() ? QString() : QFileInfo(current).path(),
        ui_texts::soundFileFilter);
    if (!file.isEmpty()) {
        chooseFile(which, file);
    }
}

void SoundPage::chooseFile(Which which, const QString& file) {
    (which == FajrFile ? eFajrFile : eOtherFile)->setText(file);
    (which == FajrFile ? eFajrFile : eOtherFile)->setToolTip(file);
    lPreview->setText(ui_texts::soundPreviewPlaying.arg(
        file.isEmpty() ? ui_texts::soundChimeCaption : QFileInfo(file).fileName()));
    player_.preview(file, tbVolume->value());
    changed();
}

void SoundPage::changed() {
    enableControls();
    if (!loading_) {
        emit settingsChanged(settings());
    }
}

void SoundPage::enableControls() {
    const bool on = cbSound->isChecked();
    for (QCheckBox* box : cbPrayers) {
        box->setEnabled(on);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{eFajrFile, eOtherFile, bChooseFajr,
                                                      bChooseOther, bChimeFajr, bChimeOther,
                                                      tbVolume, bPreview, cbReminderTone}) {
        w->setEnabled(on);
    }
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_sound_page.cpp"
