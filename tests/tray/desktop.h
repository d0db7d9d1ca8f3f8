#pragma once

#include <QString>
#include <sys/types.h>

namespace orvanta::testing {

// A desktop of the test's own, started before the application object: a
// private session bus (no services but those the tests register, none that
// it could start by itself), a virtual X server, and trayer, an XEmbed
// system tray on it. Each test process has its own, so tests run side by
// side. Every wait is bounded; whatever started is stopped at the end.
class Desktop {
public:
    Desktop() = default;
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Starts the three and points DISPLAY and DBUS_SESSION_BUS_ADDRESS at
    // them. False, with skipReason() saying why, when a tool is missing or
    // does not come up.
    bool start();
    void stop();

    const QString& skipReason() const { return skipReason_; }
    const QString& busAddress() const { return busAddress_; }

private:
    bool fail(const QString& why);

    pid_t bus_ = -1;
    pid_t xserver_ = -1;
    pid_t trayer_ = -1;
    QString busConfig_;
    QString busAddress_;
    QString skipReason_;
};

} // namespace orvanta::testing
