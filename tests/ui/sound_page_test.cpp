#include "settings_window_fixture.h"
#include "ui/settings/options_window.h"
#include "ui/tray/prayer_sound.h"
#include "ui/tray/sound_page.h"
#include "support/program_windows.h"

#include <QAction>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

// The "Sound" page of More Settings: where it is, what it says while the
// tray is off, the tray menu's Stop, and what "Remember Settings" keeps.
namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

class SoundPageTest : public PrivateSettingsTest {
protected:
    SoundPage& page() { return soundPage(); }
    QStringList menuTexts() {
        QStringList items;
        for (const QAction* a : tray().menu()->actions()) {
            items << (a->isSeparator() ? u"-"_s : a->text());
        }
        return items;
    }
};

TEST_F(SoundPageTest, APageOfMoreSettingsAllOffUntilTicked) {
    QTabWidget* tabs = s().optionsWindow().pcOptions;
    const int index = tabs->indexOf(&page());
    ASSERT_GE(index, 0);
    EXPECT_EQ(tabs->tabText(index), u"Sound"_s);
    EXPECT_EQ(page().accessibleName(), u"Sound"_s);
    const SoundPage& p = page();
    std::vector<const QWidget*> controls{
        p.lTrayOff,    p.cbSound,   p.eFajrFile, p.eOtherFile,     p.bChooseFajr,
        p.bChooseOther, p.bChimeFajr, p.bChimeOther, p.bPreview,    p.tbVolume,
        p.seRemind,    p.cbReminderTone, p.seSunrise, p.cbJumuah,   p.lPreview};
    controls.insert(controls.end(), p.cbPrayers.begin(), p.cbPrayers.end());
    for (const QWidget* w : controls) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_FALSE(w->objectName().isEmpty());
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    // At the start nothing sounds or reminds (only Friday's name is on), and
    // the menu is as it was.
    EXPECT_EQ(page().settings(), SoundSettings());
    EXPECT_TRUE(page().cbJumuah->isChecked());
    EXPECT_FALSE(page().cbSound->isChecked());
    EXPECT_EQ(page().seRemind->value(), 0);
    EXPECT_EQ(page().seSunrise->value(), 0);
    EXPECT_FALSE(page().tbVolume->isEnabled());
    EXPECT_FALSE(menuTexts().contains(u"Stop"_s));

    // "Show in Tray" off: the page says that nothing here acts.
    s().optionsWindow().show();
    tabs->setCurrentWidget(&page());
    EXPECT_TRUE(page().lTrayOff->isVisible());
    EXPECT_EQ(page().lTrayOff->text(),
              u"These settings act only while \"Show in Tray\" is ticked in the settings window."_s);
    QTest::mouseClick(s().cbShowInTray, Qt::LeftButton);
    EXPECT_FALSE(page().lTrayOff->isVisible());
    QTest::mouseClick(s().cbShowInTray, Qt::LeftButton);
    EXPECT_TRUE(page().lTrayOff->isVisible());

    // Ticked, the tray menu gains "Stop", disabled until something plays.
    page().cbSound->click();
    EXPECT_TRUE(page().tbVolume->isEnabled());
    EXPECT_EQ(menuTexts().mid(7), (QStringList{u"Show Orvanta"_s, u"Settings"_s,
                                               u"Notifications"_s, u"Stop"_s, u"-"_s, u"Quit"_s}));
    EXPECT_FALSE(tray().stopAction()->isEnabled());
    EXPECT_TRUE(tray().watch().soundSettings().soundOn) << "the tray has the page's values";
    page().cbSound->click();
    EXPECT_FALSE(menuTexts().contains(u"Stop"_s));
}

TEST_F(SoundPageTest, RememberSettingsKeepsThemAndOnlyThen) {
    SoundSettings chosen;
    chosen.soundOn = true;
    chosen.prayerOn[SoundSettings::Isha] = false;
    chosen.fajrFile = u"/music/fajr adhan.ogg"_s;
    chosen.otherFile = u"/music/adhan.mp3"_s;
    chosen.volume = 35;
    chosen.remindMinutes = 15;
    chosen.reminderTone = false;
    chosen.sunriseMinutes = 20;
    chosen.jumuah = false;
    page().setSettings(chosen);
    QTest::mouseClick(s().cbRememberSettings, Qt::LeftButton);
    restart();
    EXPECT_EQ(page().settings(), chosen);
    EXPECT_EQ(tray().watch().soundSettings(), chosen);
    EXPECT_EQ(page().eFajrFile->text(), u"/music/fajr adhan.ogg"_s);

    // Out-of-range numbers in the file keep their start values.
    endProgram();
    {
        QSettings store = userSettings();
        store.setValue(u"settings/remindMinutes"_s, u"600"_s);
        store.setValue(u"settings/soundVolume"_s, u"loud"_s);
    }
    startProgram();
    EXPECT_EQ(page().seRemind->value(), 0);
    EXPECT_EQ(page().tbVolume->value(), SoundSettings().volume);
    EXPECT_EQ(page().eOtherFile->text(), u"/music/adhan.mp3"_s);

    QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
    QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    QTest::mouseClick(s().cbRememberSettings, Qt::LeftButton);
    restart();
    EXPECT_EQ(page().settings(), SoundSettings());
}

// The built-in chime is ours: a falling triad that starts and ends in
// silence, loud enough to hear and never clipped; the reminder's tone is a
// short single note.
TEST(BuiltInChime, IsAShortCleanSound) {
    const auto check = [](const QByteArray& pcm, double minSeconds, double maxSeconds) {
        const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
        const qsizetype count = pcm.size() / 2;
        const double seconds = static_cast<double>(count) / PrayerSound::sampleRate;
        EXPECT_GE(seconds, minSeconds);
        EXPECT_LE(seconds, maxSeconds);
        int peak = 0;
        for (qsizetype i = 0; i < count; ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        EXPECT_GT(peak, 32767 / 3) << "heard";
        EXPECT_LT(peak, 32767) << "not clipped";
        EXPECT_LT(std::abs(samples[0]), 400) << "no click at the start";
        EXPECT_EQ(samples[count - 1], 0) << "no click at the end";
    };
    check(PrayerSound::synthesise(false), 2.0, 4.0);
    check(PrayerSound::synthesise(true), 0.3, 1.0);
    EXPECT_EQ(PrayerSound::synthesise(false), PrayerSound::synthesise(false));
}

}  // namespace
}  // namespace orvanta::testing
