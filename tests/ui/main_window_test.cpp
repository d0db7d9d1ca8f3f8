#include <QComboBox>
#include <QDateEdit>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "report/main_view.h"
#include "settings/locale_text.h"
#include "windows_fixture.h"

namespace orvanta::testing {
namespace {

TEST_F(WindowsTest, CalculatingWithAnEmptyCountWritesTheDayReportForTheDateShown) {
    fMPT->deDate->setDate(QDate(2022, 7, 31));
    calculate();

    const QStringList lines = memoLines();
    ASSERT_EQ(lines.size(), 35);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Prayer times for date ") +
                                    shortDateText(QDate(2022, 7, 31))))
        << lines[0].toStdString();
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral("for the city of Al-Fahaheel in the country of Kuwait")));
    EXPECT_EQ(reportTime(QStringLiteral("Dhuhr")), QStringLiteral("11:54"));
    EXPECT_TRUE(fMPT->mPTimes->isVisible());
}

TEST_F(WindowsTest, ACountOfSevenWritesASevenRowTimetableAndGoesBackToTheStartDate) {
    const QDate start(2022, 7, 31);
    fMPT->deDate->setDate(start);
    QTest::keyClicks(fMPT->eDayCount, QStringLiteral("7"));
    calculate();

    const QStringList lines = memoLines();
    ASSERT_EQ(lines.size(), 7 + 12);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Prayer times for dates from ") +
                                    shortDateText(start) + QStringLiteral(" to ") +
                                    shortDateText(start.addDays(6))));
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(lines[8 + k].startsWith(shortDateText(start.addDays(k)) + QLatin1Char('\t')))
            << lines[8 + k].toStdString();
    }
    EXPECT_EQ(fMPT->deDate->date(), start);
    EXPECT_TRUE(fMPT->mPTimes->isVisible());
    EXPECT_EQ(fMPT->eDayCount->text(), QStringLiteral("7"));
}

// A parameter out of its range is refused when the values are used (the
// report, the timetable), never while the user types; a text that is no
// number stays the edits' silent stop.
TEST_F(WindowsTest, AParameterOutOfRangeIsRefusedAtCalculateNotWhileTyping) {
    QStringList texts;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start(5);
    fPrayerSettings->cbCalcMethod->setCurrentIndex(6);  // Custom Setting
    retype(fPrayerSettings->eFA, QStringLiteral("45"));
    QTest::qWait(50);
    EXPECT_EQ(texts, QStringList()) << "typing shows nothing";

    calculate();
    EXPECT_EQ(texts, QStringList{QStringLiteral(
                         "The value 45 in Fajr-Angle is out of range: enter a value from 0 to 30.")});
    EXPECT_FALSE(memoLines().join('\n').contains(QStringLiteral("Dhuhr")));

    texts.clear();
    QTest::keyClicks(fMPT->eDayCount, QStringLiteral("3"));
    calculate();
    EXPECT_EQ(texts.size(), 1);

    texts.clear();
    retype(fPrayerSettings->eFA, QStringLiteral("18"));
    retype(fPrayerSettings->eDM, QStringLiteral("-"));  // half-typed: a silent stop
    fMPT->eDayCount->clear();
    calculate();
    EXPECT_EQ(texts, QStringList());
    EXPECT_EQ(memoLines().size(), 35);
}

TEST_F(WindowsTest, AYearAtSixtyFiveNorthShowsOneMessageOverTheFinishedTable) {
    fPrayerSettings->eLatitude->setText(QStringLiteral("65"));
    fPrayerSettings->eLongitude->setText(QStringLiteral("25.5"));
    fPrayerSettings->eTimeZone->setText(QStringLiteral("2"));
    fMPT->deDate->setDate(QDate(2023, 1, 1));
    QTest::keyClicks(fMPT->eDayCount, QStringLiteral("365"));

    // What the user sees behind each box as it opens.
    QStringList texts;
    QList<qsizetype> memoLinesBehind;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            memoLinesBehind << (fMPT->mPTimes->isVisible() ? memoLines().size() : 0);
            box->done(QMessageBox::Ok);
        }
    });
    answer.start(5);
    calculate();

    ASSERT_EQ(texts.size(), 1) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("150 days of this timetable have no time")))
        << texts[0].toStdString();
    EXPECT_EQ(memoLinesBehind, QList<qsizetype>{365 + 12});
    EXPECT_EQ(fMPT->deDate->date(), QDate(2023, 1, 1));
}

TEST_F(WindowsTest, ACountOfZeroEmptiesTheCountAndKeepsTheMemo) {
    calculate();
    const QString report = fMPT->mPTimes->toPlainText();
    QTest::keyClicks(fMPT->eDayCount, QStringLiteral("0"));
    calculate();
    EXPECT_TRUE(fMPT->eDayCount->text().isEmpty());
    EXPECT_EQ(fMPT->mPTimes->toPlainText(), report);
}

TEST_F(WindowsTest, DoubleClickOnTheCountEmptiesItSoTheNextPressGivesTheDayReport) {
    QTest::keyClicks(fMPT->eDayCount, QStringLiteral("3"));
    QTest::mouseDClick(fMPT->eDayCount, Qt::LeftButton);
    EXPECT_TRUE(fMPT->eDayCount->text().isEmpty());
    calculate();
    EXPECT_EQ(memoLines().size(), 35);
}

TEST_F(WindowsTest, TabGoesFromTheDateToCalculateToTheCountToSettingsPassingTheMemo) {
    fMPT->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fMPT));
    fMPT->deDate->setFocus();
    // Tab first steps through the date's day, month and year.
    for (int i = 0; i < 3 && QApplication::focusWidget() == fMPT->deDate; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), fMPT->bCalcPTimes);
    for (QWidget* next :
         {static_cast<QWidget*>(fMPT->eDayCount), static_cast<QWidget*>(fMPT->bPrayerSettings)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    EXPECT_FALSE(fMPT->mPTimes->focusPolicy() & Qt::TabFocus);
}

// Lines written while the memo is hidden wait and go in when it is shown.
TEST_F(WindowsTest, HiddenMemoCollectsLinesAndClearingDropsThem) {
    MainView& view = *fMPT;
    view.appendReportLine(QStringLiteral("title"));
    view.setReportVisible(false);
    view.appendReportLine(QStringLiteral("dropped"));
    view.clearReport();
    view.appendReportLine(QStringLiteral("row 1"));
    view.appendReportLine(QStringLiteral("row 2"));
    EXPECT_TRUE(fMPT->mPTimes->toPlainText().isEmpty());
    view.setReportVisible(true);
    view.appendReportLine(QStringLiteral("legend"));
    EXPECT_EQ(memoLines(), QStringList({QStringLiteral("row 1"), QStringLiteral("row 2"),
                                        QStringLiteral("legend")}));
    EXPECT_TRUE(fMPT->mPTimes->isVisible());
}

TEST_F(WindowsTest, SettingsOpensOnceAndComesToTheFront) {
    QTest::mouseClick(fMPT->bPrayerSettings, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fPrayerSettings));
    fMPT->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fMPT));
    QTest::mouseClick(fMPT->bPrayerSettings, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(fPrayerSettings));
    EXPECT_TRUE(fMPT->isVisible());
    EXPECT_FALSE(fPrayerSettings->isModal());
}

}  // namespace
}  // namespace orvanta::testing
