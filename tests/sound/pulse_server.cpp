/*
 * Runs a private pulseaudio child and a parec child that records its null sink, so that tests can
 * measure what was played. PulseServer::start() spawns the daemon, polls for its socket and then
 * exports the PULSE_* variables to this process. SinkRecorder::start() passes no environment of
 * its own, so parec reaches the server through those variables and has to be started after them.
 * Both classes keep their child's pid in pid_, which stopProgram() resets to -1, so a repeated
 * stop does nothing.
 */
#include "sound/pulse_server.h"
#include "support/child_process.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvanta::testing {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

PulseServer::~PulseServer() {
    // Runs before dir_ is destroyed, so the daemon has ended when its folder is removed.
    stop();
}

QString PulseServer::socketPath() const {
    return dir_.filePath(QStringLiteral("native"));
}

bool PulseServer::fail(const QString& why) {
    skipReason_ = why;
    stop();
    return false;
}

bool PulseServer::start() {
    // parec serves SinkRecorder, but its absence is reported here, before anything is spawned.
    if (const std::optional<QString> missing = missingTool({"pulseaudio", "pactl", "parec"})) {
        return fail(*missing);
    }
    if (!dir_.isValid()) {
        return fail(QStringLiteral("no temporary folder for the sound server"));
    }
    const std::string dir = dir_.path().toStdString();
    const std::string socket = socketPath().toStdString();
    // Nothing of the user's: HOME and the runtime, state and configuration
    // folders are the test's own; no autospawn, no default script.
    const std::vector<std::string> env{"HOME=" + dir, "PULSE_RUNTIME_PATH=" + dir,
                                       "PULSE_STATE_PATH=" + dir, "XDG_CONFIG_HOME=" + dir,
                                       "XDG_RUNTIME_DIR=" + dir};
    // --daemonize=no keeps the spawned process itself as the server, so pid_ is the one to wait
    // for and signal.
    pid_ = spawnProgram({"pulseaudio", "-n", "--daemonize=no", "--system=false",
                         "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
                         "--log-target=stderr",
                         "--load=module-null-sink sink_name=test rate=44100",
                         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket},
                        env, (dir + "/pulseaudio.log").c_str());
    if (pid_ <= 0) {
        return fail(QStringLiteral("pulseaudio did not start"));
    }
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!QFileInfo::exists(socketPath())) {
        if (Clock::now() >= deadline || ::waitpid(pid_, nullptr, WNOHANG) != 0) {
            pid_ = -1;
            return fail(QStringLiteral("pulseaudio did not open its socket in 10 s"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    // No cookie to look for, no user's client.conf.
    ::setenv("PULSE_CLIENTCONFIG", "/dev/null", 1);
    ::setenv("PULSE_SINK", "test", 1);
    return true;
}

void PulseServer::stop() {
    stopProgram(pid_);
}

SinkRecorder::~SinkRecorder() {
    stopProgram(pid_);
}

bool SinkRecorder::start() {
    pid_ = spawnProgram({"parec", "--device=test.monitor", "--format=s16le",
                         "--rate=" + std::to_string(rate), "--channels=1", "--latency-msec=10",
                         "--raw", file_.toStdString()});
    return pid_ > 0;
}

std::vector<double> SinkRecorder::stop() {
    // Returns once parec has been reaped, so the file is no longer growing when it is read.
    stopProgram(pid_, SIGINT);
    QFile f(file_);
    std::vector<double> levels;
    if (!f.open(QIODevice::ReadOnly)) {
        return levels;
    }
    const QByteArray data = f.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(data.constData());
    const qsizetype count = data.size() / 2;
    // 8000 * 20 / 1000 = 160 samples. An incomplete last window is dropped: 1000 samples give 6
    // levels and leave 40 out.
    const qsizetype window = rate * windowMs / 1000;
    for (qsizetype start = 0; start + window <= count; start += window) {
        double sum = 0.0;
        for (qsizetype i = start; i < start + window; ++i) {
            // Scales to -1..1, so a steady 16384 gives a level of 0.5.
            const double v = samples[i] / 32768.0;
            sum += v * v;
        }
        levels.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    return levels;
}

}  // namespace orvanta::testing
