#pragma once

#include "alerts/prayer_alerts.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <memory>

class QAudioDecoder;
class QAudioFormat;
class QAudioOutput;
class QAudioSink;
class QBuffer;
class QMediaPlayer;

namespace orvanta {

// The tray's player. A file of the user's goes through QMediaPlayer (the
// back end's decoders); the built-in chime and the reminder tone are made
// here, into memory, and go to a QAudioSink. Either is created when a sound
// starts and destroyed when it ends, so the audio device is open only while
// something plays and the idle program holds nothing.
//
// Faults never stop the tray: no audio device, a file that is missing, not
// a regular file or cannot be read or played, a back end that reports an
// error, and a file that gives no sound within startLimitMs (the player does
// not start, or plays only silence, as a header announcing gigabytes of
// zeros does). Each kind of fault, per file, is told once per run through
// problem(); a file that fails gives way to the chime. A message names the
// file with the middle of a long path left out (shownPath).
class PrayerSound : public QObject, public SoundOut {
    Q_OBJECT
public:
    explicit PrayerSound(QObject* parent = nullptr);
    ~PrayerSound() override;

    void play(const SoundCue& cue) override;
    // Plays `file` (empty: the chime) for previewMs, to check a file when it
    // is chosen. Problems go to previewProblem() instead, every time.
    void preview(const QString& file, int volume);
    // Ends what plays, at once.
    void stop();
    bool isPlaying() const;

    // The chime (three bell notes, about 2.5 s) or the tone (one note):
    // 16-bit signed mono samples at sampleRate.
    static QByteArray synthesise(bool tone);
    static constexpr int sampleRate = 44100;
    static constexpr int previewMs = 1000;
    static constexpr int startLimitMs = 5000;
    // Quieter than this (-60 dBFS) is silence.
    static constexpr double silenceLevel = 0.001;

    // A path as messages show it: at most shownPathLength characters, the
    // middle left out for "…" where it is longer.
    static QString shownPath(const QString& path);
    static constexpr qsizetype shownPathLength = 120;

signals:
    void playingChanged(bool playing);
    // A fault, first time: the message for the user.
    void problem(const QString& message);
    // A fault during a preview.
    void previewProblem(const QString& message);

private:
    void playFile(const QString& file, int volume);
    void listen(const QString& path);
    void heard();
    void failSilent();
    void endListening();
    void playSynth(bool tone, int volume);
    void fail(const QString& key, const QString& message);
    void finishFile();
    void finishSynth();
    void setPlaying(bool playing);

    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
    // Decodes the start of the file beside the player, to hear whether it
    // holds any sound: Qt's player tells when it plays, not what.
    std::unique_ptr<QAudioDecoder> listener_;
    qint64 listenedUs_ = 0;
    bool heard_ = false;
    bool started_ = false;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
    QByteArray chime_;
    QByteArray tone_;
    QString file_;  // what the player plays
    int volume_ = 80;
    bool previewing_ = false;
    bool playing_ = false;
    QSet<QString> told_;
    QTimer startLimit_;
    QTimer previewEnd_;
};

}  // namespace orvanta
