#include "tray/desktop.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace orvanta::testing {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds upWithin{10000};
constexpr std::chrono::milliseconds stopWithin{3000};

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

// Starts a program found on PATH with its output discarded; the write end of
// a Pipe, made without close-on-exec, stays open in it for its report. -1
// when it cannot be started.
pid_t spawn(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// A pipe whose read end stays in the test and whose write end goes to a child.
struct Pipe {
    int read = -1;
    int write = -1;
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
    while (Clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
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

void stopProcess(pid_t& pid) {
    if (pid <= 0) {
        return;
    }
    ::kill(pid, SIGTERM);
    const auto deadline = Clock::now() + stopWithin;
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid = -1;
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
    for (const char* tool : {"dbus-daemon", "Xvfb", "trayer"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            return fail(QStringLiteral("%1 is not installed (scripts/setup.sh installs it)")
                            .arg(QString::fromLatin1(tool)));
        }
    }

    busConfig_ = QDir::temp().filePath(QStringLiteral("orvanta-tray-bus-%1.conf").arg(::getpid()));
    QFile config(busConfig_);
    if (!config.open(QIODevice::WriteOnly) || config.write(busConfig) < 0) {
        return fail(QStringLiteral("cannot write %1").arg(busConfig_));
    }
    config.close();
    {
        Pipe address;
        bus_ = spawn({"dbus-daemon", "--nofork", "--config-file=" + busConfig_.toStdString(),
                      "--print-address=" + std::to_string(address.write)});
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
        xserver_ = spawn({"Xvfb", "-displayfd", std::to_string(display.write), "-screen", "0",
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
        spawn({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height",
               "32", "--transparent", "false", "--tint", "0x336699", "--SetDockType", "true"});
    if (trayer_ <= 0) {
        return fail(QStringLiteral("trayer did not start"));
    }
    return true;
}

void Desktop::stop() {
    stopProcess(trayer_);
    stopProcess(xserver_);
    stopProcess(bus_);
    if (!busConfig_.isEmpty()) {
        QFile::remove(busConfig_);
        busConfig_.clear();
    }
}

} // namespace orvanta::testing
