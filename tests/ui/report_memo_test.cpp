#include "report/report_texts.h"
#include "support/program_windows.h"
#include "ui/settings/hijri_page.h"
#include "ui/settings/language_page.h"
#include "ui/settings/settings_window.h"
#include "windows_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

// How the main window's memo shows a report: from its first line, and with
// the columns of a timetable apart and in line.
namespace orvanta::testing {
namespace {

// The line of the report at the top of the memo's view.
int firstShownLine() {
    return mainWindow()->mPTimes->cursorForPosition(QPoint(0, 0)).blockNumber();
}

TEST_F(WindowsTest, AfterALongTimetableTheMemoShowsItsTitle) {
    mainWindow()->deDate->setDate(QDate(2022, 7, 31));
    QTest::keyClicks(mainWindow()->eDayCount, QStringLiteral("60"));
    calculate();
    ASSERT_EQ(memoLines().size(), 60 + 12);
    QApplication::processEvents();
    const QScrollBar* bar = mainWindow()->mPTimes->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);  // more lines than the memo shows
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(firstShownLine(), 0);
}

TEST_F(WindowsTest, ATimetablesMessageStandsOverItsTitleNotItsEnd) {
    // A year at 65 N ends in one message about the days without a time; the
    // table behind it should already read from its title.
    settingsWindow()->eLatitude->setText(QStringLiteral("65"));
    mainWindow()->deDate->setDate(QDate(2023, 1, 1));
    QTest::keyClicks(mainWindow()->eDayCount, QStringLiteral("365"));
    QList<int> shownAtMessage;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&shownAtMessage] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownAtMessage << mainWindow()->mPTimes->verticalScrollBar()->value();
            box->done(QMessageBox::Ok);
        }
    });
    watch.start(5);
    calculate();
    ASSERT_EQ(shownAtMessage.size(), 1);
    EXPECT_GT(mainWindow()->mPTimes->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(shownAtMessage.first(), 0);
}

TEST_F(WindowsTest, AfterADayReportInASmallWindowTheMemoShowsItsTitle) {
    mainWindow()->resize(mainWindow()->minimumSize());
    calculate();
    ASSERT_EQ(memoLines().size(), 35);
    QApplication::processEvents();
    QScrollBar* bar = mainWindow()->mPTimes->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(firstShownLine(), 0);

    // A press that writes nothing leaves the memo where the user scrolled it.
    bar->setValue(bar->maximum());
    QTest::keyClicks(mainWindow()->eDayCount, QStringLiteral("0"));
    calculate();
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
}

// Where each tab-separated cell of a memo line begins and ends, in pixels.
struct Cell {
    QString text;
    qreal start;
    qreal end;
};

QList<Cell> cellsOf(const QTextBlock& block) {
    mainWindow()->mPTimes->document()->documentLayout()->blockBoundingRect(block);  // lays it out
    const QTextLayout* layout = block.layout();
    EXPECT_EQ(layout->lineCount(), 1) << block.text().toStdString();
    const QTextLine line = layout->lineAt(0);
    QList<Cell> cells;
    int from = 0;
    // A cell's extent on the screen, from the edge of its first letter to
    // that of its last (a date or a time is a left-to-right run in a
    // right-to-left line). Right to left, x is counted from the right edge,
    // so that a cell still begins before it ends and the next stands after.
    const bool rightToLeft = block.layout()->textOption().textDirection() == Qt::RightToLeft;
    for (const QString& text : block.text().split(QLatin1Char('\t'))) {
        if (!text.isEmpty()) {
            int first = from;
            int last = from + static_cast<int>(text.size()) - 1;
            const qreal a = line.cursorToX(&first, QTextLine::Leading);
            const qreal b = line.cursorToX(&last, QTextLine::Trailing);
            cells.append(rightToLeft ? Cell{text, -std::max(a, b), -std::min(a, b)}
                                     : Cell{text, std::min(a, b), std::max(a, b)});
        }
        from += static_cast<int>(text.size()) + 1;
    }
    return cells;
}

// The fonts that stand in for the memo's default font where the program is
// set up: each lays the report out differently.
class ReportLayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const QString family = QString::fromLatin1(GetParam());
        if (!QFontDatabase::hasFamily(family)) {
            GTEST_SKIP() << GetParam() << " is not installed";
        }
        kept_ = QApplication::font();
        QApplication::setFont(QFont(family));
        app_ = std::make_unique<OrvantaApp>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow()));
        ASSERT_EQ(QFontInfo(mainWindow()->mPTimes->font()).family(), family);
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
        mainWindow()->deDate->setDate(QDate(2022, 7, 31));
        gap_ = mainWindow()->mPTimes->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    }
    void TearDown() override {
        if (app_) {
            app_.reset();
            QApplication::setFont(kept_);
        }
    }

    // Each cell ends a space before the next begins.
    void expectApart(const QList<Cell>& cells) const {
        for (qsizetype i = 1; i < cells.size(); ++i) {
            EXPECT_GE(cells[i].start - cells[i - 1].end, gap_ - 0.5)
                << GetParam() << ": " << cells[i - 1].text.toStdString() << " | "
                << cells[i].text.toStdString();
        }
    }

    // Lays out the memo's timetable of `days` days and checks that every
    // row's cells begin where the header's do, a space after the last.
    void expectTimetableInLine(int days, qsizetype columns) const {
        const QTextDocument* memo = mainWindow()->mPTimes->document();
        ASSERT_EQ(memo->blockCount(), days + 12);
        const QList<Cell> header = cellsOf(memo->findBlockByNumber(6));
        ASSERT_EQ(header.size(), columns);
        ASSERT_EQ(header[0].text, texts::timetableHeaderStart.toString().section(u'\t', 0, 0));
        expectApart(header);
        for (int row = 8; row < 8 + days; ++row) {
            const QTextBlock block = memo->findBlockByNumber(row);
            const QList<Cell> cells = cellsOf(block);
            ASSERT_EQ(cells.size(), header.size()) << block.text().toStdString();
            expectApart(cells);
            for (qsizetype c = 0; c < cells.size(); ++c) {
                EXPECT_DOUBLE_EQ(cells[c].start, header[c].start)
                    << GetParam() << ": row " << row << " under " << header[c].text.toStdString()
                    << ": " << cells[c].text.toStdString();
            }
        }
    }

    qreal gap_ = 0;

private:
    // The Hijri option is remembered; a test's choice stays with the test.
    PrivateSettingsHome home_;
    QFont kept_;
    std::unique_ptr<OrvantaApp> app_;
};

TEST_P(ReportLayoutTest, TimetableColumnsStayApartAndInLineWithTheirHeaders) {
    QTest::keyClicks(mainWindow()->eDayCount, QStringLiteral("7"));
    QTest::mouseClick(mainWindow()->bCalcPTimes, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(expectTimetableInLine(7, 11));
    EXPECT_EQ(cellsOf(mainWindow()->mPTimes->document()->findBlockByNumber(6))[8].text,
              QStringLiteral("Maghrib"));
}

TEST_P(ReportLayoutTest, HijriColumnKeepsEveryMonthsRowsInLineAndGoesWithTheOption) {
    QPlainTextEdit* memo = mainWindow()->mPTimes;
    const qreal uniformStop = memo->tabStopDistance();
    QTest::keyClicks(mainWindow()->eDayCount, QStringLiteral("7"));
    QTest::mouseClick(mainWindow()->bCalcPTimes, Qt::LeftButton);
    const QString withoutHijri = memo->toPlainText();
    ASSERT_TRUE(memo->document()->defaultTextOption().tabs().isEmpty());

    // A Hijri year, 1 Muharram to 29 Dhu al-Hijjah 1447: every month name,
    // the long ones and the short, with one- and two-figure days.
    QCheckBox* showHijri = settingsWindow()->hijriPage().cbShowHijriDate;
    showHijri->setChecked(true);
    mainWindow()->deDate->setDate(QDate(2025, 6, 26));
    mainWindow()->eDayCount->setText(QStringLiteral("355"));
    QTest::mouseClick(mainWindow()->bCalcPTimes, Qt::LeftButton);
    const QTextDocument* document = memo->document();
    ASSERT_EQ(document->findBlockByNumber(8).text().section(u'\t', 1, 1),
              QStringLiteral("1 Muharram 1447"));
    ASSERT_EQ(document->findBlockByNumber(8 + 354).text().section(u'\t', 1, 1),
              QStringLiteral("29 Dhu al-Hijjah 1447"));
    for (const char* hijri :
         {"29 Rabi al-Awwal 1447", "29 Jumada al-Akhirah 1447", "1 Safar 1447"}) {
        ASSERT_TRUE(memo->toPlainText().contains(u'\t' + QString::fromLatin1(hijri) + u'\t'))
            << hijri;
    }
    // A row with the column is wider than the window as first sized: it
    // stays on one line, where alignment can be seen, and the memo scrolls.
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_GT(memo->horizontalScrollBar()->maximum(), 0);
    ASSERT_NO_FATAL_FAILURE(expectTimetableInLine(355, 12));
    EXPECT_EQ(memo->tabStopDistance(), uniformStop);
    // The longest month name stands as far from N.T. as N.T. from C.T.
    for (int row = 8; row < 8 + 355; ++row) {
        const QList<Cell> cells = cellsOf(document->findBlockByNumber(row));
        ASSERT_GE(cells.size(), 4);
        EXPECT_GE(cells[2].start - cells[1].end, cells[3].start - cells[2].end - 0.5)
            << cells[1].text.toStdString();
    }

    // Unticked, the memo is again as it always was: text and stops.
    showHijri->setChecked(false);
    mainWindow()->deDate->setDate(QDate(2022, 7, 31));
    mainWindow()->eDayCount->setText(QStringLiteral("7"));
    QTest::mouseClick(mainWindow()->bCalcPTimes, Qt::LeftButton);
    EXPECT_EQ(memo->toPlainText(), withoutHijri);
    EXPECT_TRUE(memo->document()->defaultTextOption().tabs().isEmpty());
    EXPECT_EQ(memo->tabStopDistance(), uniformStop);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ASSERT_NO_FATAL_FAILURE(expectTimetableInLine(7, 11));

    // A day report after a Hijri timetable has the uniform stops too.
    showHijri->setChecked(true);
    QTest::mouseClick(mainWindow()->bCalcPTimes, Qt::LeftButton);
    ASSERT_FALSE(memo->document()->defaultTextOption().tabs().isEmpty());
    mainWindow()->eDayCount->clear();
    QTest::mouseClick(mainWindow()->bCalcPTimes, Qt::LeftButton);
    EXPECT_TRUE(memo->document()->defaultTextOption().tabs().isEmpty());
    showHijri->setChecked(false);
}

TEST_P(ReportLayoutTest, DayReportTimesStandInOneColumnAfterTheirNames) {
    QTest::mouseClick(mainWindow()->bCalcPTimes, Qt::LeftButton);
    const QTextDocument* memo = mainWindow()->mPTimes->document();
    ASSERT_EQ(memo->blockCount(), 35);
    // The nine times of the day and midnight: name, colon, time.
    const QList<Cell> first = cellsOf(memo->findBlockByNumber(6));
    ASSERT_EQ(first.size(), 3);
    for (int line = 6; line < 16; ++line) {
        const QList<Cell> cells = cellsOf(memo->findBlockByNumber(line));
        ASSERT_EQ(cells.size(), 3) << line;
        expectApart(cells);
        EXPECT_DOUBLE_EQ(cells[1].start, first[1].start) << cells[0].text.toStdString();
        EXPECT_DOUBLE_EQ(cells[2].start, first[2].start) << cells[0].text.toStdString();
    }
    EXPECT_EQ(memo->findBlockByNumber(15).text().section(QLatin1Char('\t'), 0, 0),
              QStringLiteral("Midnight"));
}

// Translated names are wider or narrower than the English ones: the stop is
// measured again for each language, and right to left the columns keep their
// order from the right edge.
TEST_P(ReportLayoutTest, TimetableColumnsInLineInEveryLanguage) {
    QComboBox* language = settingsWindow()->languagePage().cbLanguage;
    for (int i = 2; i < language->count(); ++i) {
        SCOPED_TRACE(language->itemData(i).toString().toStdString());
        language->setCurrentIndex(i);
        mainWindow()->eDayCount->setText(QStringLiteral("7"));
        QTest::mouseClick(mainWindow()->bCalcPTimes, Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(expectTimetableInLine(7, 11));
        // Right to left the memo first shows where the lines begin.
        QScrollBar* across = mainWindow()->mPTimes->horizontalScrollBar();
        EXPECT_EQ(across->value(), QGuiApplication::layoutDirection() == Qt::RightToLeft
                                       ? across->maximum()
                                       : across->minimum());
    }
    language->setCurrentIndex(0);
}

INSTANTIATE_TEST_SUITE_P(FallbackFonts, ReportLayoutTest,
                         ::testing::Values("Noto Sans", "DejaVu Sans"));

}  // namespace
}  // namespace orvanta::testing
