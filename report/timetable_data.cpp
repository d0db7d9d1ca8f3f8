/*
 * Writes a timetable to a text stream as CSV or JSON, one record a day, in forms that do not
 * depend on the user's locale. timetableBegun has to come first: it settles the optional fields,
 * prepares the place's text and writes the CSV header or the opening bracket. Each timetableRow
 * then adds a record, and finish closes the JSON array. The place is formed once and stops just
 * short of the time zone's value, which is added per row because the offset can change within a
 * timetable. A missing time is an empty field in CSV and null in JSON.
 */
#include "report/timetable_data.h"

#include <algorithm>

#include "report/night.h"
#include "report/report_texts.h"
#include "calendar/hijri_date.h"
#include "settings/locale_text.h"

namespace orvanta {
namespace {

// Numbers in data files are in one form whatever the user's locale: a
// decimal comma would clash with the CSV separator and is no JSON number.
QString dataNumber(double value) {
    return formatNumber(value, QLocale::c());
}

}  // namespace

// Quotes are added only around a text with a comma, a quote or a line break in it; other texts are
// returned unchanged.
QString csvField(const QString& text) {
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(),
                     [](QChar c) { return special.contains(c); })) {
        return text;
    }
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, or that pair would be doubled too:
    // 5" pipe becomes "5"" pipe".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvTextField(const QString& raw) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // A name with ESC or BEL in it would reach whatever shows the file.
    const QString text = printableText(raw);
    // A spreadsheet can take a field with such a first character for a formula, so an apostrophe
    // goes before it: -Town becomes '-Town. The test looks at the text after printableText, as
    // that is what gets written. Latitude and longitude do not come through here, so a negative
    // one stays a number.
    if (!text.isEmpty() && formulaStarts.contains(text.front())) {
        return csvField(QLatin1Char('\'') + text);
    }
    return csvField(text);
}

// The result includes the surrounding quotes. Characters from 0x20 up, other than the quote and
// the backslash, are copied as they are, letters outside ASCII included.
QString jsonString(const QString& text) {
    QString s;
    s.reserve(text.size() + 2);
    s += QLatin1Char('"');
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"':
            s += QStringLiteral("\\\"");
            break;
        case '\\':
            s += QStringLiteral("\\\\");
            break;
        case '\b':
            s += QStringLiteral("\\b");
            break;
        case '\f':
            s += QStringLiteral("\\f");
            break;
        case '\n':
            s += QStringLiteral("\\n");
            break;
        case '\r':
            s += QStringLiteral("\\r");
            break;
        case '\t':
            s += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20) {
                s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                s += c;
            }
        }
    }
    s += QLatin1Char('"');
    return s;
}

QString minutesText(int minutes) {
    const int m = minuteOfDay(minutes);
    // All five characters start as colons and the four digits overwrite all but the middle one.
    // For 1439 the digits are 2, 3, 5 and 9, giving 23:59. The last digit can be taken from m
    // directly because an hour is a multiple of ten minutes.
    QString text(5, QLatin1Char(':'));
    text[0] = QLatin1Char(static_cast<char>('0' + m / 600));
    text[1] = QLatin1Char(static_cast<char>('0' + m / 60 % 10));
    text[3] = QLatin1Char(static_cast<char>('0' + m % 60 / 10));
    text[4] = QLatin1Char(static_cast<char>('0' + m % 10));
    return text;
}

QString hijriField(const TimetableDay& day) {
    return day.hijri ? hijriIsoText(*day.hijri) : QString();
}

// The Hijri field is chosen here, while Imsak and the congregations follow the title given to
// timetableBegun. The stream is not copied, so it must outlive the writer.
TimetableDataWriter::TimetableDataWriter(QTextStream& out, DataFormat format, bool hijriField)
    : out_(out), format_(format), hijriField_(hijriField) {}

void TimetableDataWriter::timetableBegun(const TimetableTitle& title) {
    // The trailing comma leaves room for the row's offset, which comes last.
    csvPlace_ = csvTextField(title.city) + QLatin1Char(',') + csvTextField(title.country) +
                QLatin1Char(',') + dataNumber(title.latitude) + QLatin1Char(',') +
                dataNumber(title.longitude) + QLatin1Char(',');
    const QString values[] = {jsonString(title.city), jsonString(title.country),
                              dataNumber(title.latitude), dataNumber(title.longitude)};
    jsonPlace_.clear();
    // The four values pair with the first four keys by position. The fifth key, the time zone's,
    // is added after the loop with its colon but no value; writeJsonObject supplies that.
    for (qsizetype i = 0; i < std::ssize(values); ++i) {
        jsonPlace_ += QLatin1Char(',') + jsonString(texts::jsonPlaceKeys[i]) + QLatin1Char(':') +
                      values[i];
    }
    jsonPlace_ += QLatin1Char(',') + jsonString(texts::jsonPlaceKeys.back()) + QLatin1Char(':');
    // A second call renews the place's text for the rows that follow, but writes no second header
    // or bracket and leaves the optional fields as first chosen.
    if (begun_) {
        return;
    }
    begun_ = true;
    imsakField_ = title.showImsak;
    congregationFields_ = title.showCongregation;
    if (format_ == DataFormat::Csv) {
        QStringList header{texts::csvDate};
        if (hijriField_) {
            header << texts::csvHijri;
        }
        if (imsakField_) {
            header << texts::csvImsak;
        }
        // With both flags off, name i belongs to day.times[i] and the last name is Midnight's. The
        // optional columns are added by hand around them, in the order writeCsvRow uses.
        const QStringList columns = timetableColumnNames(false, false);
        for (std::size_t i = 0; i < timetableTimeCount; ++i) {
            header << columns[static_cast<qsizetype>(i)];
            if (const std::optional<std::size_t> p = congregationAfter(i);
                p && congregationFields_) {
                header << texts::csvCongregation[static_cast<qsizetype>(*p)];
            }
        }
        header << columns.back() << texts::csvPlaceColumns;
        for (QString& name : header) {
            name = csvField(name);
        }
        out_ << header.join(QLatin1Char(',')) << '\n';
    } else {
        // No line break follows, since each object brings the one before it. That lets an empty
        // timetable close as [].
        out_ << '[';
    }
}

void TimetableDataWriter::timetableRow(const TimetableDay& day) {
    if (format_ == DataFormat::Csv) {
        writeCsvRow(day);
    } else {
        writeJsonObject(day);
    }
    // Counted after the write, because writeJsonObject takes a count of zero as the sign of the
    // first object.
    ++rows_;
}

void TimetableDataWriter::writeCsvRow(const TimetableDay& day) {
    // The times are digits and a colon, never in need of quotes.
    QString row = day.date.toString(Qt::ISODate);
    // Ten times of six characters each, comma included, are the nine of the day and Midnight. This
    // is only a size hint; the string grows if optional fields need more.
    row.reserve(row.size() + 10 * 6 + csvPlace_.size() + 13);
    if (hijriField_) {
        // Digits and dashes.
        row += QLatin1Char(',');
        row += hijriField(day);
    }
    if (imsakField_) {
        row += QLatin1Char(',');
        row += day.imsak;
    }
    // The order and the congregation test must match those of the header in timetableBegun, or
    // values end up under the wrong names.
    for (std::size_t i = 0; i < timetableTimeCount; ++i) {
        row += QLatin1Char(',');
        row += day.times[i];
        if (const std::optional<std::size_t> p = congregationAfter(i); p && congregationFields_) {
            row += QLatin1Char(',');
            row += day.congregation[*p];
        }
    }
    // The comma is written even without a midnight, so the place's columns stay where they are.
    row += QLatin1Char(',');
    if (day.hasMidnight()) {
        row += minutesText(day.midnightMinutes);
    }
    row += QLatin1Char(',');
    row += csvPlace_;
    row += zoneText(day.timeZone);
    row += QLatin1Char('\n');
    out_ << row;
}

void TimetableDataWriter::writeJsonObject(const TimetableDay& day) {
    // The keys with their quotes and colons, made once.
    static const QString datePrefix = QLatin1Char('{') + jsonString(texts::jsonDate) + QLatin1Char(':');
    static const QStringList timePrefixes = [] {
        QStringList prefixes;
        for (const QString& key : texts::jsonTimeKeys) {
            prefixes << QLatin1Char(',') + jsonString(key) + QLatin1Char(':');
        }
        return prefixes;
    }();
    // An empty text becomes null and its key is still written, so a day without some time has the
    // same keys as the others.
    const auto time = [](const QString& text) {
        // Digits with a colon or dashes: nothing to escape.
        return text.isEmpty() ? QStringLiteral("null")
                              : QLatin1Char('"') + text + QLatin1Char('"');
    };
    // The separator goes before the object rather than after it: nobody knows here which row is
    // the last, and JSON allows no trailing comma.
    QString object = rows_ == 0 ? QStringLiteral("\n") : QStringLiteral(",\n");
    object.reserve(300 + jsonPlace_.size());
    object += datePrefix;
    object += QLatin1Char('"') + day.date.toString(Qt::ISODate) + QLatin1Char('"');
    if (hijriField_) {
        static const QString hijriPrefix =
            QLatin1Char(',') + jsonString(texts::jsonHijri) + QLatin1Char(':');
        object += hijriPrefix;
        object += time(hijriField(day));
    }
    if (imsakField_) {
        static const QString imsakPrefix =
            QLatin1Char(',') + jsonString(texts::jsonImsak) + QLatin1Char(':');
        object += imsakPrefix;
        object += time(day.imsak);
    }
    static const QStringList congregationPrefixes = [] {
        QStringList prefixes;
        for (const QString& key : texts::jsonCongregation) {
            prefixes << QLatin1Char(',') + jsonString(key) + QLatin1Char(':');
        }
        return prefixes;
    }();
    for (std::size_t i = 0; i < timetableTimeCount; ++i) {
        object += timePrefixes[static_cast<qsizetype>(i)];
        object += time(day.times[i]);
        if (const std::optional<std::size_t> p = congregationAfter(i); p && congregationFields_) {
            object += congregationPrefixes[static_cast<qsizetype>(*p)];
            object += time(day.congregation[*p]);
        }
    }
    // The tenth key, after the nine times, is Midnight's.
    object += timePrefixes[static_cast<qsizetype>(timetableTimeCount)];
    object += time(day.hasMidnight() ? minutesText(day.midnightMinutes) : QString());
    // This ends with the time zone's key and colon, and the offset on the next line completes the
    // pair.
    object += jsonPlace_;
    object += zoneText(day.timeZone);
    object += QLatin1Char('}');
    out_ << object;
}

// The reference is to a member that the next change of offset overwrites, so callers append it at
// once.
const QString& TimetableDataWriter::zoneText(double timeZone) {
    // A timetable's rows share their offset, or change it a few times a year.
    if (zoneText_.isEmpty() || timeZone != zone_) {
        zone_ = timeZone;
        zoneText_ = dataNumber(timeZone);
    }
    return zoneText_;
}

void TimetableDataWriter::finish() {
    // CSV needs no ending. In JSON the bracket is written once and only if one was opened, so
    // finish can be called again or without a timetable.
    if (format_ == DataFormat::Json && begun_ && !finished_) {
        out_ << (rows_ == 0 ? "]\n" : "\n]\n");
    }
    finished_ = true;
}

}  // namespace orvanta
