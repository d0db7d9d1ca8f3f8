/*
 * Lays out the sound options as widgets and turns them into a SoundSettings value and back, with
 * the widgets themselves as the only copy of the values. An edit runs through changed(), which
 * updates what is enabled and emits the whole value read afresh by settings(). setSettings() goes
 * the other way and holds those emissions back until every control is filled. A chosen or
 * previewed file goes to the shared player, whose signals come back to the line at the bottom,
 * with two flags deciding whether that line may be written or cleared.
 */
#include "ui/tray/sound_page.h"

#include "report/day_values.h"
#include "ui/retranslate.h"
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

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename W>
W* named(W* w, const char* objectName, const QString& accessibleName) {
    w->setObjectName(QLatin1String(objectName));
    w->setAccessibleName(accessibleName);
    return w;
}

// Drops a single colon at the end, so "Volume:" becomes "Volume"; text without one comes back
// unchanged.
QString caption(const QString& withColon) {
    QString c = withColon;
    if (c.endsWith(QLatin1Char(':'))) {
        c.chop(1);
    }
    return c;
}

// Index i means the same prayer here, in prayerBoxNames, in cbPrayers and in
// SoundSettings::prayerOn, so a change of order or number has to be made in all of them together.
constexpr std::array<Slot, SoundSettings::PrayerCount> prayerSlots{FajrSlot, DhuhrSlot, AsrSlot,
                                                                   MaghribSlot, IshaSlot};
constexpr const char* prayerBoxNames[] = {"cbSoundFajr", "cbSoundDhuhr", "cbSoundAsr",
                                          "cbSoundMaghrib", "cbSoundIsha"};

}  // namespace

// The player is kept by reference and must outlive the page. Widgets are created without a parent
// and get this page as theirs when their layout is attached to it, which also settles who deletes
// them.
SoundPage::SoundPage(PrayerSound& player, QWidget* parent) : QWidget(parent), player_(player) {
    setObjectName(QStringLiteral("tsSound"));
    auto* layout = new QVBoxLayout(this);

    lTrayOff = named(withText(new QLabel, ui_texts::soundTrayOffNote), "lSoundTrayOff",
                     ui_texts::soundTrayOffNote);
    lTrayOff->setWordWrap(true);
    layout->addWidget(lTrayOff);

    cbSound = named(withText(new QCheckBox, ui_texts::soundOnCaption), "cbSound",
                    ui_texts::soundOnCaption);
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
    addRow(form, ui_texts::soundPrayersCaption, prayers);

    // Filled by position with four strings of one type, so two names in the wrong order would
    // still compile.
    struct FileRow {
        const char* edit;
        const char* choose;
        const char* chime;
        const char* preview;
    };
    // The last four parameters are references to the member pointers, which are filled in here;
    // both rows must be built before setSettings() and the connects use them.
    const auto fileRow = [&](const TrText& label, FileRow names, QLineEdit*& e, QPushButton*& c,
                             QPushButton*& u, QPushButton*& p) {
        e = named(new QLineEdit, names.edit, caption(label));
        // A path can enter only through chooseFile() or setSettings(), which keep the tool tip in
        // step with it.
        e->setReadOnly(true);
        // A placeholder is not part of text(), so a row set to the chime shows its caption while
        // settings() still reads an empty path.
        retranslate(e, [w = e] { w->setPlaceholderText(ui_texts::soundChimeCaption); });
        const auto button = [&](const TrText& text, const char* name) {
            // Both rows have buttons with the same text; the row's label in front makes their
            // accessible names differ.
            return named(withText(new QPushButton, text), name,
                         caption(label) + QLatin1Char(' ') + text);
        };
        c = button(ui_texts::soundChooseCaption, names.choose);
        u = button(ui_texts::soundUseChimeCaption, names.chime);
        p = button(ui_texts::soundPreviewCaption, names.preview);
        auto* row = new QHBoxLayout;
        row->addWidget(e, 1);
        row->addWidget(c);
        row->addWidget(u);
        row->addWidget(p);
        addRow(form, label, row);
    };
    fileRow(ui_texts::soundFajrFileCaption,
            {"eSoundFajrFile", "bSoundChooseFajr", "bSoundChimeFajr", "bSoundPreviewFajr"},
            eFajrFile, bChooseFajr, bChimeFajr, bPreviewFajr);
    fileRow(ui_texts::soundOtherFileCaption,
            {"eSoundOtherFile", "bSoundChooseOther", "bSoundChimeOther", "bSoundPreviewOther"},
            eOtherFile, bChooseOther, bChimeOther, bPreviewOther);

    tbVolume = named(new QSlider(Qt::Horizontal), "tbSoundVolume",
                     caption(ui_texts::soundVolumeCaption));
    // The range also guards loading: setValue() pulls a number outside it to the nearest end, and
    // settings() then returns that end. The spin boxes below work the same way.
    tbVolume->setRange(0, SoundSettings::maxVolume);
    addRow(form, ui_texts::soundVolumeCaption, tbVolume);

    seRemind = named(new QSpinBox, "seSoundRemind", caption(ui_texts::soundRemindCaption));
    seRemind->setRange(0, SoundSettings::maxRemindMinutes);
    addRow(form, ui_texts::soundRemindCaption, seRemind);
    cbReminderTone = named(withText(new QCheckBox, ui_texts::soundReminderToneCaption),
                           "cbSoundReminderTone", ui_texts::soundReminderToneCaption);
    // The empty label puts the box in the field column, in line with the controls above and below.
    form->addRow(QString(), cbReminderTone);
    seSunrise = named(new QSpinBox, "seSoundSunrise", caption(ui_texts::soundSunriseCaption));
    seSunrise->setRange(0, SoundSettings::maxRemindMinutes);
    addRow(form, ui_texts::soundSunriseCaption, seSunrise);
    seSuhur = named(new QSpinBox, "seSoundSuhur", caption(ui_texts::soundSuhurCaption));
    seSuhur->setRange(0, SoundSettings::maxRemindMinutes);
    addRow(form, ui_texts::soundSuhurCaption, seSuhur);
    seIftar = named(new QSpinBox, "seSoundIftar", caption(ui_texts::soundIftarCaption));
    seIftar->setRange(0, SoundSettings::maxRemindMinutes);
    addRow(form, ui_texts::soundIftarCaption, seIftar);
    cbJumuah = named(withText(new QCheckBox, ui_texts::soundJumuahCaption), "cbSoundJumuah",
                     ui_texts::soundJumuahCaption);
    layout->addWidget(cbJumuah);

    lPreview = named(new QLabel, "lSoundPreview", ui_texts::soundPreviewCaption);
    lPreview->setWordWrap(true);
    // File names and the player's messages are shown literally; by default a label would render
    // text that looks like HTML.
    lPreview->setTextFormat(Qt::PlainText);
    layout->addWidget(lPreview);
    layout->addStretch();

    // Comes after every widget exists, since it touches nearly all of them, and before the
    // connects, so the defaults are set without a signal handler running for each.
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
    connect(seSuhur, &QSpinBox::valueChanged, this, &SoundPage::changed);
    connect(seIftar, &QSpinBox::valueChanged, this, &SoundPage::changed);
    connect(bChooseFajr, &QPushButton::clicked, this, [this] { browse(FajrFile); });
    connect(bChooseOther, &QPushButton::clicked, this, [this] { browse(OtherFile); });
    connect(bChimeFajr, &QPushButton::clicked, this, [this] { chooseFile(FajrFile, QString()); });
    connect(bChimeOther, &QPushButton::clicked, this, [this] { chooseFile(OtherFile, QString()); });
    connect(bPreviewFajr, &QPushButton::clicked, this, [this] { preview(FajrFile); });
    connect(bPreviewOther, &QPushButton::clicked, this, [this] { preview(OtherFile); });
    // Can arrive while preview() is still inside its call to the player, which is why
    // previewFailed_ is recorded. Clearing playingShown_ keeps a later end of playing from wiping
    // the message.
    connect(&player_, &PrayerSound::previewProblem, this, [this](const QString& message) {
        lPreview->setText(message);
        playingShown_ = false;
        previewFailed_ = true;
    });
    // Only the end of playing matters here, and only if the line says "Playing"; an error message
    // stays. The start needs nothing, as preview() writes the line itself.
    connect(&player_, &PrayerSound::playingChanged, this, [this](bool playing) {
        if (!playing && playingShown_) {
            playingShown_ = false;
            lPreview->clear();
        }
    });
}

// Disabled controls are read like the others, so choices survive switching the sound off and on
// again.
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
    s.suhurMinutes = seSuhur->value();
    s.iftarMinutes = seIftar->value();
    return s;
}

void SoundPage::setSettings(const SoundSettings& s) {
    // Each setter below may fire changed(); without the flag, listeners would receive mixtures of
    // old and new values.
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
    seSuhur->setValue(s.suhurMinutes);
    seIftar->setValue(s.iftarMinutes);
    // Must be cleared before the call to changed(), or the single closing emission would be
    // suppressed too.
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
    // A cancelled dialog returns an empty string, which chooseFile() would take as a request for
    // the chime.
    if (!file.isEmpty()) {
        chooseFile(which, file);
    }
}

// The path is kept and announced even if the preview reports a problem. changed() is called by
// hand because the file boxes are not connected to it.
void SoundPage::chooseFile(Which which, const QString& file) {
    (which == FajrFile ? eFajrFile : eOtherFile)->setText(file);
    (which == FajrFile ? eFajrFile : eOtherFile)->setToolTip(file);
    preview(which);
    changed();
}

void SoundPage::preview(Which which) {
    const QString file = (which == FajrFile ? eFajrFile : eOtherFile)->text();
    lPreview->clear();
    // Both flags are reset before the player is called, since its signals may arrive during that
    // call; a reset afterwards would lose a reported problem.
    playingShown_ = false;
    previewFailed_ = false;
    player_.preview(file, tbVolume->value());
    // A problem found at once (a missing file, no output) stays in the line.
    if (!previewFailed_ && player_.isPlaying()) {
        // Only the last part of the path is shown: "/music/a.mp3" gives "a.mp3".
        lPreview->setText(ui_texts::soundPreviewPlaying.arg(
            file.isEmpty() ? ui_texts::soundChimeCaption : QFileInfo(file).fileName()));
        playingShown_ = true;
    }
}

void SoundPage::changed() {
    // Runs during loading as well. It changes no values, so it cannot set off changed() again.
    enableControls();
    if (!loading_) {
        emit settingsChanged(settings());
    }
}

// The minute boxes and Jumu'ah are left out, so they stay editable with the sound off, as does
// cbSound, which has to switch it back on.
void SoundPage::enableControls() {
    const bool on = cbSound->isChecked();
    for (QCheckBox* box : cbPrayers) {
        box->setEnabled(on);
    }
    // The element type is spelled out because the pointers are of different widget classes and a
    // plain braced list could not deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{
             eFajrFile, eOtherFile, bChooseFajr, bChooseOther, bChimeFajr, bChimeOther,
             bPreviewFajr, bPreviewOther, tbVolume, cbReminderTone}) {
        w->setEnabled(on);
    }
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_sound_page.cpp"
