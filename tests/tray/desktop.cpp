/*
 * Starts a D-Bus daemon, an X server and a tray in that order, and keeps their process ids so that
 * stop() can end them. The first two report through a pipe: the first line each writes shows that
 * it is up and gives the address or display number, which goes into the environment for what
 * starts later. A failed step records its reason and stops what already runs.
 */
#include "tray/desktop.h"
#include "support/child_process.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace orvanta::testing {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds upWithin{10000};

// Only what the tests register lives on this bus: no service files, so that
// a notification daemon installed on the machine is never started on it.
constexpr const char* busConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// A pipe whose read end stays in the test and whose write end goes to a child.
struct Pipe {
    int read = -1;
    int write = -1;
    // The read end closes on exec, so a child inherits the write end alone, under the number given
    // on its command line. If pipe() fails, both stay -1 and nothing is closed later.
    Pipe() {
        int fds[2];
        if (::pipe(fds) == 0) {
            read = fds[0];
            write = fds[1];
            ::fcntl(read, F_SETFD, FD_CLOEXEC);
        }
    }
    ~Pipe() {
        closeWrite();
        if (read >= 0) {
            ::close(read);
        }
    }
    void closeWrite() {
        if (write >= 0) {
            ::close(write);
            // The destructor closes again after an early call; without this reset it could close a
            // descriptor that has since reused the number.
            write = -1;
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
};

// The first line the child writes, or nothing when it writes none in time.
std::optional<std::string> firstLine(int fd) {
    const auto deadline = Clock::now() + upWithin;
    std::string text;
    // A line may come in pieces: "ab" and then "c\n" give "abc". Each poll gets just the time
    // left, so slow pieces do not extend the limit.
    while (Clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // End of file before a newline, as when the child exits early, drops a partial line.
        if (n <= 0) {
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (const std::size_t end = text.find('\n'); end != std::string::npos) {
            return text.substr(0, end);
        }
    }
    return std::nullopt;
}

} // namespace

Desktop::~Desktop() {
    stop();
}

bool Desktop::fail(const QString& why) {
    skipReason_ = why;
    stop();
    return false;
}

bool Desktop::start() {
    if (const std::optional<QString> missing = missingTool({"dbus-daemon", "Xvfb", "trayer"})) {
        return fail(*missing);
    }

    // The process id keeps test processes running side by side from sharing one file.
    busConfig_ = QDir::temp().filePath(QStringLiteral("orvanta-tray-bus-%1.conf").arg(::getpid()));
    QFile config(busConfig_);
    if (!config.open(QIODevice::WriteOnly) || config.write(busConfig) < 0) {
        return fail(QStringLiteral("cannot write %1").arg(busConfig_));
    }
    config.close();
    {
        Pipe address;
        bus_ = spawnProgram({"dbus-daemon", "--nofork", "--config-file=" + busConfig_.toStdString(),
                      "--print-address=" + std::to_string(address.write)});
        // While the parent held a write end too, a daemon that died early would cause no end of
        // file, and firstLine would wait out its limit.
        address.closeWrite();
        const std::optional<std::string> line = bus_ > 0 ? firstLine(address.read) : std::nullopt;
        if (!line || line->empty()) {
            return fail(QStringLiteral("the private D-Bus daemon did not start"));
        }
        busAddress_ = QString::fromStdString(*line);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", line->c_str(), 1);
    }
    {
        Pipe display;
        // With -displayfd Xvfb picks a free display number itself and writes it when ready; 5
        // becomes DISPLAY ":5".
        xserver_ = spawnProgram({"Xvfb", "-displayfd", std::to_string(display.write), "-screen", "0",
                          "1024x768x24", "-nolisten", "tcp", "-noreset"});
        display.closeWrite();
        const std::optional<std::string> line =
            xserver_ > 0 ? firstLine(display.read) : std::nullopt;
        if (!line || line->empty()) {
            return fail(QStringLiteral("Xvfb did not start"));
        }
        ::setenv("DISPLAY", (":" + *line).c_str(), 1);
    }
    // An XEmbed tray along the top edge; the program's icon docks at its right.
    trayer_ =
        spawnProgram({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height",
               "32", "--transparent", "false", "--tint", "0x336699", "--SetDockType", "true"});
    if (trayer_ <= 0) {
        return fail(QStringLiteral("trayer did not start"));
    }
    return true;
}

// The tray goes before the X server it draws on. The destructor comes here again after fail(), and
// the cleared path then skips a second removal.
void Desktop::stop() {
    stopProgram(trayer_);
    stopProgram(xserver_);
    stopProgram(bus_);
    if (!busConfig_.isEmpty()) {
        QFile::remove(busConfig_);
        busConfig_.clear();
    }
}

} // namespace orvanta::testing
