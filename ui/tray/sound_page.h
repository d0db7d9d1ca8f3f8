#pragma once

#include "settings/sound_settings.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

namespace orvanta {

class PrayerSound;

// "Sound" in the More Settings window: the sound at prayer times (on/off per
// prayer, a file for Fajr and one for the others, the volume), the reminders
// and Jumu'ah. Each change goes out as settingsChanged; a file chosen is
// played for a second, so that a file the player cannot play shows at once,
// and each file's row has "Preview" to hear it again. The line under the
// page says what plays while it plays, or what went wrong.
// While "Show in Tray" is off the page says that nothing here acts.
class SoundPage : public QWidget {
    Q_OBJECT
public:
    enum Which { FajrFile, OtherFile };

    SoundPage(PrayerSound& player, QWidget* parent = nullptr);

    SoundSettings settings() const;
    // Puts the values in as the controls would, then tells settingsChanged once.
    void setSettings(const SoundSettings& s);
    // The file box's choice (empty: the chime), previewed as when chosen
    // through the file dialog.
    void chooseFile(Which which, const QString& file);
    // Plays the row's file (or the chime) for a second at the volume set.
    void preview(Which which);

public slots:
    // "Show in Tray": the note shows while it is off.
    void setTrayOn(bool on);

signals:
    void settingsChanged(const SoundSettings& s);

public:
    QLabel* lTrayOff;
    QCheckBox* cbSound;
    std::array<QCheckBox*, SoundSettings::PrayerCount> cbPrayers{};
    QLineEdit* eFajrFile;
    QLineEdit* eOtherFile;
    QPushButton* bChooseFajr;
    QPushButton* bChooseOther;
    QPushButton* bChimeFajr;
    QPushButton* bChimeOther;
    QPushButton* bPreviewFajr;
    QPushButton* bPreviewOther;
    QSlider* tbVolume;
    QSpinBox* seRemind;
    QCheckBox* cbReminderTone;
    QSpinBox* seSunrise;
    QSpinBox* seSuhur;
    QSpinBox* seIftar;
    QCheckBox* cbJumuah;
    // What the latest preview said.
    QLabel* lPreview;

private:
    void browse(Which which);
    void changed();
    void enableControls();

    PrayerSound& player_;
    bool loading_ = false;
    // lPreview says "Playing ..." (cleared when the sound ends).
    bool playingShown_ = false;
    // The preview under way has reported a problem.
    bool previewFailed_ = false;
};

}  // namespace orvanta
