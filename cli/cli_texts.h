#pragma once

#include <QString>

// The command line's own texts: its help and its errors. The reports and
// their messages are the report layer's and the settings layer's.
namespace orvanta::cli_texts {

inline const QString programName = QStringLiteral("orvanta");
inline const QString productName = QStringLiteral("Orvanta");

inline const QString description = QStringLiteral(
    "Prayer times without the windows. \"orvanta report\" prints the single-day report and "
    "\"orvanta timetable N\" a timetable of N days, each exactly as the main window shows it for "
    "the same settings; \"orvanta month YYYY-MM\" the timetable of a month, also as a PDF "
    "to pin up; \"orvanta qibla\" the direction of the Kaaba from the place. Every option holds "
    "the text its control in the settings window would "
    "hold, and starts from that control's start value. Numbers are read in the number form of "
    "--locale. Without arguments, orvanta opens its windows.\n\n"
    "Exit status: 0 done; 1 a message of the program on standard error (what was printed "
    "before it stays printed); 2 a wrong option or value, with nothing printed.");
inline const QString commandName = QStringLiteral("command");
inline const QString commandHelp =
    QStringLiteral("report: the single-day report. timetable N: N days from --date. places TEXT: "
                   "the places of world.db whose city holds TEXT (\"City, Country\" also "
                   "narrows the country), one a line, as --place takes them, the first 50 "
                   "unless --all is given. month YYYY-MM: the days of that month "
                   "(and of the next ones with --months) as a timetable of those days writes "
                   "them, or with --format pdf a page a month. qibla: the "
                   "Qibla's bearing and distance from the place.");
inline const QString commandSyntax =
    QStringLiteral("report|timetable N|month YYYY-MM|places TEXT|qibla");

inline const QString report = QStringLiteral("report");
inline const QString timetable = QStringLiteral("timetable");
inline const QString qibla = QStringLiteral("qibla");
inline const QString month = QStringLiteral("month");

// Option help: the value's name, then what it does.
inline const QString dateValue = QStringLiteral("YYYY-MM-DD");
inline const QString dateHelp = QStringLiteral("The date of the report or the first day of the "
                                               "timetable. Default: today.");
inline const QString textValue = QStringLiteral("text");
inline const QString numberValue = QStringLiteral("number");
inline const QString latHelp =
    QStringLiteral("Latitude in degrees, north positive (Latitude). Default: 29.0825.");
inline const QString lonHelp =
    QStringLiteral("Longitude in degrees, east positive (Longitude). Default: 48.130278.");
inline const QString elevationHelp = QStringLiteral(
    "Elevation of the place in metres, -500 to 9000 (Elevation (m)); the \"Morocco\" method "
    "takes Sunrise, Sunset and Maghrib at the horizon seen from it. Default: 0, or with --place "
    "the place's elevation.");
inline const QString elevationCorrectionHelp = QStringLiteral(
    "Tick \"Correct Sunrise, Sunset and Maghrib for elevation\": every method takes them at the "
    "horizon seen from --elevation.");
inline const QString tzHelp = QStringLiteral(
    "Time zone in hours east of UTC (Time-Zone). Default: 3.0, or with --place the time zone "
    "from the place's longitude.");
inline const QString methodValue = QStringLiteral("method");
inline const QString methodHelp = QStringLiteral(
    "Calculation method: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait or custom (the "
    "six parameter options); an authority's: gulf (Gulf Region), dubai, qatar, moonsighting "
    "(Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet "
    "(Turkey), tehran (Institute of Geophysics), jafari (Shia Ithna Ashari, Qum), uoif (France), "
    "russia, tunisia, algeria, morocco or jordan; makkah-ramadan (Umm al-Qura with Isha 120 "
    "minutes in Ramadan, by the Hijri date and --hijri-correction); or an item of the settings "
    "window's list. "
    "Default: kuwait.");
inline const QString adjustValue = QStringLiteral("time=minutes,...");
inline const QString adjustHelp = QStringLiteral(
    "Whole minutes added to times on top of the method's, from -59 to 59: fajr, sunrise, dhuhr, "
    "asr, maghrib and isha, e.g. fajr=2,isha=-1. Default: none.");
inline const QString badAdjust = QStringLiteral(
    "--adjust: \"%1\" is not a list of time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; "
    "each once; whole minutes from -59 to 59), e.g. fajr=2,isha=-1.");
inline const QString asrValue = QStringLiteral("rule");
inline const QString asrHelp =
    QStringLiteral("Juristic method for Asr: shafii (Shafii (standard)) or hanafi. Default: "
                   "shafii.");
inline const QString highLatHelp = QStringLiteral(
    "Adjusting method for higher latitude: none (No adjustment), midnight (Middle Of Night), "
    "seventh (Seventh Of Night) or angle (Angle/60th Of Night). Default: none.");
inline const QString cityHelp =
    QStringLiteral("The city named in the title. Default: Al-Fahaheel.");
inline const QString countryHelp =
    QStringLiteral("The country named in the title. Default: Kuwait.");
inline const QString dhuhrMinutesHelp =
    QStringLiteral("Minutes after mid-way (Zwal) for Dhuhr, with every method. Default: 1.0.");
inline const QString maghribMinutesHelp =
    QStringLiteral("Custom Setting: minutes after sunset for Maghrib, taken when --maghrib-angle "
                   "is empty (''). Default: 1.0.");
inline const QString ishaMinutesHelp = QStringLiteral(
    "Custom Setting: minutes after Maghrib for Isha, taken when --isha-angle is empty (''). "
    "Default: 1.0; makkah sets 90.0.");
inline const QString fajrAngleHelp =
    QStringLiteral("Custom Setting: angle for Fajr. Default: 12.0.");
inline const QString maghribAngleHelp =
    QStringLiteral("Custom Setting: angle for Maghrib; empty ('') leaves Maghrib at "
                   "--maghrib-minutes, as an empty edit does in the window. Default: 1.0.");
inline const QString ishaAngleHelp =
    QStringLiteral("Custom Setting: angle for Isha; empty ('') leaves Isha at --isha-minutes, "
                   "as an empty edit does in the window. Default: 17.5.");
inline const QString noRoundTzHelp = QStringLiteral(
    "Untick Round Time Zone: the time zone that --place derives keeps its fraction of an hour.");
inline const QString summerTimeHelp = QStringLiteral(
    "Tick Summer Time: each date takes its clock offset, summer time included, from the time zone "
    "of --zone, else of --place, else of this computer; --tz is then not read.");
inline const QString zoneValue = QStringLiteral("zone");
inline const QString zoneHelp = QStringLiteral(
    "The place's time zone, an IANA id such as Europe/Oslo; implies --summer-time. Default: the "
    "zone of --place, else this computer's.");
inline const QString placeValue = QStringLiteral("City, Country");
inline const QString placeHelp = QStringLiteral(
    "A place of world.db, split at its last comma into city and country (a city may hold "
    "commas, a country does not); the country also by its ISO code (GB) or common English "
    "name (United Kingdom). Sets the city, country, latitude and longitude as the settings "
    "window's city grid shows them, the place's elevation, the place's zone for --summer-time "
    "and, without --tz, the time zone from the longitude, as a double click on the grid does. "
    "--city, --country, --lat, --lon, --elevation and --zone given as well win.");
inline const QString localeValue = QStringLiteral("name");
inline const QString localeHelp = QStringLiteral(
    "Locale of the numbers read and of the dates and times written, such as en_GB, de_DE or C. "
    "Default: the user's.");
inline const QString formatValue = QStringLiteral("format");
inline const QString formatHelp = QStringLiteral(
    "text: the memo's text. csv or json: a row (object) a day with the date (YYYY-MM-DD), N.T., "
    "C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha and Midnight as HH:MM, empty (null) "
    "where a day has no such time, then the city, country, latitude, longitude and time zone. "
    "The second field, Hijri, is the day's Hijri date as YYYY-MM-DD in Hijri numbers (with "
    "--hijri-correction). With --imsak, Imsak follows the date fields, before N.T. With --iqama, "
    "each prayer's congregation follows its time (FajrIqama ... IshaIqama). pdf (month only, "
    "with --output): a page a month, the table a mosque pins up. Default: text.");
inline const QString monthsValue = QStringLiteral("N");
inline const QString monthsHelp =
    QStringLiteral("month: this many months from the one given, a page each in a PDF. Default: 1.");
inline const QString outputValue = QStringLiteral("file");
inline const QString outputHelp = QStringLiteral("month --format pdf: the PDF file to write.");
inline const QString hijriHelp = QStringLiteral(
    "Tick Show Hijri Date: the text's title names the Hijri date after the date, and a "
    "timetable has a Hijri column after the date.");
inline const QString hijriCorrectionValue = QStringLiteral("days");
inline const QString hijriCorrectionHelp = QStringLiteral(
    "Hijri Date Correction: days added to the Umm al-Qura date, from -2 to 2. Default: 0.");

inline const QString imsakValue = QStringLiteral("minutes");
inline const QString imsakHelp = QStringLiteral(
    "Tick Show Imsak with Imsak this many minutes before Fajr, from 0 to 30: the report has an "
    "Imsak row above Fajr, a timetable an Imsak column after the date columns.");

inline const QString iqamaValue = QStringLiteral("prayer=minutes|HH:MM,...");
inline const QString iqamaHelp = QStringLiteral(
    "Tick Show Congregation Times: a timetable has each prayer's congregation (iqama) after its "
    "time, Friday's Dhuhr at Jumu'ah's. Per prayer (fajr, dhuhr, asr, maghrib, isha, jumuah) "
    "whole minutes after the call, from 0 to 120, or a fixed time HH:MM (one earlier than the "
    "call is the call's own time), e.g. fajr=20,jumuah=13:30; an empty list keeps them all. "
    "Default for each: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.");

inline const QString versionLine = QStringLiteral("Orvanta %1");

// Wrong options and values: one line each, after the program's name.
inline const QString errorPrefix = QStringLiteral("orvanta: ");
inline const QString seeHelp = QStringLiteral(" (orvanta --help lists the options)");
inline const QString noCommand =
    QStringLiteral("give a command: report, timetable N, month YYYY-MM or qibla");
inline const QString unknownCommand = QStringLiteral(
    "unknown command '%1': the commands are report, timetable N, month YYYY-MM, places TEXT and "
    "qibla");
inline const QString noDayCount =
    QStringLiteral("timetable needs a number of days, as in: orvanta timetable 30");
// %1 the text given, %2 the most days a timetable can cover.
inline const QString badDayCount =
    QStringLiteral("the number of days '%1' is not a whole number from 1 to %2");
// %1 the day count, %2 the first date, %3 the last date there is.
inline const QString timetablePastLastDate =
    QStringLiteral("a timetable of %1 days from %2 would run past %3, the last date there is");
inline const QString noMonth =
    QStringLiteral("month needs a month written YYYY-MM, as in: orvanta month 2027-02");
// %1 the text given, %2 the first and %3 the last month there is.
inline const QString badMonth =
    QStringLiteral("the month '%1' is not a month written YYYY-MM from %2 to %3");
// %1 the text given, %2 the most months.
inline const QString badMonthCount =
    QStringLiteral("--months '%1' is not a whole number from 1 to %2");
// %1 the count, %2 the first month, %3 the last month there is.
inline const QString monthsPastLastDate =
    QStringLiteral("%1 months from %2 would run past %3, the last month there is");
inline const QString monthOptionOnly = QStringLiteral("%1 is for month only: drop it");
inline const QString monthTakesNoDate =
    QStringLiteral("month takes its month as YYYY-MM, not --date: drop --date");
inline const QString pdfNeedsOutput =
    QStringLiteral("--format pdf needs --output FILE: a PDF is not written to the terminal");
inline const QString outputPdfOnly =
    QStringLiteral("--output is for --format pdf only: the other forms go to standard output");
inline const QString pdfNeedsGui =
    QStringLiteral("the PDF could not be drawn: no graphics were started for it");
inline const QString extraArgument = QStringLiteral("unexpected argument '%1'");
inline const QString badDate = QStringLiteral(
    "--date '%1' is not a date written YYYY-MM-DD from %2 to %3");
// %1 the option, %2 the value, %3 the words it takes.
inline const QString badChoice = QStringLiteral("%1 '%2' is none of: %3");
// %1 the value, %2 and %3 the least and the greatest correction.
inline const QString badHijriCorrection =
    QStringLiteral("--hijri-correction '%1' is not a whole number from %2 to %3");
// %1 the value, %2 and %3 the least and the most minutes.
inline const QString badImsak =
    QStringLiteral("--imsak '%1' is not a whole number of minutes from %2 to %3");
// %1 the part of the list that does not read.
inline const QString badIqama = QStringLiteral(
    "--iqama: \"%1\" is not prayer=minutes or prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha or "
    "jumuah, each once; whole minutes from 0 to 120, a time from 00:00 to 23:59), e.g. "
    "fajr=20,jumuah=13:30.");
inline const QString qiblaTextOnly = QStringLiteral("qibla is written as text only: drop --format");
inline const QString badLocale =
    QStringLiteral("--locale '%1' is not the name of a locale, such as en_GB or de_DE");
inline const QString badPlace =
    QStringLiteral("--place '%1' is not written \"City, Country\"");
inline const QString unknownPlace = QStringLiteral("--place '%1' matches no place in %2");
// After unknownPlace when rows of the name were left out: %1 how many.
inline const QString placesSkipped = QStringLiteral(
    " (%1 row(s) of that name left out: their latitude or longitude is not a number on Earth)");
// %1 the value, %2 how many, %3 the database; each place follows on a line.
inline const QString severalPlaces = QStringLiteral(
    "--place '%1' matches %2 places in %3; give --city, --lat and --lon of one of them:");
// %1 city, %2 country, %3 latitude, %4 longitude, as the city grid shows them.
inline const QString placeLine = QStringLiteral("  %1, %2\t%3\t%4");
// After a place that matched nothing: %1 the nearest names, "; " between.
inline const QString didYouMean = QStringLiteral("; did you mean: %1");
inline const QString places = QStringLiteral("places");
inline const QString noPlacesText =
    QStringLiteral("places needs a part of a name, as in: orvanta places london");
// %1 the text, %2 the database.
inline const QString noPlaces = QStringLiteral("places '%1' matches no place in %2");
// After the first placesShown places when more match: %1 how many more.
inline const QString placesMore = QStringLiteral(
    "... and %1 more: give more of the name, or \"City, Country\" to narrow it to a country, "
    "or --all to list them all");
// The most places "places" prints without --all.
inline constexpr int placesShown = 50;
inline const QString allHelp =
    QStringLiteral("places: list every match, not only the first 50.");
// %1 the option (with its dashes): one that "places" does not use.
inline const QString placesOptionUnused =
    QStringLiteral("places does not use %1: drop it");
inline const QString allPlacesOnly = QStringLiteral("--all is for places only: drop it");
inline const QString placesNoWorldDb = QStringLiteral(
    "places needs world.db, which is neither in the working folder, nor beside the program, nor "
    "in its data folder (share/orvanta).");

// %1 the option, %2 the value: a parameter option whose value is no number.
inline const QString badNumber =
    QStringLiteral("%1 '%2' is not a number in the form of --locale, such as 15 or 17.5");

// Summer time with a zone this computer does not know, or with none.
inline const QString zoneUnknown = QStringLiteral(
    "the time zone \"%1\" is not known; orvanta --list-zones lists the ids this computer knows");
inline const QString zoneMissing = QStringLiteral(
    "Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones lists "
    "the ids)");
inline const QString listZonesHelp =
    QStringLiteral("Print the time-zone ids that --zone takes, one a line, and exit.");

// Notes on standard error; the run goes on and its exit status stays.
// The settings window's zone hint, naming the option instead of the tick.
inline const QString zoneHint =
    QStringLiteral("%1's clocks show %2 on %3 (%4); add --summer-time to use them.");
// %1 the option, %2 the method's item.
inline const QString optionNotUsed = QStringLiteral("%1 is not used by %2");
// %1 the minutes option, %2 Custom Setting's item, %3 the angle option.
inline const QString optionNotUsedByAngle =
    QStringLiteral("%1 is not used by %2 while %3 holds an angle; give %3 '' to use the minutes");

// No command and no display: the windows cannot open.
inline const QString noDisplay = QStringLiteral(
    "there is no display to open the windows on; give a command to print the times here, as in: "
    "orvanta report (orvanta --help lists the options)");

// No command, and no display of those tried answers (%1: each in quotes,
// joined by ", ").
inline const QString displayUnreachable = QStringLiteral(
    "cannot open the display %1 to open the windows on; give a command to print the times here, "
    "as in: orvanta report (orvanta --help lists the options)");

// Standard output could not be written (a full disk, a closed stream): %1 why.
inline const QString writeFailed = QStringLiteral("cannot write the output: %1");
inline const QString unknownWriteError = QStringLiteral("write error");

// No world.db anywhere, where the window would ask for one.
inline const QString noWorldDb = QStringLiteral(
    "--place needs world.db, which is neither in the working folder, nor beside the program, nor "
    "in its data folder (share/orvanta).");

}  // namespace orvanta::cli_texts
