#pragma once

// The programs a test starts for itself (a display, a session bus, a sound
// server, a recorder): started with a bounded life, stopped on every way out.

#include <QStandardPaths>
#include <QString>
#include <chrono>
#include <fcntl.h>
#include <initializer_list>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace orvanta::testing {

// Why a test cannot run here: the first of `tools` not on PATH, named.
inline std::optional<QString> missingTool(std::initializer_list<const char*> tools) {
    for (const char* tool : tools) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            return QStringLiteral("%1 is not installed (scripts/setup.sh installs it)")
                .arg(QString::fromLatin1(tool));
        }
    }
    return std::nullopt;
}

// Starts a program found on PATH with `env` over the test's own environment,
// no input, its output discarded and its errors in `log` (or discarded).
// Descriptors the test made without close-on-exec (a pipe's write end) stay
// open in it. -1 when it cannot be started.
inline pid_t spawnProgram(const std::vector<std::string>& args,
                          const std::vector<std::string>& env = {}, const char* log = nullptr) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log ? log : "/dev/null",
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const std::string& extra : env) {
            replaced |= entry.substr(0, entry.find('=') + 1) == extra.substr(0, extra.find('=') + 1);
        }
        if (!replaced) {
            environment.push_back(entry);
        }
    }
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Asks the program to end with `signal`, kills it after three seconds, and
// reaps it; `pid` is -1 afterwards.
inline void stopProgram(pid_t& pid, int signal = SIGTERM) {
    if (pid <= 0) {
        return;
    }
    ::kill(pid, signal);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid = -1;
}

}  // namespace orvanta::testing
