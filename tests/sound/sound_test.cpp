#include "sound/pulse_server.h"
#include "sound/sound_fixture.h"
#include "support/program_windows.h"
#include "ui/tray/prayer_sound.h"
#include "ui/tray/sound_page.h"
#include "ui/tray/tray_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <iostream>

// The sound at prayer times as a user hears it: the program plays into the
// private server's null sink, parec records the sink's monitor, and the
// recording's level says when there was sound.
namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

// Kuwait with the start settings, 31 July 2022: Asr 15:29, Maghrib 18:40,
// Isha 20:06.
QDateTime kuwaitTime(int hour, int minute) {
    return QDateTime(QDate(2022, 7, 31), QTime(hour, minute), Qt::UTC).addSecs(-3 * 3600);
}

struct Sent {
    QString summary;
    QString body;
};

struct RecordingNotifier : Notifier {
    std::vector<Sent> sent;
    void notify(const QString& summary, const QString& body) override {
        sent.push_back({summary, body});
    }
    bool said(const QString& summary) const {
        return std::any_of(sent.begin(), sent.end(),
                           [&](const Sent& s) { return s.summary == summary; });
    }
    std::vector<QString> problems() const {
        std::vector<QString> p;
        for (const Sent& s : sent) {
            if (s.summary == ui_texts::soundProblemSummary) {
                p.push_back(s.body);
            }
        }
        return p;
    }
};

// Sound is anything above the null sink's digital silence and its rounding.
constexpr double soundLevel = 0.01;

class SoundTest : public WindowsTest {
protected:
    void SetUp() override {
        if (needsServer() && withoutServer) {
            GTEST_SKIP() << "this process runs without a sound server";
        }
        if (!needsServer() && !withoutServer) {
            GTEST_SKIP() << "runs in a process of its own, without a sound server (as ctest runs it)";
        }
        if (needsServer() && !pulseMissing.isEmpty()) {
            GTEST_SKIP() << pulseMissing.toStdString();
        }
        ASSERT_TRUE(dir_.isValid());
        WindowsTest::SetUp();
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
        since_.start();
        tray().setTrayAvailable([] { return true; });
        tray().setNotifier(&notifier);
    }
    virtual bool needsServer() const { return true; }

    // A clock that runs from `start`; returns when (on the test's own
    // steady clock) it shows `at`.
    qint64 runClockFrom(const QDateTime& start, const QDateTime& at) {
        const qint64 from = since_.elapsed();
        tray().setClock([start, from, this] { return start.addMSecs(since_.elapsed() - from); });
        return from + start.msecsTo(at);
    }

    void showInTray() {
        settingsWindow()->cbShowInTray->click();
        ASSERT_TRUE(tray().isOn());
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // A tone of the test's own, made with sox.
    QString makeTone(double seconds) {
        const QString file = path(u"tone.wav"_s);
        const int rc = QProcess::execute(u"sox"_s, {u"-n"_s, u"-r"_s, u"44100"_s, u"-c"_s, u"2"_s,
                                                    file, u"synth"_s, QString::number(seconds),
                                                    u"sine"_s, u"440"_s, u"vol"_s, u"0.5"_s});
        EXPECT_EQ(rc, 0) << "sox";
        return file;
    }

    // Starts recording; the steady time of the recording's first sample.
    qint64 startRecording() {
        recorder_ = std::make_unique<SinkRecorder>(path(u"sink.raw"_s));
        EXPECT_TRUE(recorder_->start());
        QFileInfo raw(path(u"sink.raw"_s));
        EXPECT_TRUE(waitFor([&] {
            raw.refresh();
            return raw.size() > 0;
        }));
        raw.refresh();
        // The monitor runs on silence too: what it has written is how long ago
        // it began.
        return since_.elapsed() - raw.size() / 2 * 1000 / SinkRecorder::rate;
    }

    // The levels of the windows that hold [from, to) of the steady clock.
    struct Recording {
        qint64 start = 0;
        std::vector<double> levels;
        double loudest(qint64 from, qint64 to) const {
            double most = 0.0;
            for (std::size_t i = index(from); i < std::min(index(to), levels.size()); ++i) {
                most = std::max(most, levels[i]);
            }
            return most;
        }
        // The first window above the sound level from `from` on, as steady
        // time; -1 when none.
        qint64 firstSound(qint64 from) const {
            for (std::size_t i = index(from); i < levels.size(); ++i) {
                if (levels[i] > soundLevel) {
                    return start + static_cast<qint64>(i) * SinkRecorder::windowMs;
                }
            }
            return -1;
        }
        std::size_t index(qint64 t) const {
            return static_cast<std::size_t>(std::max<qint64>(0, t - start) / SinkRecorder::windowMs);
        }
        qint64 end() const {
            return start + static_cast<qint64>(levels.size()) * SinkRecorder::windowMs;
        }
    };
    Recording stopRecording(qint64 start) { return {start, recorder_->stop()}; }

    RecordingNotifier notifier;
    QElapsedTimer since_;

private:
    PrivateSettingsHome home_;
    QTemporaryDir dir_;
    std::unique_ptr<SinkRecorder> recorder_;
};

// Tried as a new user would: the sound ticked, a file chosen (heard for a
// second), a reminder a minute before, "Show in Tray" ticked with the clock
// just before the reminder. The tone comes at the reminder, silence, the
// file in Asr's minute, and Stop silences it at once.
TEST_F(SoundTest, TheFileSoundsInThePrayersMinuteAfterTheReminderAndStopSilencesIt) {
    const QString tone = makeTone(8);
    SoundPage& page = soundPage();
    page.cbSound->click();
    page.seRemind->setValue(1);
    page.chooseFile(SoundPage::OtherFile, tone);
    EXPECT_TRUE(tray().sound().isPlaying()) << "the preview";
    EXPECT_EQ(page.lPreview->text(), u"Playing tone.wav"_s);
    EXPECT_TRUE(waitFor([this] { return !tray().sound().isPlaying(); }, 3000)) << "ends after a second";
    EXPECT_EQ(page.lPreview->text(), QString()) << "said while it plays only";
    // The row's own Preview plays it again, without choosing it.
    page.bPreviewOther->click();
    EXPECT_TRUE(tray().sound().isPlaying());
    EXPECT_EQ(page.lPreview->text(), u"Playing tone.wav"_s);
    EXPECT_TRUE(waitFor([this] { return !tray().sound().isPlaying(); }, 3000));
    EXPECT_EQ(page.lPreview->text(), QString());

    const qint64 recorded = startRecording();
    const QDateTime asr = kuwaitTime(15, 29);
    const qint64 reminderAt = runClockFrom(asr.addSecs(-62), asr.addSecs(-60));
    showInTray();
    ASSERT_TRUE(waitFor([this] { return notifier.said(u"Asr in 1 minute (15:29)"_s); }, 5000));
    EXPECT_FALSE(notifier.said(u"Asr 15:29"_s));
    QTest::qWait(1500);

    const qint64 asrAt = runClockFrom(asr.addSecs(-2), asr);
    tray().tick();
    ASSERT_TRUE(waitFor([this] { return notifier.said(u"Asr 15:29"_s); }, 5000));
    ASSERT_TRUE(waitFor([this] { return tray().sound().isPlaying(); }, 3000));
    EXPECT_TRUE(tray().stopAction()->isEnabled());
    QTest::qWait(static_cast<int>(std::max<qint64>(0, asrAt + 3000 - since_.elapsed())));
    const qint64 stoppedAt = since_.elapsed();
    tray().stopAction()->trigger();
    EXPECT_FALSE(tray().sound().isPlaying());
    EXPECT_FALSE(tray().stopAction()->isEnabled());
    QTest::qWait(1500);
    const Recording r = stopRecording(recorded);
    ASSERT_GT(r.end(), stoppedAt + 1000) << "the recording covers the test";

    EXPECT_LT(r.loudest(recorded + 100, reminderAt - 100), soundLevel) << "silence before the reminder";
    EXPECT_GT(r.loudest(reminderAt, reminderAt + 1000), soundLevel) << "the reminder's tone";
    EXPECT_LT(r.loudest(reminderAt + 1500, asrAt - 100), soundLevel) << "silence until Asr";
    const qint64 first = r.firstSound(asrAt - 100);
    ASSERT_GE(first, 0) << "Asr's sound";
    EXPECT_LT(first, stoppedAt - 400) << "in Asr's minute, before Stop";
    EXPECT_GT(r.loudest(stoppedAt - 400, stoppedAt - 100), soundLevel) << "playing until Stop";
    EXPECT_LT(r.loudest(stoppedAt + 300, r.end()), soundLevel) << "silence after Stop";
    std::cout << "[ figure ] from the prayer's moment to the first sound sample: "
              << (first - asrAt) << " ms (20 ms windows)\n";
    RecordProperty("firstSoundMs", static_cast<int>(first - asrAt));
}

// A file that is missing, then one that is no audio: one message each, the
// first time, naming the file; the chime is heard instead, and the next
// prayers are still announced.
TEST_F(SoundTest, AMissingOrUnplayableFileGivesOneMessageAndTheChime) {
    SoundPage& page = soundPage();
    SoundSettings s;
    s.soundOn = true;
    s.otherFile = path(u"gone.ogg"_s);
    page.setSettings(s);
    QFile bad(path(u"bad.ogg"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();

    const qint64 recorded = startRecording();
    const struct {
        QDateTime at;
        QString file;
        QString said;
        std::size_t problems;
    } prayers[] = {
        {kuwaitTime(15, 29), path(u"gone.ogg"_s), u"Asr 15:29"_s, 1},
        {kuwaitTime(18, 40), path(u"bad.ogg"_s), u"Maghrib 18:40"_s, 2},
        {kuwaitTime(20, 6), path(u"gone.ogg"_s), u"Isha 20:06"_s, 2},
    };
    std::vector<qint64> heardAt;
    for (const auto& p : prayers) {
        SCOPED_TRACE(p.said.toStdString());
        s.otherFile = p.file;
        page.setSettings(s);
        const qint64 at = runClockFrom(p.at.addSecs(-1), p.at);
        if (!tray().isOn()) {
            showInTray();
        } else {
            tray().tick();
        }
        ASSERT_TRUE(waitFor([&] { return notifier.said(p.said); }, 5000));
        ASSERT_TRUE(waitFor([&] { return notifier.problems().size() == p.problems; }, 8000));
        // The chime, about 2.6 s.
        ASSERT_TRUE(waitFor([this] { return !tray().sound().isPlaying(); }, 10000));
        heardAt.push_back(at);
    }
    const Recording r = stopRecording(recorded);
    for (const qint64 at : heardAt) {
        EXPECT_GT(r.loudest(at, at + 6000), soundLevel) << "the chime at " << at;
    }
    const std::vector<QString> problems = notifier.problems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], ui_texts::soundFileUnreadable.arg(path(u"gone.ogg"_s),
                                                             ui_texts::soundFileMissingReason));
    EXPECT_TRUE(problems[1].startsWith(u"The sound file \""_s + path(u"bad.ogg"_s) +
                                       u"\" cannot be played ("_s))
        << problems[1].toStdString();
    EXPECT_TRUE(problems[1].endsWith(u"on the Sound page of More Settings."_s));
}

// A WAV file whose header announces 2 GB of zeros (sparse on the disk):
// the player starts and plays, but nothing is heard. Within the 5 seconds a
// player is allowed that is a fault as any other: one message, and the
// chime instead.
TEST_F(SoundTest, AFileThatGivesNoSoundIsAFaultAndTheChimePlays) {
    const QString silent = path(u"silent.wav"_s);
    {
        QFile wav(silent);
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        const quint32 dataBytes = 0x7FFF0000u;
        QByteArray header;
        const auto put32 = [&](quint32 v) {
            char b[4];
            qToLittleEndian(v, b);
            header.append(b, 4);
        };
        const auto put16 = [&](quint16 v) {
            char b[2];
            qToLittleEndian(v, b);
            header.append(b, 2);
        };
        header += "RIFF";
        put32(36 + dataBytes);
        header += "WAVEfmt ";
        put32(16);
        put16(1); // PCM
        put16(2);
        put32(44100);
        put32(44100 * 4);
        put16(4);
        put16(16);
        header += "data";
        put32(dataBytes);
        ASSERT_EQ(wav.write(header), 44);
        ASSERT_TRUE(wav.resize(44 + qint64{dataBytes})) << "sparse, taking no room";
    }
    SoundSettings s;
    s.soundOn = true;
    s.otherFile = silent;
    soundPage().setSettings(s);

    const qint64 recorded = startRecording();
    const qint64 asrAt = runClockFrom(kuwaitTime(15, 29).addSecs(-1), kuwaitTime(15, 29));
    showInTray();
    ASSERT_TRUE(waitFor([this] { return notifier.said(u"Asr 15:29"_s); }, 5000));
    ASSERT_TRUE(waitFor([this] { return !notifier.problems().empty(); }, 8000));
    const qint64 toldAt = since_.elapsed();
    EXPECT_EQ(notifier.problems(), std::vector<QString>{ui_texts::soundFileUnplayable.arg(
                                       silent, ui_texts::soundSilentReason)});
    ASSERT_TRUE(waitFor([this] { return !tray().sound().isPlaying(); }, 10000)) << "the chime ends";
    const Recording r = stopRecording(recorded);
    EXPECT_GT(r.loudest(asrAt, r.end()), soundLevel) << "the chime";
    EXPECT_LE(toldAt - asrAt, PrayerSound::startLimitMs + 1000);
    std::cout << "[ figure ] from the prayer's moment to the message of a silent file: "
              << (toldAt - asrAt) << " ms\n";

    // The page's preview says it too.
    soundPage().preview(SoundPage::OtherFile);
    ASSERT_TRUE(
        waitFor([this] { return soundPage().lPreview->text() != u"Playing silent.wav"_s; }, 3000));
    EXPECT_EQ(soundPage().lPreview->text(),
              ui_texts::soundFileUnplayable.arg(silent, ui_texts::soundSilentReason));
}

// With no sound server at all: the announcement, one message, no crash, no
// hang, and the next prayer still announced.
class NoSoundServer : public SoundTest {
protected:
    bool needsServer() const override { return false; }
};

TEST_F(NoSoundServer, SaysSoOnceAndTheNextPrayersAreStillAnnounced) {
    SoundSettings s;
    s.soundOn = true;
    soundPage().setSettings(s);
    runClockFrom(kuwaitTime(15, 29).addSecs(-1), kuwaitTime(15, 29));
    showInTray();
    ASSERT_TRUE(waitFor([this] { return notifier.said(u"Asr 15:29"_s); }, 5000));
    ASSERT_TRUE(waitFor([this] { return !notifier.problems().empty(); }, 8000));
    EXPECT_EQ(notifier.problems(), std::vector<QString>{ui_texts::soundNoDevice});
    EXPECT_FALSE(tray().sound().isPlaying());

    runClockFrom(kuwaitTime(18, 40).addSecs(-1), kuwaitTime(18, 40));
    tray().tick();
    ASSERT_TRUE(waitFor([this] { return notifier.said(u"Maghrib 18:40"_s); }, 5000));
    QTest::qWait(500);
    EXPECT_EQ(notifier.problems().size(), 1u) << "once";

    // The page's preview says it too, every time.
    soundPage().chooseFile(SoundPage::OtherFile, QString());
    EXPECT_EQ(soundPage().lPreview->text(), ui_texts::soundNoDevice);
}

}  // namespace
}  // namespace orvanta::testing
