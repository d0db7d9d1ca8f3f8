#include "calendar/zone_offset.h"

#include "calendar/calendar_texts.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <optional>

namespace orvanta {
namespace {

// Local noon lies within this many seconds of noon UTC: no zone's offset has
// ever been larger (the widest, local mean times of the Philippines and
// Alaska, stayed under 16 hours).
constexpr qint64 noonReach = 16 * 3600;

QDateTime noonUtcOf(QDate date) {
    return QDateTime(date, QTime(12, 0), Qt::UTC);
}

int noonOffsetSeconds(const QTimeZone& zone, const QDateTime& noonUtc) {
    // The offsets in force around that noon: before, at and after any change
    // close enough to matter. Noon under an offset is real when the zone
    // shows that very offset at that instant.
    const int candidates[] = {zone.offsetFromUtc(noonUtc.addSecs(-noonReach)),
                              zone.offsetFromUtc(noonUtc),
                              zone.offsetFromUtc(noonUtc.addSecs(noonReach))};
    std::optional<int> firstNoon;
    for (const int offset : candidates) {
        // The larger offset places noon earlier.
        if (zone.offsetFromUtc(noonUtc.addSecs(-offset)) == offset &&
            (!firstNoon || offset > *firstNoon)) {
            firstNoon = offset;
        }
    }
    // No noon at all: the clocks jumped over it, to the offset after.
    return firstNoon.value_or(candidates[2]);
}

// Where the computer keeps its zone files: $TZDIR as the C library reads it,
// else Debian's folder.
QString zoneInfoDir() {
    const QByteArray dir = qgetenv("TZDIR");
    return dir.isEmpty() ? QStringLiteral("/usr/share/zoneinfo") : QString::fromLocal8Bit(dir);
}

bool isZoneFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "TZif";
}

// An id that names a zone file of the database. Qt's list leaves out the
// Etc/ zones and the old US and POSIX-style ones ("EST5EDT") that the files
// hold, and a machine set to UTC is often set to exactly those.
bool isDatabaseId(const QString& id) {
    if (id.startsWith(QLatin1Char('/')) || id.contains(QLatin1String("..")) ||
        id.contains(QLatin1Char('\\'))) {
        return false;
    }
    return isZoneFile(zoneInfoDir() + QLatin1Char('/') + id);
}

} // namespace

QStringList knownZoneIds() {
    static const QStringList ids = [] {
        QSet<QString> found;
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
            found.insert(QString::fromUtf8(id));
        }
        const QString root = zoneInfoDir();
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString id = path.mid(root.size() + 1);
            // Copies of the whole database under other rules, not zones of their own.
            if (id.startsWith(QLatin1String("posix/")) || id.startsWith(QLatin1String("right/")) ||
                !isZoneFile(path) || !QTimeZone(id.toUtf8()).isValid()) {
                continue;
            }
            found.insert(id);
        }
        found.insert(QString::fromUtf8(QTimeZone::systemTimeZoneId()));
        QStringList list(found.begin(), found.end());
        list.sort();
        return list;
    }();
    return ids;
}

QTimeZone zoneFromText(const QString& text) {
    const QString id = text.trimmed();
    if (id.isEmpty()) {
        // QTimeZone would take the empty id as the computer's own zone.
        throw UnknownZoneError(texts::zoneMissing.toString().toStdString());
    }
    // Only the ids of the computer's list: Qt would also take a made-up word
    // such as "Europe" or "Foo" as a rule for UTC, and compute at offset 0
    // without a word.
    const QByteArray bytes = id.toUtf8();
    // The computer's own zone, whatever it is called, since that is where
    // the zone list starts.
    if (bytes == QTimeZone::systemTimeZoneId()) {
        return QTimeZone::systemTimeZone();
    }
    if (QTimeZone::isTimeZoneIdAvailable(bytes)) {
        return QTimeZone(bytes);
    }
    if (isDatabaseId(id)) {
        const QTimeZone zone(bytes);
        if (zone.isValid()) {
            return zone;
        }
    }
    for (const QString& known : knownZoneIds()) {
        if (known.compare(id, Qt::CaseInsensitive) == 0) {
            return QTimeZone(known.toUtf8());
        }
    }
    throw UnknownZoneError(texts::zoneUnknown.arg(id).toStdString());
}

double offsetAtLocalNoon(const QTimeZone& zone, QDate date) {
    return noonOffsetSeconds(zone, noonUtcOf(date)) / 3600.0;
}

double ZoneOffsets::offsetOn(const QString& zoneText, QDate date) {
    if (!looked_ || zoneText != text_) {
        looked_ = false;
        from_ = until_ = QDate();
        zone_ = zoneFromText(zoneText);
        text_ = zoneText;
        looked_ = true;
    }
    if (from_.isValid() && date >= from_ && date <= until_) {
        return offset_;
    }

    const QDateTime noonUtc = noonUtcOf(date);
    const int seconds = noonOffsetSeconds(zone_, noonUtc);
    offset_ = seconds / 3600.0;
    from_ = until_ = QDate();
    if (!zone_.hasTransitions()) {
        return offset_;
    }
    // Every later date whose noon, give or take noonReach, comes before the
    // zone's next change sees nothing but this offset.
    const QDateTime reachStart = noonUtc.addSecs(-noonReach);
    if (zone_.offsetFromUtc(reachStart) != seconds) {
        return offset_;
    }
    const QTimeZone::OffsetData next = zone_.nextTransition(reachStart);
    QDate last(9999, 12, 31);
    if (next.atUtc.isValid()) {
        const QDateTime latestNoon = next.atUtc.toUTC().addSecs(-noonReach).addMSecs(-1);
        last = latestNoon.date();
        if (noonUtcOf(last) > latestNoon) {
            last = last.addDays(-1);
        }
    }
    if (last >= date) {
        from_ = date;
        until_ = last;
    }
    return offset_;
}

} // namespace orvanta
