/*
 * Shows a notification through the desktop's D-Bus service where the build and the session have
 * one, and otherwise as a message from the tray icon. The D-Bus call does not block: its outcome
 * arrives later through the event loop, and an error then leads to the same tray fallback.
 */
#include "ui/desktop_notifier.h"

#include <QSystemTrayIcon>
#include <QVariantMap>
#include <utility>

#ifdef ORVANTA_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#endif

#include "ui/ui_texts.h"

namespace orvanta {

DesktopNotifier::DesktopNotifier(std::function<QSystemTrayIcon*()> tray, QObject* parent)
    : QObject(parent), tray_(std::move(tray)) {}

void DesktopNotifier::notify(const QString& summary, const QString& body) {
#ifdef ORVANTA_HAVE_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // The argument types make up the call's signature, so the id has to stay unsigned (0u) and
        // the timeout a plain int.
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
        const QVariantMap hints{{QStringLiteral("desktop-entry"), ui_texts::notificationIconName}};
        // app_name, replaces_id, app_icon, summary, body, actions, hints,
        // expire_timeout (-1: as the service likes).
        call << ui_texts::notificationAppName << 0u << ui_texts::notificationIconName << summary
             << body << QStringList() << hints << -1;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, replyTimeoutMs), this);
        // The texts are captured by value because notify has returned by the time the reply, or
        // the timeout, comes in.
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, summary, body](QDBusPendingCallWatcher* w) {
                    if (w->isError()) {
                        showOnTray(summary, body);
                    }
                    // Deleted later because the watcher is still emitting its signal here.
                    w->deleteLater();
                });
        return;
    }
#endif
    showOnTray(summary, body);
}

void DesktopNotifier::showOnTray(const QString& summary, const QString& body) {
    // The icon is asked for at each fallback, not kept; with no function, no icon or a hidden one,
    // the message is dropped silently.
    QSystemTrayIcon* icon = tray_ ? tray_() : nullptr;
    if (icon && icon->isVisible()) {
        icon->showMessage(summary, body, QSystemTrayIcon::Information);
    }
}

} // namespace orvanta
