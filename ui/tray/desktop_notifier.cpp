/*
 * Sends each announcement as an asynchronous Notify call on the session bus and falls back to the
 * tray icon's own message. The reply decides what follows: an error leads to showOnTray, while a
 * success for a notification with a Stop action stores its id in stopIds_. actionInvoked later
 * checks that set before it runs the stop callback. Built without D-Bus support, notify goes
 * straight to the icon.
 */
#include "ui/tray/desktop_notifier.h"
#include "ui/tray/tray_texts.h"

#include <QSystemTrayIcon>
#include <QVariantMap>
#include <utility>

#ifdef ORVANTA_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif


namespace orvanta {
namespace {

const QString stopActionKey = QStringLiteral("orvanta-stop");

}  // namespace

// Keeps the function and not an icon, and asks it at each fallback, so the icon may be made later
// or be null.
DesktopNotifier::DesktopNotifier(std::function<QSystemTrayIcon*()> tray, QObject* parent)
    : QObject(parent), tray_(std::move(tray)) {}

void DesktopNotifier::notify(const QString& summary, const QString& body) {
#ifdef ORVANTA_HAVE_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
        const QVariantMap hints{{QStringLiteral("desktop-entry"), ui_texts::notificationIconName}};
        // app_name, replaces_id, app_icon, summary, body, actions, hints,
        // expire_timeout (-1: as the service likes).
        QStringList actions;
        // Asked anew for each notification, so a change of the setting takes effect from the next
        // one.
        if (offerStop_ && offerStop_()) {
            actions << stopActionKey << ui_texts::notificationStopAction.toString();
            // Connected once, since a second connection would run the slot twice for one click. If
            // connecting fails, listening_ stays false and the next notification with a Stop tries
            // again.
            if (!listening_) {
                listening_ = bus.connect(QStringLiteral("org.freedesktop.Notifications"),
                                         QStringLiteral("/org/freedesktop/Notifications"),
                                         QStringLiteral("org.freedesktop.Notifications"),
                                         QStringLiteral("ActionInvoked"), this,
                                         SLOT(actionInvoked(uint, QString)));
            }
        }
        // The C++ types decide the D-Bus types: 0u travels as an unsigned integer, as the service
        // expects for an id, and -1 as a signed one.
        call << ui_texts::notificationAppName << 0u << ui_texts::notificationIconName << summary
             << body << actions << hints << -1;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, replyTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, summary, body, withStop = !actions.isEmpty()](QDBusPendingCallWatcher* w) {
                    // No answer within replyTimeoutMs counts as an error too.
                    if (w->isError()) {
                        showOnTray(summary, body);
                    } else if (withStop) {
                        const QDBusPendingReply<uint> reply = *w;
                        stopIds_.insert(reply.value());
                    }
                    w->deleteLater();
                });
        // From here the watcher handles the fallback; going on would show the message twice.
        return;
    }
#endif
    showOnTray(summary, body);
}

// Either function may be empty: without `offer` no Stop is added, and without `stop` a click does
// nothing.
void DesktopNotifier::setStopAction(std::function<bool()> offer, std::function<void()> stop) {
    offerStop_ = std::move(offer);
    stop_ = std::move(stop);
}

void DesktopNotifier::actionInvoked(uint id, const QString& key) {
    // Every client on the bus hears the signal; only ours count.
    if (key == stopActionKey && stopIds_.contains(id) && stop_) {
        stop_();
    }
}

// With no icon, or a hidden one, the message is dropped.
void DesktopNotifier::showOnTray(const QString& summary, const QString& body) {
    QSystemTrayIcon* icon = tray_ ? tray_() : nullptr;
    if (icon && icon->isVisible()) {
        icon->showMessage(summary, body, QSystemTrayIcon::Information);
    }
}

} // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_desktop_notifier.cpp"
