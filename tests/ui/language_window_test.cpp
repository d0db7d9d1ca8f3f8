// More Settings' "Language": every window follows the choice at once, right
// to left for Arabic, Urdu and Persian, while the settings are read and kept
// by their English items; "System" in an English environment is the program
// as it always was.

#include "i18n/language.h"
#include "i18n/text_form.h"
#include "support/digit_zeros.h"
#include "support/program_windows.h"
#include "ui/location_card.h"
#include "ui/settings/adjustments_page.h"
#include "ui/settings/language_page.h"
#include "ui/settings/options_window.h"
#include "ui/ui_texts.h"
#include "windows_fixture.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace orvanta::testing {
namespace {

using namespace Qt::StringLiterals;

class LanguageWindowTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
        mainWindow()->deDate->setDate(QDate(2026, 2, 17));
    }
    void TearDown() override {
        choose(u""_s);
        WindowsTest::TearDown();
    }

    static LanguagePage& page() { return settingsWindow()->languagePage(); }
    static void choose(const QString& code) {
        QComboBox* box = page().cbLanguage;
        box->setCurrentIndex(box->findData(code));
    }
    // The page's Digits and Clock by their items' places.
    static void chooseForm(Digits digits, Clock clock) {
        page().cbDigits->setCurrentIndex(digits == Digits::Latin ? 1 : 0);
        page().cbClock->setCurrentIndex(clock == Clock::Hours12 ? 1 : 0);
    }
};

// The environment's locale for a test, the one it had afterwards.
class EnvironmentLocale {
public:
    explicit EnvironmentLocale(const QByteArray& value) : before_(qgetenv("LC_ALL")) {
        qputenv("LC_ALL", value);
    }
    ~EnvironmentLocale() {
        if (before_.isEmpty()) {
            qunsetenv("LC_ALL");
        } else {
            qputenv("LC_ALL", before_);
        }
    }

private:
    QByteArray before_;
};

TEST_F(LanguageWindowTest, EachLanguageByItsOwnNameAfterSystem) {
    QComboBox* box = page().cbLanguage;
    ASSERT_EQ(box->count(), 10);
    EXPECT_EQ(box->itemText(0), u"System"_s);
    const QStringList names{u"English"_s, u"العربية"_s,  u"Bahasa Indonesia"_s,
                            u"اردو"_s,    u"Türkçe"_s,   u"বাংলা"_s,
                            u"فارسی"_s,   u"Français"_s, u"Bahasa Melayu"_s};
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(box->itemText(i + 1), names[i]);
    }
    EXPECT_FALSE(box->accessibleName().isEmpty());
    choose(u"tr"_s);
    // The names stay each language's own; "System" alone is translated.
    EXPECT_EQ(box->itemText(1), u"English"_s);
    EXPECT_NE(box->itemText(0), u"System"_s);
}

TEST_F(LanguageWindowTest, WindowsFollowAtOnceAndComeBackToEnglishExactly) {
    const QFont desktopFont = QGuiApplication::font();
    const QString calc = mainWindow()->bCalcPTimes->text();
    const QString title = mainWindow()->windowTitle();
    const QString method = settingsWindow()->cbCalcMethod->currentText();
    const QString englishReport = memoAfter(0);
    const struct {
        const char* code;
        Qt::LayoutDirection direction;
        QString dhuhr;
    } cases[] = {
        {"ar", Qt::RightToLeft, u"الظهر"_s},  {"id", Qt::LeftToRight, u"Zuhur"_s},
        {"ur", Qt::RightToLeft, u"ظہر"_s},    {"tr", Qt::LeftToRight, u"Öğle"_s},
        {"bn", Qt::LeftToRight, u"যোহর"_s},   {"fa", Qt::RightToLeft, u"ظهر"_s},
        {"fr", Qt::LeftToRight, u"Dhouhr"_s}, {"ms", Qt::LeftToRight, u"Zohor"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        choose(QString::fromLatin1(c.code));
        EXPECT_EQ(installedLanguage(), QString::fromLatin1(c.code));
        EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction);
        EXPECT_EQ(mainWindow()->layoutDirection(), c.direction);
        // The report reads in the language's direction, every line of it.
        const QTextOption memoOption = mainWindow()->mPTimes->document()->defaultTextOption();
        EXPECT_EQ(memoOption.textDirection(),
                  c.direction == Qt::RightToLeft ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
        // A font that draws Urdu's and Persian's letters comes first.
        EXPECT_EQ(QGuiApplication::font().families().value(0) == u"Noto Naskh Arabic"_s,
                  c.direction == Qt::RightToLeft);
        EXPECT_NE(mainWindow()->bCalcPTimes->text(), calc);
        EXPECT_NE(mainWindow()->windowTitle(), title);
        // Read, and remembered, by the English item.
        EXPECT_EQ(settingsWindow()->calcMethodItem(), method);
        // The report on show is written again in the language.
        const QStringList memo = memoLines();
        EXPECT_TRUE(std::any_of(memo.begin(), memo.end(), [&c](const QString& l) {
            return l.startsWith(c.dhuhr + u"\t: \t"_s);
        })) << memo.join('\n').toStdString();
        EXPECT_EQ(settingsWindow()->optionsWindow().pcOptions->tabText(4).isEmpty(), false);
    }
    choose(u"en"_s);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(mainWindow()->mPTimes->document()->defaultTextOption().textDirection(),
              Qt::LayoutDirectionAuto);
    EXPECT_EQ(QGuiApplication::font(), desktopFont);
    EXPECT_EQ(mainWindow()->bCalcPTimes->text(), calc);
    EXPECT_EQ(mainWindow()->windowTitle(), title);
    EXPECT_EQ(settingsWindow()->cbCalcMethod->currentText(), method);
    EXPECT_EQ(memoAfter(0), englishReport);
}

TEST_F(LanguageWindowTest, TheWindowAndTheCommandLineWriteTheSameReport) {
    choose(u"fa"_s);
    EXPECT_EQ(memoAfter(0), commandLine({"report", "--language", "fa"}));
    choose(u"ms"_s);
    const QString window = memoAfter(3);
    const QString cli = commandLine({"timetable", "3", "--language", "ms"});
    EXPECT_EQ(window, cli);
    if (window != cli) {
        const QStringList a = window.split('\n'), b = cli.split('\n');
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (a[i] != b[i]) {
                ADD_FAILURE() << i << "\n" << a[i].toStdString() << "\n" << b[i].toStdString();
                break;
            }
        }
    }
}

TEST_F(LanguageWindowTest, DigitsAndClockApplyAtOnceAsTheCommandLineWritesThem) {
    page().cbLanguage->setCurrentIndex(0);
    EXPECT_EQ(page().cbDigits->accessibleName(), u"Digits"_s);
    EXPECT_EQ(page().cbClock->accessibleName(), u"Clock"_s);
    EXPECT_EQ(page().cbDigits->currentText(), u"The language's own"_s);
    EXPECT_EQ(page().cbClock->currentText(), u"24-hour"_s);
    const QString english = memoAfter(3);
    const struct {
        const char* code;
        Digits digits;
        Clock clock;
        QStringList options;
        char16_t zero;
    } cases[] = {
        {"ar", Digits::Own, Clock::Hours24, {}, u'٠'},
        {"ar", Digits::Own, Clock::Hours12, {"--clock", "12"}, u'٠'},
        {"ar", Digits::Latin, Clock::Hours24, {"--digits", "latin"}, u'0'},
        {"fa", Digits::Own, Clock::Hours12, {"--clock", "12"}, u'۰'},
        {"en", Digits::Own, Clock::Hours12, {"--clock", "12"}, u'0'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.options.join(' ').toStdString());
        choose(QString::fromLatin1(c.code));
        const QString before = memoAfter(3);
        chooseForm(c.digits, c.clock);
        // The memo is written again at the choice, without a press.
        const QString shown = mainWindow()->mPTimes->toPlainText() + '\n';
        if (c.digits != Digits::Own || c.clock != Clock::Hours24) {
            EXPECT_NE(shown, before);
        }
        EXPECT_EQ(digitZeros(shown), QList<char16_t>{c.zero});
        // A row of 12-hour times is wider than the window: wrapped, it could
        // not be read against the header. Right to left a timetable's lines
        // are never wrapped: each ends at its last column's stop.
        EXPECT_EQ(mainWindow()->mPTimes->lineWrapMode() == QPlainTextEdit::NoWrap,
                  c.clock == Clock::Hours12 ||
                      QGuiApplication::layoutDirection() == Qt::RightToLeft);
        EXPECT_EQ(shown,
                  commandLine(QStringList{"timetable", "3", "--language", c.code} + c.options));
        EXPECT_EQ(memoAfter(0),
                  commandLine(QStringList{"report", "--language", c.code} + c.options));
        // Each time column holds the widest time of the day with room to
        // spare, so that the columns stay under their headers.
        const QFontMetricsF metrics(mainWindow()->mPTimes->font());
        for (int hour = 0; hour < 24; ++hour) {
            EXPECT_LT(metrics.horizontalAdvance(textForm().time(hour * 60)),
                      mainWindow()->mPTimes->tabStopDistance())
                << hour;
        }
        chooseForm(Digits::Own, Clock::Hours24);
    }
    choose(u"en"_s);
    EXPECT_EQ(memoAfter(3), english);
}

// Where each column after the date begins on a memo line's first line: after
// each tab, the header's first two (the date's) counted as one.
QList<qreal> columnStarts(const QTextBlock& block, bool header) {
    QList<qreal> starts;
    const QString text = block.text();
    int tabs = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != '\t' || (header && ++tabs == 1)) {
            continue;
        }
        const QTextLine line = block.layout()->lineForTextPosition(i + 1);
        if (!line.isValid() || line.lineNumber() != 0) {
            break;
        }
        starts << line.cursorToX(i + 1);
    }
    return starts;
}

// A 12-hour time can be wider than a date: the date then takes one stop and
// the header "Date" two, unless the date's first stop falls between them.
TEST_F(LanguageWindowTest, TheTimetablesColumnsStandUnderTheirHeadersInEveryForm) {
    const struct {
        const char* code;
        Digits digits;
        Clock clock;
    } cases[] = {
        {"en", Digits::Own, Clock::Hours24}, {"en", Digits::Own, Clock::Hours12},
        {"ms", Digits::Own, Clock::Hours12}, {"tr", Digits::Own, Clock::Hours12},
        {"id", Digits::Own, Clock::Hours12}, {"bn", Digits::Own, Clock::Hours12},
        {"fr", Digits::Own, Clock::Hours12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.clock == Clock::Hours12 ? " 12" : " 24"));
        choose(QString::fromLatin1(c.code));
        chooseForm(c.digits, c.clock);
        memoAfter(3);
        QTextDocument* memo = mainWindow()->mPTimes->document();
        QTextBlock header = memo->begin();
        while (header.isValid() && !header.text().contains(u"\t\t"_s)) {
            header = header.next();
        }
        ASSERT_TRUE(header.isValid());
        const QTextBlock row = header.next().next();
        const QList<qreal> names = columnStarts(header, true);
        const QList<qreal> cells = columnStarts(row, false);
        ASSERT_GE(std::min(names.size(), cells.size()), 5) << row.text().toStdString();
        for (qsizetype k = 0; k < std::min(names.size(), cells.size()); ++k) {
            EXPECT_NEAR(names[k], cells[k], 0.5) << "column " << k + 1;
        }
        chooseForm(Digits::Own, Clock::Hours24);
    }
    choose(u"en"_s);
}

TEST_F(LanguageWindowTest, TheLanguagesOwnDigitsAreItsTerritorys) {
    const EnvironmentLocale morocco("ar_MA.UTF-8");
    choose(u"ar"_s);
    const QString memo = memoAfter(3);
    EXPECT_EQ(digitZeros(memo), QList<char16_t>{u'0'});
    EXPECT_TRUE(memo.contains(u"الفجر"_s));
    EXPECT_EQ(memo, commandLine({"timetable", "3", "--language", "ar"}));
    choose(u""_s);
    EXPECT_EQ(digitZeros(memoAfter(0)), QList<char16_t>{u'0'});
    const EnvironmentLocale saudi("ar_SA.UTF-8");
    choose(u"en"_s);
    choose(u"ar"_s);
    EXPECT_EQ(digitZeros(memoAfter(0)), QList<char16_t>{u'٠'});
}

TEST_F(LanguageWindowTest, DigitsAndClockAreRememberedOnlyWhenChosen) {
    settingsWindow()->cbRememberSettings->setChecked(true);
    endProgram();
    QSettings file(u"Orvanta"_s, u"Orvanta"_s);
    // The defaults are not written: a file from before reads back the same.
    EXPECT_FALSE(file.contains(u"settings/digits"_s));
    EXPECT_FALSE(file.contains(u"settings/clock"_s));
    startProgram();
    chooseForm(Digits::Latin, Clock::Hours12);
    endProgram();
    file.sync();
    EXPECT_EQ(file.value(u"settings/digits"_s).toString(), u"latin"_s);
    EXPECT_EQ(file.value(u"settings/clock"_s).toString(), u"12"_s);
    setTextForm(TextForm());
    startProgram();
    EXPECT_EQ(page().display().digits, Digits::Latin);
    EXPECT_EQ(page().display().clock, Clock::Hours12);
    EXPECT_TRUE(textForm().twelveHour());
    EXPECT_TRUE(memoAfter(0).contains(u"AM\n"_s));
    chooseForm(Digits::Own, Clock::Hours24);
    settingsWindow()->cbRememberSettings->setChecked(false);
}

// Texts set once in a table of the window's own follow too: the location
// card's captions and the minutes' suffix of the Adjustments page.
TEST_F(LanguageWindowTest, CaptionsOfTheWindowsOwnTablesFollow) {
    const auto caption = [] {
        return locationCard()->findChild<QLabel*>(u"eCountryNameLabel"_s)->text();
    };
    QSpinBox* fajr = settingsWindow()->adjustmentsPage().spinBoxes[0];
    ASSERT_EQ(caption(), u"Country Name:"_s);
    ASSERT_EQ(fajr->suffix(), u" min"_s);
    choose(u"tr"_s);
    EXPECT_EQ(caption(), u"Ülke Adı:"_s);
    EXPECT_EQ(fajr->suffix(), u" dk"_s);
    EXPECT_EQ(locationCard()->eCountryName->accessibleName(), u"Ülke Adı"_s);
    choose(u"en"_s);
    EXPECT_EQ(caption(), u"Country Name:"_s);
    EXPECT_EQ(fajr->suffix(), u" min"_s);
}

TEST_F(LanguageWindowTest, TheChoiceIsRememberedWithTheSettings) {
    settingsWindow()->cbRememberSettings->setChecked(true);
    choose(u"bn"_s);
    endProgram();
    installLanguage(u"en"_s);
    startProgram();
    EXPECT_EQ(page().display().language, u"bn"_s);
    EXPECT_EQ(installedLanguage(), u"bn"_s);
    settingsWindow()->cbRememberSettings->setChecked(false);
}

} // namespace
} // namespace orvanta::testing
