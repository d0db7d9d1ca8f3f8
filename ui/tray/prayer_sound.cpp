/*
 * Plays one sound at a time, either a file through QMediaPlayer or synthesised bell notes through
 * a QAudioSink. play and preview first stop what runs, then choose playFile or playSynth. Beside a
 * playing file a decoder looks for sound; startLimit_ is stopped only once the player has started
 * (started_) and sound was found (heard_), in either order. If that fails, the file is dropped
 * and, outside a preview, the chime takes over. finishFile and finishSynth each take down their
 * own side and report the end only if the other side is idle.
 */
#include "ui/tray/prayer_sound.h"

#include "ui/tray/tray_texts.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace orvanta {
namespace {

// Values outside 0 to 100 are clamped. The conversion is not proportional: 50 gives an amplitude
// of about 0.15, not 0.5.
float linearVolume(int volume) {
    const float v = static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f;
    // The slider is as the ear hears; the output wants amplitude.
    return QAudio::convertVolume(v, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
}

// Whether any sample of the buffer is louder than silence.
bool audible(const QAudioBuffer& buffer) {
    // Counts the samples of all channels, so sound in just one channel is enough. An empty buffer
    // counts as silent.
    const qsizetype count = buffer.sampleCount();
    const auto any = [count](const auto* samples, auto loud) {
        return std::any_of(samples, samples + count, loud);
    };
    const double level = PrayerSound::silenceLevel;
    switch (buffer.format().sampleFormat()) {
    // Unsigned samples rest at 128, so the distance from there is what counts.
    case QAudioFormat::UInt8:
        return any(buffer.constData<quint8>(),
                   [&](quint8 v) { return std::abs(int(v) - 128) > level * 128; });
    // The limit is 0.001 * 32768 = 32.768: a sample of 32 is silence, one of 33 or -33 is sound.
    case QAudioFormat::Int16:
        return any(buffer.constData<qint16>(),
                   [&](qint16 v) { return std::abs(int(v)) > level * 32768; });
    // Compared as double, because the absolute value of the lowest qint32 does not fit in a
    // qint32.
    case QAudioFormat::Int32:
        return any(buffer.constData<qint32>(),
                   [&](qint32 v) { return std::abs(double(v)) > level * 2147483648.0; });
    case QAudioFormat::Float:
        return any(buffer.constData<float>(), [&](float v) { return std::abs(v) > level; });
    default:
        // A form this cannot weigh is taken for sound: the player decides.
        return true;
    }
}

QAudioFormat synthFormat() {
    QAudioFormat f;
    f.setSampleRate(PrayerSound::sampleRate);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

}  // namespace

// Adds the notes up in floating point, then scales the whole by its highest peak and writes 16-bit
// samples. Scaling last means that overlapping notes cannot overflow, whatever their sum.
QByteArray PrayerSound::synthesise(bool tone) {
    // A small bell: each note a fundamental with two softer overtones, a
    // quick rise and a long fall; the chime is a falling triad (G5 E5 C5).
    struct Note {
        double start;
        double hz;
    };
    const std::vector<Note> notes =
        tone ? std::vector<Note>{{0.0, 659.25}}
             : std::vector<Note>{{0.0, 783.99}, {0.45, 659.25}, {0.9, 523.25}};
    const double length = tone ? 0.7 : 2.6;
    const double decay = tone ? 0.22 : 0.55;
    const auto count = static_cast<std::size_t>(length * sampleRate);
    std::vector<double> mix(count, 0.0);
    for (const Note& n : notes) {
        // Each note rings from its start to the end of the buffer, over the ones before it; the
        // second chime note begins near sample 0.45 * 44100 = 19845.
        for (std::size_t i = static_cast<std::size_t>(n.start * sampleRate); i < count; ++i) {
            const double t = static_cast<double>(i) / sampleRate - n.start;
            const double rise = std::min(1.0, t / 0.008);
            const double fall = std::exp(-t / decay);
            const double w = 2.0 * std::numbers::pi * n.hz * t;
            // The overtones, at two and three times the pitch, die away by their own shorter
            // constants, so a note starts bright and ends nearly pure.
            mix[i] += rise * fall *
                      (std::sin(w) + 0.35 * std::sin(2.0 * w) * std::exp(-t / 0.15) +
                       0.12 * std::sin(3.0 * w) * std::exp(-t / 0.08));
        }
    }
    // Starts just above zero, so that the division below is defined even for an all-zero mix.
    double peak = 1e-9;
    for (const double v : mix) {
        peak = std::max(peak, std::abs(v));
    }
    // The end fades to nothing, so that the last sample makes no click.
    const std::size_t fadeFrom = count - static_cast<std::size_t>(0.05 * sampleRate);
    QByteArray pcm(static_cast<qsizetype>(count * 2), Qt::Uninitialized);
    for (std::size_t i = 0; i < count; ++i) {
        // The loudest sample becomes 0.6 * 32767, about 19660, well inside the 16-bit range.
        double v = 0.6 * mix[i] / peak;
        if (i >= fadeFrom) {
            // Falls in a straight line over the last 0.05 s, about 2205 samples, from 1 down to
            // 1/2205.
            v *= static_cast<double>(count - i) / static_cast<double>(count - fadeFrom);
        }
        qToLittleEndian(static_cast<qint16>(std::lround(v * 32767.0)), pcm.data() + 2 * i);
    }
    return pcm;
}

QString PrayerSound::shownPath(const QString& path) {
    if (path.size() <= shownPathLength) {
        return path;
    }
    // More of the end, where the file's name is, than of the start.
    qsizetype head = (shownPathLength - 1) / 3;
    // The 1 taken off is the place of the ellipsis. With a limit of 120, head is 119 / 3 = 39 and
    // tail is 80, so 39 + 1 + 80 makes 120 again. The steps below can only shorten this.
    qsizetype tail = shownPathLength - 1 - head;
    // Never half a character outside the basic plane.
    if (path.at(head - 1).isHighSurrogate()) {
        --head;
    }
    // A low surrogate at the start of the tail has lost its first half to the cut, so it goes as
    // well.
    if (path.at(path.size() - tail).isLowSurrogate()) {
        --tail;
    }
    return path.left(head) + QChar(0x2026) + path.right(tail);
}

PrayerSound::PrayerSound(QObject* parent) : QObject(parent) {
    startLimit_.setSingleShot(true);
    startLimit_.setInterval(startLimitMs);
    connect(&startLimit_, &QTimer::timeout, this, [this] {
        if (started_) {
            // Playing, but nothing heard in the time allowed.
            failSilent();
            return;
        }
        // Copied first, because finishFile clears file_. The player is gone before the message is
        // sent, so a slot that reacts to it finds the old sound ended.
        const QString file = file_;
        const bool preview = previewing_;
        finishFile();
        fail(QStringLiteral("start:") + file,
             ui_texts::soundFileUnplayable.arg(shownPath(file), ui_texts::soundNoStartReason));
        // In a preview the user gets the message alone.
        if (!preview) {
            playSynth(false, volume_);
        }
    });
    previewEnd_.setSingleShot(true);
    previewEnd_.setInterval(previewMs);
    connect(&previewEnd_, &QTimer::timeout, this, &PrayerSound::stop);
}

// This can still emit playingChanged(false), so an owner that must not hear it disconnects
// beforehand, as the tray's destructor does.
PrayerSound::~PrayerSound() {
    stop();
}

bool PrayerSound::isPlaying() const {
    return playing_;
}

// Signals real changes only, so the finish methods may call it repeatedly.
void PrayerSound::setPlaying(bool playing) {
    if (playing != playing_) {
        playing_ = playing;
        emit playingChanged(playing);
    }
}

// previewing_ must be set before anything starts, since fail reads it to choose the signal. A
// reminder uses the tone even if the cue names a file; any other cue without a file gets the
// chime.
void PrayerSound::play(const SoundCue& cue) {
    stop();
    previewing_ = false;
    if (cue.kind == SoundCue::ReminderTone || cue.file.isEmpty()) {
        playSynth(cue.kind == SoundCue::ReminderTone, cue.volume);
        return;
    }
    playFile(cue.file, cue.volume);
}

void PrayerSound::preview(const QString& file, int volume) {
    stop();
    previewing_ = true;
    if (file.isEmpty()) {
        playSynth(false, volume);
    } else {
        playFile(file, volume);
    }
    // With no audio device nothing has started, and no end needs to be timed.
    if (playing_) {
        previewEnd_.start();
    }
}

// Does no harm when nothing plays. Whichever side was active reports the end, once.
void PrayerSound::stop() {
    previewEnd_.stop();
    finishFile();
    finishSynth();
}

// The key holds the kind of fault and mostly the file, so "read:" and "play:" faults of one file
// are told separately, while the same fault at the next prayer stays quiet. Previews do not touch
// told_, so checking a file does not use up its later message.
void PrayerSound::fail(const QString& key, const QString& message) {
    if (previewing_) {
        emit previewProblem(message);
        return;
    }
    if (!told_.contains(key)) {
        told_.insert(key);
        emit problem(message);
    }
}

void PrayerSound::playFile(const QString& file, int volume) {
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile() || !info.isReadable()) {
        // A directory, a device or a pipe would be read by the player forever
        // or not at all.
        const QString why = !info.exists()   ? ui_texts::soundFileMissingReason
                            : !info.isFile() ? ui_texts::soundFileNotRegularReason
                                             : ui_texts::soundFileNoAccessReason;
        fail(QStringLiteral("read:") + file,
             ui_texts::soundFileUnreadable.arg(shownPath(file), why));
        playSynth(false, volume);
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // No chime here, as it would need the same missing device.
    if (device.isNull()) {
        fail(QStringLiteral("device"), ui_texts::soundNoDevice);
        return;
    }
    // Kept for the handlers that run later, which need the name for the message and the volume for
    // the chime.
    file_ = file;
    volume_ = volume;
    output_ = std::make_unique<QAudioOutput>(device);
    output_->setVolume(linearVolume(volume));
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& what) {
                // finishFile disconnects the player, so a further error from it cannot start a
                // second chime.
                const QString file = file_;
                const bool preview = previewing_;
                finishFile();
                fail(QStringLiteral("play:") + file,
                     ui_texts::soundFileUnplayable.arg(shownPath(file), what));
                if (!preview) {
                    // The prayer is still heard.
                    playSynth(false, volume_);
                }
            });
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::BufferingMedia) {
                    started_ = true;
                    // A started player is not enough; until the decoder has found sound the timer
                    // keeps running, and ends in failSilent.
                    if (heard_) {
                        startLimit_.stop();
                    }
                } else if (status == QMediaPlayer::EndOfMedia) {
                    finishFile();
                }
            });
    player_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    started_ = false;
    startLimit_.start();
    setPlaying(true);
    listen(info.absoluteFilePath());
    player_->play();
}

// Decodes the file apart from the player, buffer by buffer, until one holds sound or enough
// silence has gone by. The result comes through heard or failSilent, both of which give up
// listener_.
void PrayerSound::listen(const QString& path) {
    heard_ = false;
    listenedUs_ = 0;
    listener_ = std::make_unique<QAudioDecoder>();
    connect(listener_.get(), &QAudioDecoder::bufferReady, this, [this] {
        while (listener_ && listener_->bufferAvailable()) {
            const QAudioBuffer buffer = listener_->read();
            if (audible(buffer)) {
                heard();
                return;
            }
            listenedUs_ += buffer.duration();
            // Counts the length of the decoded audio, not the time spent decoding, in
            // microseconds: 5000 ms is 5,000,000.
            if (listenedUs_ >= qint64{startLimitMs} * 1000) {
                failSilent();
                return;
            }
        }
    });
    // The whole file, shorter than the time allowed, was silence.
    connect(listener_.get(), &QAudioDecoder::finished, this, [this] { failSilent(); });
    // What the decoder cannot read the player reports itself, or does not
    // start within the time allowed.
    connect(listener_.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this](QAudioDecoder::Error) { heard(); });
    listener_->setSource(QUrl::fromLocalFile(path));
    listener_->start();
}

// If the player has not started yet, the timer runs on and the status handler stops it.
void PrayerSound::heard() {
    heard_ = true;
    endListening();
    if (started_) {
        startLimit_.stop();
    }
}

void PrayerSound::failSilent() {
    const QString file = file_;
    const bool preview = previewing_;
    finishFile();
    fail(QStringLiteral("silent:") + file,
         ui_texts::soundFileUnplayable.arg(shownPath(file), ui_texts::soundSilentReason));
    if (!preview) {
        playSynth(false, volume_);
    }
}

// Disconnects before stopping, so that stopping cannot call back into this object. listener_ is
// null from here on, although the decoder itself lives a little longer.
void PrayerSound::endListening() {
    if (listener_) {
        listener_->disconnect(this);
        listener_->stop();
        // Perhaps called from the decoder's own signal: it goes once that returns.
        listener_.release()->deleteLater();
    }
}

// Works without a player too, as stop and play rely on. Callers that still need file_ must copy it
// first.
void PrayerSound::finishFile() {
    startLimit_.stop();
    endListening();
    if (player_) {
        player_->disconnect(this);
        player_->stop();
        // Perhaps called from the player's own signal: it goes once that returns.
        player_.release()->deleteLater();
        // Queued after the player, so the output outlives the player that uses it.
        output_.release()->deleteLater();
    }
    file_.clear();
    // While a synthesised sound runs, the object still counts as playing.
    if (!sink_) {
        setPlaying(false);
    }
}

void PrayerSound::playSynth(bool tone, int volume) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        fail(QStringLiteral("device"), ui_texts::soundNoDevice);
        return;
    }
    QByteArray& pcm = tone ? tone_ : chime_;
    // Computed at the first use and then kept, one array for each sound.
    if (pcm.isEmpty()) {
        pcm = synthesise(tone);
    }
    // The sink reads from this buffer while it plays, so the two are kept and released together.
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(pcm);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, synthFormat());
    sink_->setVolume(linearVolume(volume));
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (!sink_) {
            return;
        }
        // Idle means that the sink has used up the buffer: the normal end of the sound.
        if (state == QAudio::IdleState) {
            finishSynth();
        } else if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
            // Read before finishSynth, which gives up the sink.
            const QAudio::Error error = sink_->error();
            finishSynth();
            fail(QStringLiteral("output"), ui_texts::soundOutputError.arg(
                                   error == QAudio::OpenError ? ui_texts::soundDeviceOpenReason
                                                              : ui_texts::soundOutputFailedReason));
        }
    });
    // Set before start, because the state handler may already run inside it and end the sound; set
    // afterwards, playing_ would stay true with nothing playing.
    setPlaying(true);
    sink_->start(buffer_.get());
    // sink_ is null if the handler has dealt with the failure already, so it is not handled twice.
    if (sink_ && sink_->error() != QAudio::NoError) {
        finishSynth();
        fail(QStringLiteral("output"), ui_texts::soundOutputError.arg(ui_texts::soundDeviceOpenReason));
    }
}

// The mirror of finishFile: sink first, then the buffer it reads, and the end is reported only if
// no file is playing.
void PrayerSound::finishSynth() {
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
        sink_.release()->deleteLater();
        buffer_.release()->deleteLater();
    }
    if (!player_) {
        setPlaying(false);
    }
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_prayer_sound.cpp"
