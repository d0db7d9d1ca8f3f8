#pragma once

#include "alerts/prayer_watch.h"

#include <QObject>
#include <QSet>
#include <functional>

class QSystemTrayIcon;

namespace orvanta {

// Announcements through the desktop's notification service
// (org.freedesktop.Notifications on the session bus). Where no such service
// answers, or there is no bus, the tray icon shows the message itself (a
// balloon beside the icon, or the system's own notification on Windows).
// The call never blocks: the reply, or its absence, arrives later.
class DesktopNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    // `tray` gives the icon for the fallback, or null when none is shown.
    explicit DesktopNotifier(std::function<QSystemTrayIcon*()> tray, QObject* parent = nullptr);

    void notify(const QString& summary, const QString& body) override;

    // A "Stop" action on the notifications sent while `offer` holds; the
    // service calls back through ActionInvoked (a service without actions
    // ignores them).
    void setStopAction(std::function<bool()> offer, std::function<void()> stop);

    // How long the service may take to answer before the icon shows the
    // message instead.
    static constexpr int replyTimeoutMs = 5000;

private:
    void showOnTray(const QString& summary, const QString& body);

    std::function<QSystemTrayIcon*()> tray_;
    std::function<bool()> offerStop_;
    std::function<void()> stop_;
    bool listening_ = false;
    // The notifications that carry our Stop.
    QSet<uint> stopIds_;

private slots:
    void actionInvoked(uint id, const QString& key);
};

} // namespace orvanta
