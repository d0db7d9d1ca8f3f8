// More Settings' "Language": every window follows the choice at once, right
// to left for Arabic, Urdu and Persian, while the settings are read and kept
// by their English items; "System" in an English environment is the program
// as it always was.

#include "i18n/language.h"
#include "support/program_windows.h"
#include "ui/settings/language_page.h"
#include "ui/settings/options_window.h"
#include "ui/ui_texts.h"
#include "windows_fixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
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
