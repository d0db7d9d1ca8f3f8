#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "windows_fixture.h"

// How the main window's memo shows a report: from its first line, and with
// the columns of a timetable apart and in line.
namespace orvanta::testing {
namespace {

// The line of the report at the top of the memo's view.
int firstShownLine() {
    return fMPT->mPTimes->cursorForPosition(QPoint(0, 0)).blockNumber();
}

TEST_F(WindowsTest, AfterALongTimetableTheMemoShowsItsTitle) {
    fMPT->deDate->setDate(QDate(2022, 7, 31));
    QTest::keyClicks(fMPT->eDayCount, QStringLiteral("60"));
    calculate();
    ASSERT_EQ(memoLines().size(), 60 + 12);
    QApplication::processEvents();
    const QScrollBar* bar = fMPT->mPTimes->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);  // more lines than the memo shows
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(firstShownLine(), 0);
}

TEST_F(WindowsTest, ATimetablesMessageStandsOverItsTitleNotItsEnd) {
    // A year at 65 N ends in one message about the days without a time; the
    // table behind it should already read from its title.
    fPrayerSettings->eLatitude->setText(QStringLiteral("65"));
    fMPT->deDate->setDate(QDate(2023, 1, 1));
    QTest::keyClicks(fMPT->eDayCount, QStringLiteral("365"));
    QList<int> shownAtMessage;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&shownAtMessage] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownAtMessage << fMPT->mPTimes->verticalScrollBar()->value();
            box->done(QMessageBox::Ok);
        }
    });
    watch.start(5);
    calculate();
    ASSERT_EQ(shownAtMessage.size(), 1);
    EXPECT_GT(fMPT->mPTimes->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(shownAtMessage.first(), 0);
}

TEST_F(WindowsTest, AfterADayReportInASmallWindowTheMemoShowsItsTitle) {
    fMPT->resize(fMPT->minimumSize());
    calculate();
    ASSERT_EQ(memoLines().size(), 35);
    QApplication::processEvents();
    QScrollBar* bar = fMPT->mPTimes->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(firstShownLine(), 0);

    // A press that writes nothing leaves the memo where the user scrolled it.
    bar->setValue(bar->maximum());
    QTest::keyClicks(fMPT->eDayCount, QStringLiteral("0"));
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
    fMPT->mPTimes->document()->documentLayout()->blockBoundingRect(block);  // lays it out
    const QTextLayout* layout = block.layout();
    EXPECT_EQ(layout->lineCount(), 1) << block.text().toStdString();
    const QTextLine line = layout->lineAt(0);
    QList<Cell> cells;
    int from = 0;
    for (const QString& text : block.text().split(QLatin1Char('\t'))) {
        if (!text.isEmpty()) {
            const int to = from + static_cast<int>(text.size());
            cells.append({text, line.cursorToX(from), line.cursorToX(to)});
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fMPT));
        ASSERT_EQ(QFontInfo(fMPT->mPTimes->font()).family(), family);
        QTest::mouseClick(fAboutBox->bOK, Qt::LeftButton);
        fMPT->deDate->setDate(QDate(2022, 7, 31));
        gap_ = fMPT->mPTimes->fontMetrics().horizontalAdvance(QLatin1Char(' '));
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

    qreal gap_ = 0;

private:
    QFont kept_;
    std::unique_ptr<OrvantaApp> app_;
};

TEST_P(ReportLayoutTest, TimetableColumnsStayApartAndInLineWithTheirHeaders) {
    QTest::keyClicks(fMPT->eDayCount, QStringLiteral("7"));
    QTest::mouseClick(fMPT->bCalcPTimes, Qt::LeftButton);
    const QTextDocument* memo = fMPT->mPTimes->document();
    ASSERT_EQ(memo->blockCount(), 7 + 12);

    const QList<Cell> header = cellsOf(memo->findBlockByNumber(6));
    ASSERT_EQ(header.size(), 11);
    ASSERT_EQ(header[0].text, QStringLiteral("Date "));
    ASSERT_EQ(header[8].text, QStringLiteral("Maghrib"));
    expectApart(header);
    for (int row = 8; row < 8 + 7; ++row) {
        const QList<Cell> cells = cellsOf(memo->findBlockByNumber(row));
        ASSERT_EQ(cells.size(), header.size());
        expectApart(cells);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            EXPECT_DOUBLE_EQ(cells[c].start, header[c].start)
                << GetParam() << ": row " << row << " under " << header[c].text.toStdString();
        }
    }
}

TEST_P(ReportLayoutTest, DayReportTimesStandInOneColumnAfterTheirNames) {
    QTest::mouseClick(fMPT->bCalcPTimes, Qt::LeftButton);
    const QTextDocument* memo = fMPT->mPTimes->document();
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

INSTANTIATE_TEST_SUITE_P(FallbackFonts, ReportLayoutTest,
                         ::testing::Values("Noto Sans", "DejaVu Sans"));

}  // namespace
}  // namespace orvanta::testing
