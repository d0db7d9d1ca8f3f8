/*
 * PrintTo overloads that GoogleTest finds by argument-dependent lookup, which is why they stand in
 * Qt's own namespace.
 */
#pragma once

// Readable failure output for Qt strings in GoogleTest.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    // Each item brings its own comma: a and b print as {"a", "b", }.
    for (const QString& s : l) {
        *os << '"' << s.toStdString() << "\", ";
    }
    *os << '}';
}
inline void PrintTo(const QDateTime& t, std::ostream* os) {
    *os << t.toString(Qt::ISODateWithMs).toStdString();
}
QT_END_NAMESPACE
