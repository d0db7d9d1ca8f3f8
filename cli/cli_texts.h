/*
 * Keeps the wording of the command line in one place, as inline constants that every including
 * source shares. Texts made with ORVANTA_TR are constexpr and hold no finished translation, so
 * they follow the language in force when they are used; runCommandLine therefore installs the
 * run's language before it builds the options and their help. Plain QString constants stay the
 * same in every language: the command words, the program's name and fixed line patterns. The
 * numbered places (%1, %2) are filled by the callers with arg(), so a change in their number or
 * meaning has to be made at both ends.
 */
#pragma once

#include "i18n/tr_text.h"

#include <QString>

// The command line's own texts: its help and its errors. The reports and
// their messages are the report layer's and the settings layer's.
namespace orvanta::cli_texts {

// helpText puts this into the usage line. errorPrefix and several messages spell the name out
// themselves, so a change here does not reach them.
inline const QString programName = QStringLiteral("orvanta");
// commandLineMain sets this as the application's name, which Qt also uses to build its default
// settings and data paths.
inline const QString productName = QStringLiteral("Orvanta");

// The exit statuses are a promise to scripts and have to agree with exitDone, exitMessage and
// exitUsage. That status 2 comes with nothing printed rests on order: readInvocation checks the
// day count and the last date before a command writes its first row.
inline constexpr TrText description = ORVANTA_TR(
    "CommandLine",
    "Prayer times without the windows. \"orvanta report\" prints the single-day report and "
    "\"orvanta timetable N\" a timetable of N days, each exactly as the main window shows it for "
    "the same settings; \"orvanta month YYYY-MM\" the timetable of a month, also as a PDF "
    "to pin up; \"orvanta qibla\" the direction of the Kaaba from the place. Every option holds "
    "the text its control in the settings window would "
    "hold, and starts from that control's start value. Numbers are read in the number form of "
    "--locale. Without arguments, orvanta opens its windows.\n\n"
    "Exit status: 0 done; 1 a message of the program on standard error (what was printed "
    "before it stays printed); 2 a wrong option or value, with nothing printed.");
// Heads the command's entry in the help's list of arguments; the usage line shows commandSyntax
// instead.
inline constexpr TrText commandName = ORVANTA_TR("CommandLine", "command");
inline constexpr TrText commandHelp = ORVANTA_TR(
    "CommandLine", "report: the single-day report. timetable N: N days from --date. places TEXT: "
                   "the places of world.db whose city holds TEXT (\"City, Country\" also "
                   "narrows the country), one a line, as --place takes them, the first 50 "
                   "unless --all is given. month YYYY-MM: the days of that month "
                   "(and of the next ones with --months) as a timetable of those days writes "
                   "them, or with --format pdf a page a month. qibla: the "
                   "Qibla's bearing and distance from the place.");
// Goes to the parser and also into helpText, which replaces Qt's first line: in English the result
// is "Usage: orvanta [options] report|timetable N|...".
inline constexpr TrText commandSyntax =
    ORVANTA_TR("CommandLine", "report|timetable N|month YYYY-MM|places TEXT|qibla");

// The command words are compared exactly with the first positional argument, so "Report" is an
// unknown command, and they are not translated.
inline const QString report = QStringLiteral("report");
// Also read by takeNegativeDayCount, before the parser runs, to find where a negative count may
// stand.
inline const QString timetable = QStringLiteral("timetable");
// Takes no second word, and runCommandLine checks its settings with coordinateFault where the
// other commands go through settingsFault.
inline const QString qibla = QStringLiteral("qibla");
// Ends up as a timetable unless a PDF is asked for: readMonths turns "2027-02" into the first date
// 2027-02-01 and the day count 28, and the report command does the rest.
inline const QString month = QStringLiteral("month");

// Option help: the value's name, then what it does.
inline const QString dateValue = QStringLiteral("YYYY-MM-DD");
// Today is taken once, when commandLineMain fills the context, so a run that passes midnight keeps
// one date.
inline constexpr TrText dateHelp =
    ORVANTA_TR("CommandLine", "The date of the report or the first day of the "
                              "timetable. Default: today.");
// A value name is what makes Qt expect a value after an option; --all and --list-zones have none
// and are plain switches.
inline constexpr TrText textValue = ORVANTA_TR("CommandLine", "text");
inline constexpr TrText numberValue = ORVANTA_TR("CommandLine", "number");
// The defaults in this and the following help texts are typed in, not read from the settings, so a
// changed start value has to be changed here as well.
inline constexpr TrText latHelp =
    ORVANTA_TR("CommandLine", "Latitude in degrees, north positive (Latitude). Default: 29.0825.");
inline constexpr TrText lonHelp = ORVANTA_TR(
    "CommandLine", "Longitude in degrees, east positive (Longitude). Default: 48.130278.");
inline constexpr TrText elevationHelp = ORVANTA_TR(
    "CommandLine",
    "Elevation of the place in metres, -500 to 9000 (Elevation (m)); the \"Morocco\" method "
    "takes Sunrise, Sunset and Maghrib at the horizon seen from it. Default: 0, or with --place "
    "the place's elevation.");
inline constexpr TrText elevationCorrectionHelp = ORVANTA_TR(
    "CommandLine",
    "Tick \"Correct Sunrise, Sunset and Maghrib for elevation\": every method takes them at the "
    "horizon seen from --elevation.");
inline constexpr TrText tzHelp = ORVANTA_TR(
    "CommandLine",
    "Time zone in hours east of UTC (Time-Zone). Default: 3.0, or with --place the time zone "
    "from the place's longitude.");
inline constexpr TrText methodValue = ORVANTA_TR("CommandLine", "method");
// The method words are typed out here, while badChoice has its words filled in by the caller. A
// method that is added or renamed has to be entered in this text by hand.
inline constexpr TrText methodHelp = ORVANTA_TR(
    "CommandLine",
    "Calculation method: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait or custom (the "
    "six parameter options); an authority's: gulf (Gulf Region), dubai, qatar, moonsighting "
    "(Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet "
    "(Turkey), tehran (Institute of Geophysics), jafari (Shia Ithna Ashari, Qum), uoif (France), "
    "russia, tunisia, algeria, morocco or jordan; makkah-ramadan (Umm al-Qura with Isha 120 "
    "minutes in Ramadan, by the Hijri date and --hijri-correction); or an item of the settings "
    "window's list. "
    "Default: kuwait.");
inline constexpr TrText adjustValue = ORVANTA_TR("CommandLine", "time=minutes,...");
inline constexpr TrText adjustHelp = ORVANTA_TR(
    "CommandLine",
    "Whole minutes added to times on top of the method's, from -59 to 59: fajr, sunrise, dhuhr, "
    "asr, maghrib and isha, e.g. fajr=2,isha=-1. Default: none.");
// Range, names and example are the same as in adjustHelp and have to change together with it. The
// option's name is part of the text, so %1 is only the value that could not be read.
inline constexpr TrText badAdjust = ORVANTA_TR(
    "CommandLine",
    "--adjust: \"%1\" is not a list of time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; "
    "each once; whole minutes from -59 to 59), e.g. fajr=2,isha=-1.");
inline constexpr TrText asrValue = ORVANTA_TR("CommandLine", "rule");
inline constexpr TrText asrHelp = ORVANTA_TR(
    "CommandLine", "Juristic method for Asr: shafii (Shafii (standard)) or hanafi. Default: "
                   "shafii.");
inline constexpr TrText highLatHelp = ORVANTA_TR(
    "CommandLine",
    "Adjusting method for higher latitude: none (No adjustment), midnight (Middle Of Night), "
    "seventh (Seventh Of Night) or angle (Angle/60th Of Night). Default: none.");
inline constexpr TrText cityHelp =
    ORVANTA_TR("CommandLine", "The city named in the title. Default: Al-Fahaheel.");
inline constexpr TrText countryHelp =
    ORVANTA_TR("CommandLine", "The country named in the title. Default: Kuwait.");
inline constexpr TrText dhuhrMinutesHelp = ORVANTA_TR(
    "CommandLine", "Minutes after mid-way (Zwal) for Dhuhr, with every method. Default: 1.0.");
// --maghrib-angle starts at 1.0, so these minutes count for nothing until that option is given as
// ''. optionNotUsedByAngle is the note for a run that sets the minutes while an angle still
// stands.
inline constexpr TrText maghribMinutesHelp = ORVANTA_TR(
    "CommandLine", "Custom Setting: minutes after sunset for Maghrib, taken when --maghrib-angle "
                   "is empty (''). Default: 1.0.");
// The same rule as for Maghrib: the angle starts at 17.5 and has to be emptied first. The start
// value here also depends on the method, as makkah brings its own 90 minutes.
inline constexpr TrText ishaMinutesHelp = ORVANTA_TR(
    "CommandLine",
    "Custom Setting: minutes after Maghrib for Isha, taken when --isha-angle is empty (''). "
    "Default: 1.0; makkah sets 90.0.");
// There is no minutes option for Fajr to fall back on, so this text offers no empty value as the
// two below do.
inline constexpr TrText fajrAngleHelp =
    ORVANTA_TR("CommandLine", "Custom Setting: angle for Fajr. Default: 12.0.");
// The two quotes are how a shell passes an empty argument; the program receives an empty text, not
// the quotes.
inline constexpr TrText maghribAngleHelp = ORVANTA_TR(
    "CommandLine", "Custom Setting: angle for Maghrib; empty ('') leaves Maghrib at "
                   "--maghrib-minutes, as an empty edit does in the window. Default: 1.0.");
inline constexpr TrText ishaAngleHelp = ORVANTA_TR(
    "CommandLine", "Custom Setting: angle for Isha; empty ('') leaves Isha at --isha-minutes, "
                   "as an empty edit does in the window. Default: 17.5.");
// A switch has no value and can only turn its box away from the start state, which is why this one
// unticks and --summer-time ticks.
inline constexpr TrText noRoundTzHelp = ORVANTA_TR(
    "CommandLine",
    "Untick Round Time Zone: the time zone that --place derives keeps its fraction of an hour.");
// The offset is found for each date, not once a run: with Europe/Oslo a day in January is at UTC+1
// and one in July at UTC+2, so a long timetable can change its offset midway.
inline constexpr TrText summerTimeHelp = ORVANTA_TR(
    "CommandLine",
    "Tick Summer Time: each date takes its clock offset, summer time included, from the time zone "
    "of --zone, else of --place, else of this computer; --tz is then not read.");
inline constexpr TrText zoneValue = ORVANTA_TR("CommandLine", "zone");
// Because it implies --summer-time, a --tz given beside it is not read either.
inline constexpr TrText zoneHelp = ORVANTA_TR(
    "CommandLine",
    "The place's time zone, an IANA id such as Europe/Oslo; implies --summer-time. Default: the "
    "zone of --place, else this computer's.");
inline constexpr TrText placeValue = ORVANTA_TR("CommandLine", "City, Country");
// Splitting at the last comma makes "Washington, D.C., United States" the city "Washington, D.C."
// in the country "United States". At the first comma the country would become "D.C., United
// States".
inline constexpr TrText placeHelp = ORVANTA_TR(
    "CommandLine",
    "A place of world.db, split at its last comma into city and country (a city may hold "
    "commas, a country does not); the country also by its ISO code (GB) or common English "
    "name (United Kingdom). Sets the city, country, latitude and longitude as the settings "
    "window's city grid shows them, the place's elevation, the place's zone for --summer-time "
    "and, without --tz, the time zone from the longitude, as a double click on the grid does. "
    "--city, --country, --lat, --lon, --elevation and --zone given as well win.");
inline constexpr TrText localeValue = ORVANTA_TR("CommandLine", "name");
// Decides how numbers and dates are read and written, not the language of the words, which is
// --language's. For the text form runCommandLine combines the two: the installed language with
// this locale's name.
inline constexpr TrText localeHelp = ORVANTA_TR(
    "CommandLine",
    "Locale of the numbers read and of the dates and times written, such as en_GB, de_DE or C. "
    "Default: the user's.");
inline constexpr TrText formatValue = ORVANTA_TR("CommandLine", "format");
// The order and names of the fields are what programs reading the CSV or JSON rely on. For
// "report" these two forms set the day count to "1", so its single day comes out as a timetable of
// one row.
inline constexpr TrText formatHelp = ORVANTA_TR(
    "CommandLine",
    "text: the memo's text. csv or json: a row (object) a day with the date (YYYY-MM-DD), N.T., "
    "C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha and Midnight as HH:MM, empty (null) "
    "where a day has no such time, then the city, country, latitude, longitude and time zone. "
    "The second field, Hijri, is the day's Hijri date as YYYY-MM-DD in Hijri numbers (with "
    "--hijri-correction). With --imsak, Imsak follows the date fields, before N.T. With --iqama, "
    "each prayer's congregation follows its time (FajrIqama ... IshaIqama). pdf (month only, "
    "with --output): a page a month, the table a mosque pins up. Default: text.");
inline constexpr TrText monthsValue = ORVANTA_TR("CommandLine", "N");
// "month 2027-02 --months 3" runs from 2027-02-01 to 2027-04-30, a day count of 28 + 31 + 30 = 89.
// The number is read in the C locale whatever --locale says, unlike the day count of "timetable".
inline constexpr TrText monthsHelp = ORVANTA_TR(
    "CommandLine", "month: this many months from the one given, a page each in a PDF. Default: 1.");
inline constexpr TrText outputValue = ORVANTA_TR("CommandLine", "file");
inline constexpr TrText outputHelp =
    ORVANTA_TR("CommandLine", "month --format pdf: the PDF file to write.");
inline constexpr TrText hijriHelp =
    ORVANTA_TR("CommandLine",
               "Tick Show Hijri Date: the text's title names the Hijri date after the date, and a "
               "timetable has a Hijri column after the date.");
inline constexpr TrText hijriCorrectionValue = ORVANTA_TR("CommandLine", "days");
// The range is typed in here, but badHijriCorrection gets its bounds through %2 and %3. A new
// range changes the message by itself and leaves this text behind; the same goes for imsakHelp and
// badImsak.
inline constexpr TrText hijriCorrectionHelp = ORVANTA_TR(
    "CommandLine",
    "Hijri Date Correction: days added to the Umm al-Qura date, from -2 to 2. Default: 0.");

inline constexpr TrText imsakValue = ORVANTA_TR("CommandLine", "minutes");
inline constexpr TrText imsakHelp = ORVANTA_TR(
    "CommandLine",
    "Tick Show Imsak with Imsak this many minutes before Fajr, from 0 to 30: the report has an "
    "Imsak row above Fajr, a timetable an Imsak column after the date columns.");

inline constexpr TrText iqamaValue = ORVANTA_TR("CommandLine", "prayer=minutes|HH:MM,...");
// With a call at 12:10, dhuhr=15 gives 12:25, and a fixed dhuhr=12:00 gives 12:10, since a
// congregation is not put before its call. The limits are repeated in badIqama.
inline constexpr TrText iqamaHelp = ORVANTA_TR(
    "CommandLine",
    "Tick Show Congregation Times: a timetable has each prayer's congregation (iqama) after its "
    "time, Friday's Dhuhr at Jumu'ah's. Per prayer (fajr, dhuhr, asr, maghrib, isha, jumuah) "
    "whole minutes after the call, from 0 to 120, or a fixed time HH:MM (one earlier than the "
    "call is the call's own time), e.g. fajr=20,jumuah=13:30; an empty list keeps them all. "
    "Default for each: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.");

// %1 is the version from the run's context; as a plain QString the line does not change with
// --language.
inline const QString versionLine = QStringLiteral("Orvanta %1");

// Wrong options and values: one line each, after the program's name.
inline const QString errorPrefix = QStringLiteral("orvanta: ");
// Starts with a space because it is appended to another message, such as the parser's own error
// text; a translation has to keep that space.
inline constexpr TrText seeHelp = ORVANTA_TR("CommandLine", " (orvanta --help lists the options)");
// Reached when the options parse but no word is left over. A lone "--" does this: isCommandLine
// takes it for a command line, and the parser then finds no positional argument.
inline constexpr TrText noCommand =
    ORVANTA_TR("CommandLine", "give a command: report, timetable N, month YYYY-MM or qibla");
// readInvocation tests the command before it reads --locale, --format and --date, so a mistyped
// command is named ahead of a wrong value in those.
inline constexpr TrText unknownCommand = ORVANTA_TR(
    "CommandLine",
    "unknown command '%1': the commands are report, timetable N, month YYYY-MM, places TEXT and "
    "qibla");
// Only for a "timetable" with no second word. A negative count has been put back behind the
// command by then, so "timetable -5" gets badDayCount with '-5' in it.
inline constexpr TrText noDayCount =
    ORVANTA_TR("CommandLine", "timetable needs a number of days, as in: orvanta timetable 30");
// %1 the text given, %2 the most days a timetable can cover.
inline constexpr TrText badDayCount =
    ORVANTA_TR("CommandLine", "the number of days '%1' is not a whole number from 1 to %2");
// %1 the day count, %2 the first date, %3 the last date there is.
inline constexpr TrText timetablePastLastDate = ORVANTA_TR(
    "CommandLine", "a timetable of %1 days from %2 would run past %3, the last date there is");
// Only for a missing month. One that is given is completed with "-01", read as a date and written
// back as yyyy-MM; if that differs from what was typed, badMonth answers instead.
inline constexpr TrText noMonth =
    ORVANTA_TR("CommandLine", "month needs a month written YYYY-MM, as in: orvanta month 2027-02");
// %1 the text given, %2 the first and %3 the last month there is.
inline constexpr TrText badMonth =
    ORVANTA_TR("CommandLine", "the month '%1' is not a month written YYYY-MM from %2 to %3");
// %1 the text given, %2 the most months.
inline constexpr TrText badMonthCount =
    ORVANTA_TR("CommandLine", "--months '%1' is not a whole number from 1 to %2");
// %1 the count, %2 the first month, %3 the last month there is.
inline constexpr TrText monthsPastLastDate =
    ORVANTA_TR("CommandLine", "%1 months from %2 would run past %3, the last month there is");
// %1 is the option's name, and for --format the value follows it, since only its pdf form belongs
// to "month"; csv and json are open to "timetable" and "report" too.
inline constexpr TrText monthOptionOnly =
    ORVANTA_TR("CommandLine", "%1 is for month only: drop it");
inline constexpr TrText monthTakesNoDate =
    ORVANTA_TR("CommandLine", "month takes its month as YYYY-MM, not --date: drop --date");
// One half of a single test in readInvocation: a PDF and --output must come together or not at
// all. outputPdfOnly is the other half.
inline constexpr TrText pdfNeedsOutput = ORVANTA_TR(
    "CommandLine", "--format pdf needs --output FILE: a PDF is not written to the terminal");
// Seen only under "month"; with another command --output has already been refused through
// monthOptionOnly.
inline constexpr TrText outputPdfOnly = ORVANTA_TR(
    "CommandLine", "--output is for --format pdf only: the other forms go to standard output");
// commandLineMain decides from the raw arguments, before they are parsed, whether to start
// QGuiApplication or only QCoreApplication. A PDF needs the first, for its fonts.
inline constexpr TrText pdfNeedsGui =
    ORVANTA_TR("CommandLine", "the PDF could not be drawn: no graphics were started for it");
// Names the first word too many. "timetable" and "month" take one word after the command and the
// others none, so "timetable 30 40" names '40' and "report 30" names '30'.
inline constexpr TrText extraArgument = ORVANTA_TR("CommandLine", "unexpected argument '%1'");
// The date read is written back and compared with the typed text, so a value that Qt would read
// but write differently is refused as well.
inline constexpr TrText badDate =
    ORVANTA_TR("CommandLine", "--date '%1' is not a date written YYYY-MM-DD from %2 to %3");
// %1 the option, %2 the value, %3 the words it takes.
inline constexpr TrText badChoice = ORVANTA_TR("CommandLine", "%1 '%2' is none of: %3");
// %1 the value, %2 and %3 the least and the greatest correction.
inline constexpr TrText badHijriCorrection =
    ORVANTA_TR("CommandLine", "--hijri-correction '%1' is not a whole number from %2 to %3");
// %1 the value, %2 and %3 the least and the most minutes.
inline constexpr TrText badImsak =
    ORVANTA_TR("CommandLine", "--imsak '%1' is not a whole number of minutes from %2 to %3");
// %1 the part of the list that does not read.
inline constexpr TrText badIqama = ORVANTA_TR(
    "CommandLine",
    "--iqama: \"%1\" is not prayer=minutes or prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha or "
    "jumuah, each once; whole minutes from 0 to 120, a time from 00:00 to 23:59), e.g. "
    "fajr=20,jumuah=13:30.");
// "--format text" is accepted, as it changes nothing; csv and json lead here, while pdf is stopped
// earlier by monthOptionOnly.
inline constexpr TrText qiblaTextOnly =
    ORVANTA_TR("CommandLine", "qibla is written as text only: drop --format");
// "C" and "POSIX" are the two names for which the C locale is taken as meant.
inline constexpr TrText badLocale =
    ORVANTA_TR("CommandLine", "--locale '%1' is not the name of a locale, such as en_GB or de_DE");
inline constexpr TrText badPlace =
    ORVANTA_TR("CommandLine", "--place '%1' is not written \"City, Country\"");
// Has no full stop, because placesSkipped and didYouMean are worded to continue the same line.
inline constexpr TrText unknownPlace =
    ORVANTA_TR("CommandLine", "--place '%1' matches no place in %2");
// After unknownPlace when rows of the name were left out: %1 how many.
inline constexpr TrText placesSkipped = ORVANTA_TR(
    "CommandLine",
    " (%1 row(s) of that name left out: their latitude or longitude is not a number on Earth)");
// %1 the value, %2 how many, %3 the database; each place follows on a line.
inline constexpr TrText severalPlaces = ORVANTA_TR(
    "CommandLine",
    "--place '%1' matches %2 places in %3; give --city, --lat and --lon of one of them:");
// %1 city, %2 country, %3 latitude, %4 longitude, as the city grid shows them.
inline const QString placeLine = QStringLiteral("  %1, %2\t%3\t%4");
// After a place that matched nothing: %1 the nearest names, "; " between.
inline constexpr TrText didYouMean = ORVANTA_TR("CommandLine", "; did you mean: %1");
// Handled in runCommandLine before readInvocation, which does not know the word and would call it
// an unknown command. All words after it are passed on, not just one.
inline const QString places = QStringLiteral("places");
inline constexpr TrText noPlacesText =
    ORVANTA_TR("CommandLine", "places needs a part of a name, as in: orvanta places london");
// %1 the text, %2 the database.
inline constexpr TrText noPlaces = ORVANTA_TR("CommandLine", "places '%1' matches no place in %2");
// After the first placesShown places when more match: %1 how many more.
inline constexpr TrText placesMore = ORVANTA_TR(
    "CommandLine",
    "... and %1 more: give more of the name, or \"City, Country\" to narrow it to a country, "
    "or --all to list them all");
// The most places "places" prints without --all.
inline constexpr int placesShown = 50;
// The 50 is typed here and in commandHelp, while the limit itself is placesShown; the three have
// to change together.
inline constexpr TrText allHelp =
    ORVANTA_TR("CommandLine", "places: list every match, not only the first 50.");
// %1 the option (with its dashes): one that "places" does not use.
inline constexpr TrText placesOptionUnused =
    ORVANTA_TR("CommandLine", "places does not use %1: drop it");
// Tested once "places" has been dealt with and before the command is looked at, so even an unknown
// command with --all gets this message first.
inline constexpr TrText allPlacesOnly =
    ORVANTA_TR("CommandLine", "--all is for places only: drop it");
// Names the same three locations as noWorldDb, so a change in where world.db is looked for touches
// both texts.
inline constexpr TrText placesNoWorldDb = ORVANTA_TR(
    "CommandLine",
    "places needs world.db, which is neither in the working folder, nor beside the program, nor "
    "in its data folder (share/orvanta).");

// %1 the option, %2 the value: a parameter option whose value is no number.
inline constexpr TrText badNumber = ORVANTA_TR(
    "CommandLine", "%1 '%2' is not a number in the form of --locale, such as 15 or 17.5");

// Summer time with a zone this computer does not know, or with none.
inline constexpr TrText zoneUnknown = ORVANTA_TR(
    "CommandLine",
    "the time zone \"%1\" is not known; orvanta --list-zones lists the ids this computer knows");
inline constexpr TrText zoneMissing = ORVANTA_TR(
    "CommandLine",
    "Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones lists "
    "the ids)");
// Answered before a command is asked for, so the option works alone. isCommandLine lists it by
// name for that reason; without the entry, "orvanta --list-zones" would not count as a command
// line.
inline constexpr TrText listZonesHelp =
    ORVANTA_TR("CommandLine", "Print the time-zone ids that --zone takes, one a line, and exit.");

// Notes on standard error; the run goes on and its exit status stays.
// The settings window's zone hint, naming the option instead of the tick.
inline constexpr TrText zoneHint =
    ORVANTA_TR("CommandLine", "%1's clocks show %2 on %3 (%4); add --summer-time to use them.");
// %1 the option, %2 the method's item.
inline constexpr TrText optionNotUsed = ORVANTA_TR("CommandLine", "%1 is not used by %2");
// %1 the minutes option, %2 Custom Setting's item, %3 the angle option.
inline constexpr TrText optionNotUsedByAngle = ORVANTA_TR(
    "CommandLine", "%1 is not used by %2 while %3 holds an angle; give %3 '' to use the minutes");

// No command and no display: the windows cannot open.
inline constexpr TrText noDisplay = ORVANTA_TR(
    "CommandLine",
    "there is no display to open the windows on; give a command to print the times here, as in: "
    "orvanta report (orvanta --help lists the options)");

// No command, and no display of those tried answers (%1: each in quotes,
// joined by ", ").
inline constexpr TrText displayUnreachable = ORVANTA_TR(
    "CommandLine",
    "cannot open the display %1 to open the windows on; give a command to print the times here, "
    "as in: orvanta report (orvanta --help lists the options)");

// Standard output could not be written (a full disk, a closed stream): %1 why.
inline constexpr TrText writeFailed = ORVANTA_TR("CommandLine", "cannot write the output: %1");
// Stands in for %1 of writeFailed when neither the device nor errno gives a reason: "orvanta:
// cannot write the output: write error".
inline constexpr TrText unknownWriteError = ORVANTA_TR("CommandLine", "write error");

// No world.db anywhere, where the window would ask for one.
inline constexpr TrText noWorldDb = ORVANTA_TR(
    "CommandLine",
    "--place needs world.db, which is neither in the working folder, nor beside the program, nor "
    "in its data folder (share/orvanta).");

// --language: the language of the help, the messages and the reports.
inline constexpr TrText languageValue = ORVANTA_TR("CommandLine", "code");
// languageArgument finds the value before the parser exists, and the first --language wins. The
// option is still added to the parser, which would otherwise reject it as unknown. An unknown code
// is refused before any language is installed for the run, so that message comes in the language
// already in force.
inline constexpr TrText languageHelp = ORVANTA_TR(
    "CommandLine",
    "The language of the help, the messages and the text report: en, ar, id, ur, tr, bn, fa, "
    "fr or ms. Default: the environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. "
    "CSV and JSON keep English names.");
// --digits and --clock: how the text report writes its digits and times.
inline constexpr TrText digitsHelp = ORVANTA_TR(
    "CommandLine", "The digits of the text report and the month's PDF: own (the language's, "
                   "the default) or latin (0-9). CSV and JSON always write 0-9.");
// The clock and the digits go into the text form only when the output form is text; CSV and JSON
// get a default one. A PDF run keeps the text output form, which is how both settings reach its
// pages.
inline constexpr TrText clockHelp = ORVANTA_TR(
    "CommandLine", "The clock of the times of the text report and the month's PDF: 24 (the "
                   "default) or 12, with the language's AM and PM. CSV and JSON always write the "
                   "24-hour clock.");
// %1 the code as given.
inline constexpr TrText badLanguage = ORVANTA_TR(
    "CommandLine", "The language '%1' is not known: use en, ar, id, ur, tr, bn, fa, fr or ms.");

}  // namespace orvanta::cli_texts
