// The command line against the windows: for the same settings, what it
// prints is what the memo shows, and what it says on standard error is what
// the message boxes say.

#include "calendar/calendar_texts.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/stream_views.h"
#include "report/report_texts.h"
#include "settings/texts.h"
#include "settings_window_fixture.h"
#include "support/program_windows.h"
#include "ui/settings/adjustments_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <functional>

namespace orvanta::testing {
namespace {

// Runs the same settings through the windows and through runCommandLine in one process and
// compares the results. Both sides read the same world database, the window by its path set here
// and the command line by its context.
class CommandLineWindowsTest : public SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        s().setDatabasePath(world.path());
    }

    WorldDb world;
};

// One set of settings written twice, as command line arguments and as actions on the windows. The
// two halves must be kept in step by hand: an option added to one side only makes the outputs
// differ.
struct Case {
    const char* what;
    QStringList arguments;  // the command line's, after the program's name
    QDate date;
    // Called after the windows are set up again for the case, so s() has to be evaluated inside
    // the function and not kept from before.
    std::function<void()> setWindow;  // the same settings, as a user makes them
    // Empty for the single-day report; otherwise the number that follows "timetable" in the
    // arguments.
    QString dayCount;
    // The exit code expected from runCommandLine. It also steers the test: exitUsage decides below
    // whether a box's text gets the error prefix.
    int status;
};

TEST_F(CommandLineWindowsTest, PrintsWhatTheMemoShowsAndSaysWhatTheBoxesSay) {
    const auto pick = [](QComboBox* combo, int index) { combo->setCurrentIndex(index); };
    // The first two cases change nothing in the windows, so they hold the command line's defaults
    // to the windows' start values. Most later cases name only what differs from those.
    const Case cases[] = {
        {"start values", {"report"}, QDate(2022, 7, 31), [] {}, "", exitDone},
        {"start values, a timetable",
         {"timetable", "5"},
         QDate(2022, 12, 29),
         [] {},
         "5",
         exitDone},
        {"a southern place",
         {"timetable", "7", "--lat", "-33.926", "--lon", "18.423", "--tz", "2", "--city",
          "Cape Town", "--country", "South Africa", "--method", "mwl", "--asr", "hanafi"},
         QDate(2024, 3, 1),
         [&] {
             retype(s().eLatitude, "-33.926");
             retype(s().eLongitude, "18.423");
             retype(s().eTimeZone, "2");
             enter(s().ceCity, "Cape Town");
             enter(s().ceCountry, "South Africa");
             // The combo indexes have to match the option words: here 2 for "mwl" and 1 for
             // "hanafi", and in other cases 1 for "isna", 3 for "makkah" and 6 for "custom".
             pick(s().cbCalcMethod, 2);
             pick(s().cbAsrJuristicMethod, 1);
         },
         "7",
         exitDone},
        {"a high latitude with a rule",
         {"timetable", "30", "--lat", "65", "--lon", "25.5", "--tz", "2", "--high-lat", "angle",
          "--method", "isna"},
         QDate(2023, 6, 1),
         [&] {
             retype(s().eLatitude, "65");
             retype(s().eLongitude, "25.5");
             retype(s().eTimeZone, "2");
             // Index 3 pairs with "angle"; the next case pairs index 1 with "midnight".
             pick(s().cbHighLatsMethod, 3);
             pick(s().cbCalcMethod, 1);
         },
         "30",
         exitMessage},
        {"a high latitude, one day",
         {"report", "--lat", "65", "--lon", "25.5", "--tz", "2", "--high-lat", "midnight"},
         QDate(2023, 6, 21),
         [&] {
             retype(s().eLatitude, "65");
             retype(s().eLongitude, "25.5");
             retype(s().eTimeZone, "2");
             pick(s().cbHighLatsMethod, 1);
         },
         "",
         exitMessage},
        {"a bad latitude",
         {"timetable", "3", "--lat", "95"},
         QDate(2022, 7, 31),
         [&] { retype(s().eLatitude, "95"); },
         "3",
         exitUsage},
        {"a latitude that is no number",
         {"report", "--lat", "29.08x"},
         QDate(2022, 7, 31),
         [&] { retype(s().eLatitude, "29.08x"); },
         "",
         exitUsage},
        {"Umm al-Qura and the parameter edits",
         {"timetable", "2", "--method", "makkah", "--dhuhr-minutes", "3"},
         QDate(2022, 7, 31),
         [&] {
             pick(s().cbCalcMethod, 3);
             retype(s().eDM, "3");
         },
         "2",
         exitDone},
        {"Custom Setting",
         {"report", "--method", "custom", "--fajr-angle", "15", "--isha-angle", "16"},
         QDate(2022, 7, 31),
         [&] {
             pick(s().cbCalcMethod, 6);
             retype(s().eFA, "15");
             retype(s().eIA, "16");
         },
         "",
         exitDone},
        {"a place of world.db",
         {"report", "--place", "Kuwait City, Kuwait"},
         QDate(2022, 7, 31),
         [&] {
             loadLocation("Kuwait", "Kuwait City");
             // Grid row 1 is the first place found, below the headers. The double click takes over
             // its coordinates and derives the time zone, which is what --place has to match.
             doubleClickRow(1);
         },
         "",
         exitDone},
        {"summer time across a change",
         {"timetable", "3", "--lat", "59.91", "--lon", "10.75", "--zone", "Europe/Oslo"},
         QDate(2026, 3, 28),
         [&] {
             // Three days from 28 March 2026 take in the 29th, when Oslo's clocks go forward, so
             // the days of one timetable have different offsets.
             retype(s().eLatitude, "59.91");
             retype(s().eLongitude, "10.75");
             retype(s().ceZone, "Europe/Oslo");
             QTest::mouseClick(s().cbSummerTime, Qt::LeftButton);
         },
         "3",
         exitDone},
        {"summer time with a zone nobody knows",
         {"report", "--zone", "Europe/Atlantis"},
         QDate(2026, 7, 1),
         [&] {
             retype(s().ceZone, "Europe/Atlantis");
             QTest::mouseClick(s().cbSummerTime, Qt::LeftButton);
         },
         "",
         exitUsage},
        {"Morocco at a typed elevation",
         {"timetable", "3", "--method", "morocco", "--lat", "33.527", "--lon", "-5.108", "--tz",
          "1", "--elevation", "1648"},
         QDate(2020, 3, 20),
         [&] {
             // Found by name, so the case does not depend on where the item stands in the list.
             pick(s().cbCalcMethod, static_cast<int>(texts::calcMethodItems.indexOf("Morocco")));
             retype(s().eLatitude, "33.527");
             retype(s().eLongitude, "-5.108");
             retype(s().eTimeZone, "1");
             retype(s().eElevation, "1648");
         },
         "3",
         exitDone},
        {"an elevation out of its range",
         {"report", "--method", "morocco", "--elevation", "9001"},
         QDate(2022, 7, 31),
         [&] {
             pick(s().cbCalcMethod, static_cast<int>(texts::calcMethodItems.indexOf("Morocco")));
             retype(s().eElevation, "9001");
         },
         "",
         exitUsage},
        {"the elevation correction",
         {"report", "--elevation", "406", "--elevation-correction"},
         QDate(2022, 7, 31),
         [&] {
             retype(s().eElevation, "406");
             s().setElevationCorrection(true);
         },
         "",
         exitDone},
        {"Imsak at a high latitude",
         {"timetable", "4", "--lat", "65", "--lon", "25.5", "--tz", "3", "--imsak", "20",
          "--adjust", "fajr=-3"},
         QDate(2023, 5, 10),
         [&] {
             retype(s().eLatitude, "65");
             retype(s().eLongitude, "25.5");
             retype(s().eTimeZone, "3");
             // This case ticks the box and sets the minutes on the page itself, while the next one
             // goes through the window's setters.
             QTest::mouseClick(s().adjustmentsPage().cbShowImsak, Qt::LeftButton);
             s().adjustmentsPage().seImsakMinutes->setValue(20);
             // Fajr is the first of the six offsets, so "fajr=-3" is the -3 in front.
             s().setAdjustments({-3, 0, 0, 0, 0, 0});
         },
         "4",
         exitMessage},
        {"Imsak in a single-day report",
         {"report", "--imsak", "0"},
         QDate(2022, 7, 31),
         [&] {
             s().setShowImsak(true);
             // Zero minutes is a value of its own and differs from Imsak switched off.
             s().setImsakMinutes(0);
         },
         "",
         exitDone},
        {"congregations at a high latitude, with Imsak, over a Friday",
         {"timetable", "4", "--lat", "65", "--lon", "25.5", "--tz", "3", "--imsak", "10", "--iqama",
          "isha=22:30,jumuah=13:15,maghrib=0"},
         QDate(2023, 5, 11),
         [&] {
             retype(s().eLatitude, "65");
             retype(s().eLongitude, "25.5");
             retype(s().eTimeZone, "3");
             s().setShowImsak(true);
             CongregationSettings c;
             c.show = true;
             // Clock times are minutes after midnight: 22:30 is 22 * 60 + 30 = 1350, and 13:15
             // below is 795. The four days from 11 May 2023, a Thursday, include the Friday on
             // which Jumuah applies.
             c.times[CongregationIsha] = {CongregationTime::AtClock, 15, 22 * 60 + 30};
             c.times[CongregationJumuah] = {CongregationTime::AtClock, 30, 13 * 60 + 15};
             c.times[CongregationMaghrib].minutes = 0;
             s().setCongregation(c);
         },
         "4",
         exitMessage},
        {"a place with the time zone unrounded",
         {"timetable", "2", "--place", "Abidjan, Cote D'Ivoire (Ivory Coast)", "--no-round-tz",
          "--country", "Cote D'Ivoire (Ivory Coast)"},
         QDate(2022, 7, 31),
         [&] {
             // Unticked before the double click, because that click derives the zone. Abidjan at
             // -4.013 degrees gives about -0.27 hours, which would be lost if the fraction were
             // dropped.
             s().cbRoundTZ->setChecked(false);
             loadLocation("Cote D'Ivoire (Ivory Coast)", "Abidjan");
             doubleClickRow(1);
         },
         "2",
         exitDone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The windows as at start, each case on its own.
        TearDown();
        // GoogleTest has already run SetUp once before this body and runs TearDown once after it.
        // Tearing down first and setting up second in each turn keeps the calls paired. The
        // database member belongs to the fixture object and lasts through all the cases.
        SetUp();
        // New for each case, so the messages of one do not count in the next.
        ModalAnswerer answerer;
        c.setWindow();
        mainWindow()->deDate->setDate(c.date);
        mainWindow()->eDayCount->setText(c.dayCount);
        calculate();
        const QString memo = mainWindow()->mPTimes->toPlainText();
        QString boxes;
        for (const QString& text : answerer.messages) {
            // Gives each message a line end if it has none, so that several in a row read like the
            // lines on standard error.
            boxes += text.endsWith('\n') ? text : text + '\n';
        }
        // The command line says the same in its own words: after its name,
        // the plain cause without the window's "DB Error" lines, and for a
        // zone, the option that lists the zones instead of the window's list.
        const QString dbError = texts::calcError;
        // The order of the branches matters: the zone message has a wording of its own on the
        // command line and must be swapped whole before the general usage branch could merely
        // prefix it.
        if (boxes == texts::zoneUnknown.arg("Europe/Atlantis") + '\n') {
            boxes = cli_texts::errorPrefix + cli_texts::zoneUnknown.arg("Europe/Atlantis") + '\n';
        } else if (boxes.startsWith(dbError)) {
            // Cuts the fixed text, then the rest of its line up to the first line break. What
            // stays is the cause: from "\ncause\n" after the cut, section gives "cause\n".
            boxes = cli_texts::errorPrefix + boxes.mid(dbError.size()).section('\n', 1);
        } else if (!boxes.isEmpty() && c.status == exitUsage) {
            // Other refusals read the same on both sides apart from the program's name. Messages
            // that come with exitMessage are left as they are.
            boxes.prepend(cli_texts::errorPrefix);
        }
        // The settings window's zone hint (shown once the date has reached
        // it) comes first, naming the option where the window names its tick.
        QCoreApplication::processEvents();
        // Put in front after the branches above, so it does not hide how a message starts from
        // them. A hint without the words about ticking Summer Time passes through unchanged.
        if (!s().lZoneHint->text().isEmpty()) {
            boxes.prepend(
                QString(s().lZoneHint->text()).replace("tick Summer Time", "add --summer-time") +
                '\n');
        }

        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // The context's date is not that of any case, so a run that ignored --date would give
        // other output than the memo. The database path is passed as well, for the cases with
        // --place.
        const CommandLineContext context{QDate(2000, 1, 1), QLocale(), world.path(),
                                         QStringLiteral("0")};
        // The list starts with the program's name, as argv does, and ends with the case's date in
        // ISO form, such as 2022-07-31.
        const int status = runCommandLine(
            QStringList{"orvanta"} + c.arguments +
                QStringList{"--date", c.date.toString(Qt::ISODate)},
            outStream, errStream, context);
        outStream.flush();
        errStream.flush();

        // The printed text ends with a line break that the memo lacks. An empty memo must print
        // nothing at all, not even an empty line.
        EXPECT_EQ(out, memo.isEmpty() ? QString() : memo + '\n');
        EXPECT_EQ(err, boxes);
        EXPECT_EQ(status, c.status);
        // Two empty sides would compare equal, so a case that produced nothing must fail here.
        EXPECT_FALSE(memo.isEmpty() && boxes.isEmpty()) << "a case that shows nothing";
    }
}

// The command line's dates are those the window's date picker can show.
TEST_F(CommandLineWindowsTest, TakesTheDatesTheDatePickerTakes) {
    // Both ends are compared with the live picker, so changing the range on one side alone fails.
    EXPECT_EQ(StreamReportView::firstDate(), mainWindow()->deDate->minimumDate());
    EXPECT_EQ(StreamReportView::lastDate(), mainWindow()->deDate->maximumDate());
}

}  // namespace
}  // namespace orvanta::testing
