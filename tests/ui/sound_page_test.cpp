#include "settings_window_fixture.h"
#include "support/program_windows.h"
#include "ui/settings/options_window.h"
#include "ui/tray/prayer_sound.h"
#include "ui/tray/sound_page.h"
#include "ui/tray/tray_texts.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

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
        p.lTrayOff,     p.cbSound,    p.eFajrFile,      p.eOtherFile,   p.bChooseFajr,
        p.bChooseOther, p.bChimeFajr, p.bChimeOther,    p.bPreviewFajr, p.bPreviewOther,
        p.tbVolume,     p.seRemind,   p.cbReminderTone, p.seSunrise,    p.seSuhur,
        p.seIftar,      p.cbJumuah,   p.lPreview};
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
    EXPECT_EQ(page().seSuhur->value(), 0);
    EXPECT_EQ(page().seIftar->value(), 0);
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
    EXPECT_EQ(menuTexts().mid(7),
              (QStringList{u"Today"_s, u"Show Orvanta"_s, u"Settings"_s, u"Month..."_s,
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
    chosen.suhurMinutes = 30;
    chosen.iftarMinutes = 10;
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

// Each file's row previews its own file, without choosing it again; the
// row's controls are named by the row.
TEST_F(SoundPageTest, EachRowPreviewsItsOwnFile) {
    SoundSettings s;
    s.soundOn = true;
    s.fajrFile = u"/nowhere/fajr.ogg"_s;
    s.otherFile = u"/nowhere/other.ogg"_s;
    page().setSettings(s);
    EXPECT_EQ(page().bPreviewFajr->accessibleName(), u"Fajr sound Preview"_s);
    EXPECT_EQ(page().bPreviewOther->accessibleName(), u"Other prayers Preview"_s);
    QStringList said;
    QObject::connect(&tray().sound(), &PrayerSound::previewProblem, &page(),
                     [&](const QString& message) { said << message; });
    for (const auto& [button, file] : {std::pair{page().bPreviewFajr, s.fajrFile},
                                       std::pair{page().bPreviewOther, s.otherFile}}) {
        SCOPED_TRACE(file.toStdString());
        said.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        tray().sound().stop();
        // The missing file first; then, without a sound server, the chime's
        // missing output.
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.first(),
                  ui_texts::soundFileUnreadable.arg(file, ui_texts::soundFileMissingReason));
    }
    EXPECT_EQ(page().settings(), s) << "a preview changes nothing";
    page().cbSound->click();
    EXPECT_FALSE(page().bPreviewFajr->isEnabled());
    EXPECT_FALSE(page().bPreviewOther->isEnabled());
}

// Where a sound file cannot be read, the message says why in words that fit
// it, and a path of any length stays a readable message.
TEST(PrayerSound, AFileThatIsNoRegularFileIsSaidSoAndALongPathIsShortened) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(u"pipe.wav"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString locked = dir.filePath(u"locked.wav"_s);
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    file.setPermissions({});
    const QString longPath = u"/nowhere/"_s + QString(10000, u'a') + u"/adhan.ogg"_s;
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {dir.path(), ui_texts::soundFileNotRegularReason},
        {u"/dev/zero"_s, ui_texts::soundFileNotRegularReason},
        {fifo, ui_texts::soundFileNotRegularReason},
        {dir.filePath(u"gone.wav"_s), ui_texts::soundFileMissingReason},
        {longPath, ui_texts::soundFileMissingReason},
    };
    PrayerSound sound;
    QStringList said;
    QObject::connect(&sound, &PrayerSound::problem, [&](const QString& m) { said << m; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.left(80).toStdString());
        said.clear();
        SoundCue cue;
        cue.file = c.path;
        sound.play(cue);
        sound.stop();
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.first(),
                  ui_texts::soundFileUnreadable.arg(PrayerSound::shownPath(c.path), c.reason));
    }
    if (::geteuid() != 0) { // root reads any file
        said.clear();
        SoundCue cue;
        cue.file = locked;
        sound.play(cue);
        sound.stop();
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.first(),
                  ui_texts::soundFileUnreadable.arg(locked, ui_texts::soundFileNoAccessReason));
    }

    // The middle goes; the start and the file's name stay.
    const QString shown = PrayerSound::shownPath(longPath);
    EXPECT_EQ(shown.size(), PrayerSound::shownPathLength);
    EXPECT_TRUE(shown.startsWith(u"/nowhere/aaa"_s));
    EXPECT_TRUE(shown.endsWith(u"aaa/adhan.ogg"_s));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_EQ(PrayerSound::shownPath(u"/music/adhan.ogg"_s), u"/music/adhan.ogg"_s);
    // Characters outside the basic plane are never cut in half.
    for (const int before : {0, 1}) {
        for (const int after : {0, 1}) {
            QString notes(before, u'x');
            for (int i = 0; i < 200; ++i) {
                notes += QString::fromUtf8("\xF0\x9F\x8E\xB5"); // U+1F3B5
            }
            notes += QString(after, u'x');
            const QString cut = PrayerSound::shownPath(notes);
            EXPECT_LE(cut.size(), PrayerSound::shownPathLength);
            EXPECT_TRUE(cut.isValidUtf16()) << before << after;
        }
    }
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
