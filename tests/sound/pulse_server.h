#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>
#include <vector>

namespace orvanta::testing {

// A PulseAudio server of the test process's own: its own runtime folder and
// socket, no user configuration, no modules but a null sink ("test") and the
// native protocol on that socket, never exiting while idle. PULSE_SERVER
// points the process at it. Runs as root too (--system=false). Every wait is
// bounded; the server is stopped at the end.
class PulseServer {
public:
    PulseServer() = default;
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // False, with skipReason() saying why, when a tool is missing or the
    // server does not come up in 10 s.
    bool start();
    void stop();

    const QString& skipReason() const { return skipReason_; }
    QString socketPath() const;

private:
    bool fail(const QString& why);

    QTemporaryDir dir_;
    pid_t pid_ = -1;
    QString skipReason_;
};

// parec on the null sink's monitor: 16-bit mono samples at `rate`, into a
// file, from start() on.
class SinkRecorder {
public:
    static constexpr int rate = 8000;
    // The level of 20 ms windows.
    static constexpr int windowMs = 20;

    explicit SinkRecorder(QString file) : file_(std::move(file)) {}
    ~SinkRecorder();
    bool start();
    // Stops parec and returns the RMS level (0..1) of each window.
    std::vector<double> stop();

private:
    QString file_;
    pid_t pid_ = -1;
};

}  // namespace orvanta::testing
