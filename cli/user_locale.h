#pragma once

#include <QLocale>

namespace orvanta {

// The user's locale as a named locale when the two agree on every form the
// reports read and write. The system locale answers each lookup through a
// query under a lock, and a timetable reads three numbers a day; a named
// locale has its forms at hand. Where the user has mixed the categories
// (numbers of one locale, times of another) the system locale stays.
QLocale userLocale();

} // namespace orvanta
