#include "ui/version_text.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace orvanta {

QString versionText;

#ifdef _WIN32

QString readFileVersion(const QString& exePath) {
    // The version functions of the ANSI family want the path in the system's
    // code page, which is what toLocal8Bit gives on Windows.
    const QByteArray path = exePath.toLocal8Bit();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.constData(), &handle);
    if (size == 0) {
        return {};
    }
    std::vector<char> buffer(size);  // released on every path out
    if (!GetFileVersionInfoA(path.constData(), 0, size, buffer.data())) {
        return {};
    }
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(buffer.data(), "\\", reinterpret_cast<void**>(&info), &length) ||
        info == nullptr || length == 0 || info->dwSignature != 0xFEEF04BD) {
        return {};
    }
    return QStringLiteral("%1.%2.%3.%4")
        .arg(HIWORD(info->dwFileVersionMS))
        .arg(LOWORD(info->dwFileVersionMS))
        .arg(HIWORD(info->dwFileVersionLS))
        .arg(LOWORD(info->dwFileVersionLS));
}

#else

QString readFileVersion(const QString& exePath) {
    // Executables here carry no version resource; the build stamps the same
    // number into the program instead.
    Q_UNUSED(exePath);
    return QStringLiteral(ORVANTA_FILE_VERSION);
}

#endif

}  // namespace orvanta
