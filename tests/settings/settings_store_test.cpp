/*
 * Runs the settings store against real INI files: keepSettingsAtEnd writes a FakeSettings form,
 * restoreSettings reads the file into a fresh form, and the fields are compared. The fixture gives
 * a test its own temporary folder and counts writes to name the current file. Tests of hand-edited
 * content put raw bytes there with write() and only then call file(), because the path changes
 * with the count. A skipped value leaves the form as it was, so untouched forms supply the
 * expected start values.
 */
#include "settings/settings_store.h"
#include "support/fake_views.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

// The two locales differ in their decimal sign, so a text stored under one and restored under the
// other shows whether the file itself is free of the locale.
const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);

// A settings file of the test's own.
class SettingsStore : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with paths in a
    // folder that was not made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // QSettings keeps what it read of a file until the file's size or
    // modification time changes, so two writes of the same length within
    // one second would read back the first: each write gets a file of its own.
    QString path() const { return dir.filePath(u"Orvanta-%1.conf"_s.arg(writes)); }
    // QSettings can be neither copied nor moved, so the object has to be built directly in the
    // return statement. Each call opens the path that is current at that moment.
    QSettings file() const { return QSettings(path(), QSettings::IniFormat); }
    // Counting up comes first because path() is built from the count. A QSettings opened before
    // this call stays on the previous file.
    void write(const QByteArray& content) {
        ++writes;
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The raw bytes of the current file, for checks that QSettings would hide, such as an
    // unchanged layout. A file that cannot be opened gives an empty array, the same as an empty
    // file.
    QByteArray content() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // Stays 0 until the first write(), so a test that begins without content works on
    // Orvanta-0.conf.
    int writes = 0;
};

// A filled-in form whose numbers have decimal commas, so tests that check the stored numbers pass
// the german locale. Its remember box is ticked, without which keepSettingsAtEnd would store
// nothing.
testing::FakeSettings oslo() {
    testing::FakeSettings form;
    form.setPlace("59,91", "10,75", "1,0");
    form.calcMethod = u"Muslim World League (MWL)"_s;
    form.asrJuristic = u"Hanafi"_s;
    form.highLat = u"Angle/60th Of Night"_s;
    form.country = u"Norway"_s;
    form.city = u"Oslo, \"Christiania\""_s; // a comma and quotes survive the file
    form.round = false;
    form.summer = true;
    form.zone = u"Europe/Oslo"_s;
    form.remember = true;
    form.tray = true;
    form.hijri = true;
    form.hijriDays = -1;
    // The order is that of the keys dhuhrMinutes, maghribMinutes, ishaMinutes, fajrAngle,
    // maghribAngle, ishaAngle: index 3, 18,25, is the Fajr angle.
    form.parameters = {u"2"_s, u"1,5"_s, u"1,0"_s, u"18,25"_s, u"1,0"_s, u"17,5"_s};
    form.elevation = u"23,5"_s;
    form.elevationCorrected = true;
    form.imsak = true;
    form.imsakMinuteCount = 12;
    return form;
}

TEST_F(SettingsStore, EveryValueComesBackUnderTheNextStartsLocale) {
    {
        // The inner block ends the life of this object, and its destructor writes the key out
        // before the store under test is opened.
        QSettings geo = file();
        geo.setValue(u"geolocation/accessKey"_s, u"secret"_s);
    }
    QSettings store = file();
    ASSERT_TRUE(keepSettingsAtEnd(oslo(), store, german));
    // Numbers in "." form with their decimals; the geolocation group stays.
    const QSettings written = file();
    EXPECT_EQ(written.value(u"settings/latitude"_s), u"59.91"_s);
    EXPECT_EQ(written.value(u"settings/ishaMinutes"_s), u"1.0"_s);
    EXPECT_EQ(written.value(u"settings/elevation"_s), u"23.5"_s);
    EXPECT_EQ(written.value(u"settings/calcMethod"_s), u"Muslim World League (MWL)"_s);
    EXPECT_EQ(written.value(u"geolocation/accessKey"_s), u"secret"_s);

    testing::FakeSettings next;
    // The 59,91 typed in German went into the file as 59.91 and is now written in the English
    // form. Decimals are kept as typed: 1,0 returns as 1.0, not as 1.
    ASSERT_TRUE(restoreSettings(file(), next, english));
    EXPECT_EQ(next.latitude, u"59.91"_s);
    EXPECT_EQ(next.longitude, u"10.75"_s);
    EXPECT_EQ(next.timeZone, u"1.0"_s);
    EXPECT_EQ(next.parameters, (std::array<QString, 6>{u"2"_s, u"1.5"_s, u"1.0"_s, u"18.25"_s,
                                                       u"1.0"_s, u"17.5"_s}));
    EXPECT_EQ(next.calcMethod, u"Muslim World League (MWL)"_s);
    EXPECT_EQ(next.asrJuristic, u"Hanafi"_s);
    EXPECT_EQ(next.highLat, u"Angle/60th Of Night"_s);
    EXPECT_EQ(next.country, u"Norway"_s);
    EXPECT_EQ(next.city, u"Oslo, \"Christiania\""_s);
    EXPECT_FALSE(next.round);
    EXPECT_TRUE(next.summer);
    EXPECT_EQ(next.zone, u"Europe/Oslo"_s);
    EXPECT_TRUE(next.tray);
    EXPECT_TRUE(next.hijri);
    EXPECT_EQ(next.hijriDays, -1);
    EXPECT_EQ(next.elevation, u"23.5"_s);
    EXPECT_TRUE(next.elevationCorrected);
    EXPECT_TRUE(next.imsak);
    EXPECT_EQ(next.imsakMinuteCount, 12);
    EXPECT_TRUE(next.remember);

    // The same locale gets the very texts back.
    testing::FakeSettings again;
    ASSERT_TRUE(restoreSettings(file(), again, german));
    EXPECT_EQ(again.latitude, u"59,91"_s);
    EXPECT_EQ(again.parameters[3], u"18,25"_s);
}

TEST_F(SettingsStore, UntickedAtTheEndLeavesNothingStored) {
    QSettings store = file();
    testing::FakeSettings form = oslo();
    // Fills the settings group first, so that the unticked call further down has something to
    // remove.
    keepSettingsAtEnd(form, store, german);
    store.setValue(u"geolocation/accessKey"_s, u"secret"_s);
    store.sync();

    form.remember = false;
    EXPECT_TRUE(keepSettingsAtEnd(form, store, german));
    // The settings group goes as a whole, not just its remember key, while the group beside it
    // keeps its value.
    EXPECT_EQ(file().childGroups(), QStringList{u"geolocation"_s});
    EXPECT_EQ(file().value(u"geolocation/accessKey"_s), u"secret"_s);
    testing::FakeSettings next;
    EXPECT_FALSE(restoreSettings(file(), next, english));

    // A program that never remembered anything writes no file.
    QFile::remove(path());
    // A default form has its remember box off. With nothing to store and nothing to forget the
    // call still reports success, and the file removed just before must not come back.
    EXPECT_TRUE(keepSettingsAtEnd(testing::FakeSettings(), store, english));
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(SettingsStore, NothingIsRestoredUnlessTheStoredBoxIsTicked) {
    // The whole text has to match: 1 reads as ticked, 1x does not, and neither does an empty
    // value.
    for (const QByteArray remember : {"false", "no", "0", "1x", ""}) {
        SCOPED_TRACE(remember.toStdString());
        write("[settings]\nlatitude=59.91\nremember=" + remember + "\n");
        testing::FakeSettings form;
        EXPECT_FALSE(restoreSettings(file(), form, english));
        // The file offers a good latitude of 59.91, yet the form keeps its start value 29.0825,
        // because the box is decided before any value is taken over.
        EXPECT_EQ(form.latitude, u"29.0825"_s);
        EXPECT_FALSE(form.remember);
    }
}

// The box unticked at the end forgets only what it restored: a stored box
// that does not read as ticked restored nothing, and the group stays byte
// for byte as the user wrote it.
TEST_F(SettingsStore, AStoredBoxThatDoesNotReadAsTickedIsNeverForgotten) {
    const struct {
        QByteArray remember;
        bool forgotten;
    } cases[] = {
        {"on", false}, {"2", false},   {"off", false}, {"", false},   {"false", false},
        {"0", false},  {"true", true}, {"1", true},    {"yes", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remember.toStdString());
        const QByteArray written = "[geolocation]\naccessKey=secret\n\n[settings]\nlatitude=59.91\n"
                                   "remember=" +
                                   c.remember + "\n";
        write(written);
        testing::FakeSettings form;
        restoreSettings(file(), form, english);
        // One flag serves both checks, since the same reading of the stored box decides whether
        // values come in at the start and whether the group may be removed at the end.
        EXPECT_EQ(form.remember, c.forgotten) << "restored only when ticked";
        form.remember = false; // unticked, or never ticked
        QSettings store = file();
        EXPECT_TRUE(keepSettingsAtEnd(form, store, english));
        if (c.forgotten) {
            EXPECT_EQ(file().childGroups(), QStringList{u"geolocation"_s});
        } else {
            // Compared as bytes, because a rewrite through QSettings could keep the values and
            // still change the layout.
            EXPECT_EQ(content(), written);
        }
    }
}

// What a hand-edited or half-written file can hold: each bad value is
// skipped and the start value stays; the good ones still come in.
TEST_F(SettingsStore, ADamagedFileSkipsTheValuesThatDoNotReadBack) {
    // The unquoted commas in fajrAngle and country make QSettings read lists instead of single
    // texts, and calcMethod lacks the (MWL) of the full name. The doubled backslashes put the
    // escapes into the file as text for QSettings to decode; real NUL bytes would end the literal
    // early.
    write("[settings]\n"
          "remember=true\n"
          "latitude=north\n"
          "longitude=10.75\n"
          "timeZone=inf\n"
          "dhuhrMinutes=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18garbage)\n"
          "fajrAngle=1,5\n"
          "ishaAngle=18.5\n"
          "calcMethod=Muslim World League\n"
          "asrMethod=Hanafi\n"
          "highLatMethod=@Invalid()\n"
          "roundTimeZone=maybe\n"
          "summerTime=TRUE\n"
          "zone=Europe/Oslo\n"
          "country=Norway, Sweden\n"
          "\x01\x02\xff garbage line without equals\n"
          "[settings\n");
    testing::FakeSettings form;
    // True in spite of the broken lines: the result says that the stored box was ticked, not that
    // every value was taken.
    EXPECT_TRUE(restoreSettings(file(), form, english));
    const testing::FakeSettings start;
    EXPECT_EQ(form.latitude, start.latitude);
    EXPECT_EQ(form.longitude, u"10.75"_s);
    EXPECT_EQ(form.timeZone, start.timeZone);
    EXPECT_EQ(form.parameters[0], start.parameters[0]);
    EXPECT_EQ(form.parameters[3], start.parameters[3]);
    EXPECT_EQ(form.parameters[5], u"18.5"_s);
    EXPECT_EQ(form.calcMethod, start.calcMethod);
    EXPECT_EQ(form.asrJuristic, u"Hanafi"_s);
    EXPECT_EQ(form.highLat, start.highLat);
    EXPECT_EQ(form.round, start.round);
    EXPECT_TRUE(form.summer);
    EXPECT_EQ(form.zone, u"Europe/Oslo"_s);
    EXPECT_EQ(form.country, start.country);
    // The file has no city line at all, and an absent key keeps the start value just as a bad one
    // does.
    EXPECT_EQ(form.city, start.city);
    EXPECT_TRUE(form.remember);
}

// Booleans as QSettings and people write them; "remember=1" read as false
// would also remove the whole group at exit.
TEST_F(SettingsStore, BoxesReadAsPeopleWriteThem) {
    const std::pair<QByteArray, bool> cases[] = {
        {"true", true}, {"1", true},  {"yes", true}, {"YES", true}, {" True ", true},
        {"false", false}, {"0", false}, {"no", false}, {"No", false},
    };
    for (const auto& [text, on] : cases) {
        SCOPED_TRACE(text.toStdString());
        write("[settings]\nremember=1\nlatitude=59.91\nsummerTime=" + text +
              "\nshowInTray=" + text + "\n");
        testing::FakeSettings form;
        // Both boxes start at the opposite of what is expected, so a skipped value cannot pass for
        // one that was read: for "no" they start true and must end false.
        form.summer = !on;
        form.tray = !on;
        ASSERT_TRUE(restoreSettings(file(), form, english));
        EXPECT_TRUE(form.remember);
        EXPECT_EQ(form.latitude, u"59.91"_s);
        EXPECT_EQ(form.summer, on);
        EXPECT_EQ(form.tray, on);
    }
}

// A value a user could not have typed into its field, restored, would be
// refused at the first calculation or cut by the edit and written back cut:
// it falls back to the start value, as an unreadable one does, and the
// values beside it still come in.
TEST_F(SettingsStore, AValueOutOfItsFieldFallsBackToItsStartValue) {
    // Well beyond the 32767 characters that the end of this test expects back whole.
    const QByteArray longName(40000, 'x');
    const struct {
        QByteArray line;
        // Points to the field that the line aims at, so one loop can compare different fields of
        // the restored form with those of the start form.
        QString testing::FakeSettings::*text;
    } cases[] = {
        {"latitude=1e308", &testing::FakeSettings::latitude},
        {"latitude=-90.5", &testing::FakeSettings::latitude},
        {"longitude=180.001", &testing::FakeSettings::longitude},
        {"timeZone=99999", &testing::FakeSettings::timeZone},
        {"timeZone=-13", &testing::FakeSettings::timeZone},
        {"elevation=9000.5", &testing::FakeSettings::elevation},
        {"elevation=-501", &testing::FakeSettings::elevation},
        {"elevation=1648 m", &testing::FakeSettings::elevation},
        {"city=" + longName, &testing::FakeSettings::city},
        {"country=" + longName, &testing::FakeSettings::country},
        {"zone=" + longName, &testing::FakeSettings::zone},
    };
    const testing::FakeSettings start;
    for (const auto& c : cases) {
        // Cut to 40 bytes, or the 40000-character names would fill the failure output.
        SCOPED_TRACE(c.line.left(40).toStdString());
        write("[settings]\nremember=true\nishaAngle=18.5\n" + c.line + "\n");
        testing::FakeSettings form;
        ASSERT_TRUE(restoreSettings(file(), form, english));
        EXPECT_EQ(form.*c.text, start.*c.text);
        EXPECT_EQ(form.parameters[5], u"18.5"_s);
    }
    // The parameter edits by their ranges, bounds included.
    const std::pair<QByteArray, QString> parameters[] = {
        {"dhuhrMinutes=1000", start.parameters[0]}, {"dhuhrMinutes=60", u"60"_s},
        {"maghribMinutes=-1", start.parameters[1]}, {"ishaMinutes=181", start.parameters[2]},
        {"ishaMinutes=180", u"180"_s},              {"fajrAngle=30.5", start.parameters[3]},
        {"fajrAngle=0", u"0"_s},                    {"maghribAngle=1e308", start.parameters[4]},
    };
    for (const auto& [line, expected] : parameters) {
        SCOPED_TRACE(line.toStdString());
        write("[settings]\nremember=true\n" + line + "\n");
        testing::FakeSettings form;
        ASSERT_TRUE(restoreSettings(file(), form, english));
        // The key is the part before the equals sign, and its place in the list is its index in
        // parameters: fajrAngle=30.5 gives fajrAngle and so index 3.
        const QString key = QString::fromLatin1(line.left(line.indexOf('=')));
        const int index = QStringList{u"dhuhrMinutes"_s, u"maghribMinutes"_s, u"ishaMinutes"_s,
                                      u"fajrAngle"_s, u"maghribAngle"_s, u"ishaAngle"_s}
                              .indexOf(key);
        // An unknown key gives -1, which the cast below would turn into a huge index, so this
        // check has to come first.
        ASSERT_GE(index, 0);
        EXPECT_EQ(form.parameters[static_cast<std::size_t>(index)], expected);
    }
    // A typed length is kept whole.
    const QByteArray typed(32767, 'y');
    write("[settings]\nremember=true\ncity=" + typed + "\n");
    testing::FakeSettings form;
    ASSERT_TRUE(restoreSettings(file(), form, english));
    EXPECT_EQ(form.city, QString::fromLatin1(typed));
}

// A hand-edited correction out of its range or no whole number is skipped.
TEST_F(SettingsStore, AHijriCorrectionOutOfItsRangeIsSkipped) {
    // The box and the days are read independently of each other: -2 is kept although the box is
    // off. Whole numbers from -2 to 2 are taken; 3 and -3 leave the start value 0.
    const struct {
        QByteArray stored;
        bool show;
        int days;
    } cases[] = {
        {"showHijriDate=true\nhijriCorrection=2\n", true, 2},
        {"showHijriDate=false\nhijriCorrection=-2\n", false, -2},
        {"showHijriDate=maybe\nhijriCorrection=3\n", false, 0},
        {"hijriCorrection=-3\n", false, 0},
        {"hijriCorrection=1.5\n", false, 0},
        {"hijriCorrection=one\n", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        write("[settings]\nremember=true\n" + c.stored);
        testing::FakeSettings form;
        EXPECT_TRUE(restoreSettings(file(), form, english));
        EXPECT_EQ(form.hijri, c.show);
        EXPECT_EQ(form.hijriDays, c.days);
    }
}

// The Imsak minutes as the spin box takes them, or the start value.
TEST_F(SettingsStore, ImsakMinutesOutOfTheirRangeAreSkipped) {
    // Both ends of the range count, so 0 and 30 are taken while -1 and 31 are not. A fraction such
    // as 7.5 is skipped, not rounded. The word "on" is no accepted box text, so the box keeps its
    // start value.
    const struct {
        QByteArray stored;
        bool show;
        int minutes;
    } cases[] = {
        {"showImsak=true\nimsakMinutes=30\n", true, 30},
        {"showImsak=yes\nimsakMinutes=0\n", true, 0},
        {"showImsak=false\nimsakMinutes=15\n", false, 15},
        {"showImsak=on\nimsakMinutes=31\n", false, imsakMinutesStart},
        {"imsakMinutes=-1\n", false, imsakMinutesStart},
        {"imsakMinutes=7.5\n", false, imsakMinutesStart},
        {"imsakMinutes=ten\n", false, imsakMinutesStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        write("[settings]\nremember=true\n" + c.stored);
        testing::FakeSettings form;
        EXPECT_TRUE(restoreSettings(file(), form, english));
        EXPECT_EQ(form.imsak, c.show);
        EXPECT_EQ(form.imsakMinuteCount, c.minutes);
    }
}

TEST_F(SettingsStore, TheCongregationPageComesBackAndAWrongRowKeepsItsStartValue) {
    testing::FakeSettings form = oslo();
    form.congregationValues.show = true;
    // The clock is counted in minutes from midnight: 6 * 60 + 30 = 390, which the file holds as
    // 06:30.
    form.congregationValues.times[CongregationFajr] = {CongregationTime::AtClock, 20, 6 * 60 + 30};
    // Zero minutes after the call is a value to keep, not a missing one.
    form.congregationValues.times[CongregationIsha] = {CongregationTime::AfterCall, 0, 20 * 60};
    form.congregationValues.times[CongregationJumuah] = {CongregationTime::AtClock, 30, 13 * 60};
    form.congregationValues.remindMinutes = 10;
    QSettings store = file();
    ASSERT_TRUE(keepSettingsAtEnd(form, store, german));
    EXPECT_EQ(file().value(u"settings/congregationFajr"_s), u"06:30"_s);
    // One key serves both kinds of row: a text with a colon is a clock, a bare number the minutes
    // after the call. Dhuhr was not set above, so 15 is its start value.
    EXPECT_EQ(file().value(u"settings/congregationDhuhr"_s), u"15"_s);
    testing::FakeSettings next;
    ASSERT_TRUE(restoreSettings(file(), next, english));
    // A row's fixed time is what is kept of it: its minutes go back to the
    // start value, its clock where a switch to "at" begins.
    CongregationSettings expected = form.congregationValues;
    expected.times[CongregationFajr].minutes =
        CongregationSettings().times[CongregationFajr].minutes;
    expected.times[CongregationIsha].clock = CongregationSettings().times[CongregationIsha].clock;
    expected.times[CongregationJumuah].minutes = 30;
    EXPECT_EQ(next.congregationValues, expected);

    write("[settings]\nremember=true\nshowCongregation=yes\ncongregationFajr=121\n"
          "congregationDhuhr=24:00\ncongregationAsr=ten\ncongregationMaghrib=7\n"
          "congregationIsha=19:45\ncongregationReminder=61\n");
    testing::FakeSettings hand;
    ASSERT_TRUE(restoreSettings(file(), hand, english));
    // Begins with the start values and sets only what the file can give: the box, Maghrib's 7
    // minutes and Isha's clock, 19 * 60 + 45 = 1185. The 121, 24:00, ten and 61 are all skipped,
    // each without touching its neighbours.
    CongregationSettings read;
    read.show = true;
    read.times[CongregationMaghrib].minutes = 7;
    // A stored clock also switches the row's kind, which is not a key of its own.
    read.times[CongregationIsha].kind = CongregationTime::AtClock;
    read.times[CongregationIsha].clock = 19 * 60 + 45;
    EXPECT_EQ(hand.congregationValues, read);
}

TEST_F(SettingsStore, ADamagedFileIsWrittenWholeAgainAndAnUnwritableOneSaysSo) {
    write(
        "[geolocation]\naccessKey=secret\n[settings]\nremember=true\n\x01 no equals\n[settings\n");
    QSettings store = file();
    // The broken lines must not stop the store: what could be read of geolocation is carried over
    // and the settings group is written anew.
    EXPECT_TRUE(keepSettingsAtEnd(oslo(), store, german));
    EXPECT_EQ(file().value(u"geolocation/accessKey"_s), u"secret"_s);
    EXPECT_EQ(file().value(u"settings/zone"_s), u"Europe/Oslo"_s);
    // Looks at the bytes, since QSettings would not show a line it cannot read.
    EXPECT_FALSE(content().contains("no equals"));

    // A folder that cannot be made: its parent is a file.
    QSettings nowhere(path() + u"/Orvanta.conf"_s, QSettings::IniFormat);
    EXPECT_FALSE(keepSettingsAtEnd(oslo(), nowhere, german));
}

// The tray menu's "Notifications" goes with the window's values: kept while
// they are, gone with them, and read back only from a remembered group.
TEST_F(SettingsStore, NotificationsAreKeptOnlyWithTheRememberedSettings) {
    // This store serves until the loop below: with no write() in between the path stays the same,
    // and file() opens the file that store works on.
    QSettings store = file();
    testing::FakeSettings form = oslo();
    ASSERT_TRUE(keepSettingsAtEnd(form, store, english));
    EXPECT_EQ(restoreNotifications(file()), std::nullopt) << "never stored: the start value";
    ASSERT_TRUE(storeNotifications(false, store));
    // An empty optional does not equal false, so this passes only if a stored false was really
    // read.
    EXPECT_EQ(restoreNotifications(file()), false);
    ASSERT_TRUE(storeNotifications(true, store));
    EXPECT_EQ(restoreNotifications(file()), true);

    // A new store of the window's values starts the group afresh.
    ASSERT_TRUE(storeNotifications(false, store));
    // The false stored just before is dropped by this call, so a choice that is to last has to be
    // stored after keepSettingsAtEnd, not before it.
    ASSERT_TRUE(keepSettingsAtEnd(form, store, english));
    EXPECT_EQ(restoreNotifications(file()), std::nullopt);

    ASSERT_TRUE(storeNotifications(false, store));
    form.remember = false;
    ASSERT_TRUE(keepSettingsAtEnd(form, store, english));
    EXPECT_EQ(restoreNotifications(file()), std::nullopt);

    // Two ways to end with nothing: a readable false in a group whose remember box is off, and a
    // ticked group whose "off" is no accepted box text.
    for (const QByteArray& kept : {QByteArray("remember=false\nnotifications=false\n"),
                                   QByteArray("remember=true\nnotifications=off\n")}) {
        write("[settings]\n" + kept);
        EXPECT_EQ(restoreNotifications(file()), std::nullopt) << kept.toStdString();
    }
    write("[settings]\nremember=true\nnotifications=false\nshowInTray=maybe\n");
    testing::FakeSettings next;
    ASSERT_TRUE(restoreSettings(file(), next, english));
    EXPECT_FALSE(next.tray) << "a box neither true nor false is skipped";
    // The two readers share the group but not their failures: the unreadable showInTray does not
    // keep this one from returning the stored false.
    EXPECT_EQ(restoreNotifications(file()), false);
}

TEST_F(SettingsStore, ANumberEditThatHoldsNoNumberIsLeftOut) {
    testing::FakeSettings form = oslo();
    form.latitude.clear();
    form.parameters[0] = u"abc"_s;
    QSettings store = file();
    // Neither the emptied latitude nor abc can be turned into a number for the file, so their keys
    // are left out. An absent key keeps the start value on the next restore, and the other numbers
    // are stored as usual.
    storeSettings(form, store, german);
    EXPECT_FALSE(file().contains(u"settings/latitude"_s));
    EXPECT_FALSE(file().contains(u"settings/dhuhrMinutes"_s));
    EXPECT_TRUE(file().contains(u"settings/longitude"_s));
}

} // namespace
} // namespace orvanta
