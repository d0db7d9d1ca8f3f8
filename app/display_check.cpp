#include "app/display_check.h"

#include <QByteArray>
#include <QString>
#include <cstdlib>

#if defined(ORVANTA_HAVE_XCB)
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

namespace orvanta {

#if defined(ORVANTA_HAVE_XCB)
namespace {

QString environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? QString::fromLocal8Bit(value) : QString();
}

// The value of a toolkit option such as "-platform xcb" (or "--platform"),
// as Qt reads it: the argument after the option's name.
QString toolkitOption(int argc, const char* const* argv, const char* name) {
    const QByteArray oneDash = QByteArray("-") + name;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray argument(argv[i]);
        if (argument.startsWith("--")) {
            argument.remove(0, 1);
        }
        if (argument == oneDash) {
            return QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    return {};
}

// The platforms Qt will try, in order, without their own arguments
// ("xcb:foo" -> "xcb").
QStringList platformsTried(int argc, const char* const* argv) {
    QString chosen = toolkitOption(argc, argv, "platform");
    if (chosen.isEmpty()) {
        chosen = environment("QT_QPA_PLATFORM");
    }
    QStringList platforms;
    for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        platforms << entry.section(QLatin1Char(':'), 0, 0).trimmed();
    }
    platforms.removeAll(QString());
    if (platforms.isEmpty()) {
        // Qt's own choice. It takes Wayland first in some Wayland sessions
        // only (not under GNOME, for one); counting it in whenever a Wayland
        // display is about never refuses a start that Qt would allow.
        platforms << QStringLiteral("xcb");
        if (environment("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
            !environment("WAYLAND_DISPLAY").isEmpty()) {
            platforms.prepend(QStringLiteral("wayland"));
        }
    }
    return platforms;
}

bool x11Answers(const QString& display) {
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection =
        xcb_connect(display.isEmpty() ? nullptr : name.constData(), nullptr);
    const bool answered = xcb_connection_has_error(connection) == 0;
    // Also for a connection in error, which xcb hands out instead of null.
    xcb_disconnect(connection);
    return answered;
}

// The socket libwayland connects to: WAYLAND_DISPLAY ("wayland-0" when
// unset) in XDG_RUNTIME_DIR, or the path it names.
QString waylandSocket() {
    QString name = environment("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = QStringLiteral("wayland-0");
    }
    if (name.startsWith(QLatin1Char('/'))) {
        return name;
    }
    const QString runtime = environment("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + name;
}

bool waylandAnswers(const QString& path) {
    // A socket handed down by the compositor is connected already.
    if (!environment("WAYLAND_SOCKET").isEmpty()) {
        return true;
    }
    const QByteArray file = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (file.isEmpty() || static_cast<std::size_t>(file.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, file.constData(), static_cast<std::size_t>(file.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool answered =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answered;
}

} // namespace

std::optional<QStringList> unreachableDisplays(int argc, const char* const* argv) {
    QStringList tried;
    for (const QString& platform : platformsTried(argc, argv)) {
        QString display;
        bool answered = false;
        if (platform == QLatin1String("xcb")) {
            display = toolkitOption(argc, argv, "display");
            if (display.isEmpty()) {
                display = environment("DISPLAY");
            }
            answered = x11Answers(display);
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            display = waylandSocket();
            answered = waylandAnswers(display);
        } else {
            return std::nullopt;
        }
        if (answered) {
            return std::nullopt;
        }
        if (!display.isEmpty() && !tried.contains(display)) {
            tried << display;
        }
    }
    return tried;
}

#else

// Other systems have no display server to miss; Qt decides.
std::optional<QStringList> unreachableDisplays(int, const char* const*) {
    return std::nullopt;
}

#endif

} // namespace orvanta
