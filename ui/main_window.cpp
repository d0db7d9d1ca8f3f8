#include "ui/main_window.h"

#include "calendar/hijri_date.h"
#include "engine/prayer_calculator.h"
#include "i18n/language.h"
#include "i18n/text_form.h"
#include "report/day_values.h"
#include "report/prayer_report.h"
#include "report/report_texts.h"
#include "settings/locale_text.h"
#include "ui/digit_key_filter.h"
#include "ui/fonts.h"
#include "ui/retranslate.h"
#include "ui/screen_fit.h"
#include "ui/ui_texts.h"
#include "ui/version_text.h"
#include "ui/window_front.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace orvanta {

namespace {

// The hint texts stay available to assistive technology and "What's This?",
// but this window shows no tool tips.
void setQuietHint(QWidget* w, const TrText& hint) {
    retranslate(w, [w, hint] {
        w->setWhatsThis(hint);
        w->setAccessibleDescription(hint);
    });
}

// The widest time a column shows: "00:00", or on the 12-hour clock or in
// other digits the widest of each hour's ("12:00 PM" and "10:00 AM" differ).
qreal widestTime(const QFontMetricsF& metrics) {
    if (textForm().leavesTextsAsFormed()) {
        return metrics.horizontalAdvance(QStringLiteral("00:00"));
    }
    qreal widest = 0;
    for (int hour = 0; hour < 24; ++hour) {
        widest = std::max(widest, metrics.horizontalAdvance(textForm().time(hour * 60)));
    }
    return widest;
}

// The memo's tab stop. Each column of a timetable and the names of the day
// report take one stop, so it is as wide as the widest of those texts (the
// prayer names, "Midnight", a time) and a space, in the memo's own font; the
// date under the header "Date", two tabs, takes two. Never narrower than the
// eight average characters of a Windows memo, the stop the reports were laid
// out for.
qreal reportTabStop(const QFont& font, const QLocale& locale) {
    const QFontMetricsF metrics(font);
    const qreal gap = metrics.horizontalAdvance(QLatin1Char(' '));
    // Imsak's and the congregation's columns are narrower than "Midnight" in
    // English, not in every language.
    qreal widest = std::max({metrics.horizontalAdvance(texts::midnight),
                             metrics.horizontalAdvance(texts::imsak),
                             metrics.horizontalAdvance(texts::congregationColumn)});
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        widest = std::max(widest, metrics.horizontalAdvance(slotName(slot)));
    }
    widest = std::max(widest, widestTime(metrics));
    qreal widestDate = 0;
    for (int month = 1; month <= 12; ++month) {
        widestDate = std::max(widestDate, metrics.horizontalAdvance(textForm().digits(
                                              shortDateText(QDate(2000, month, 28), locale))));
    }
    return std::max({8 * metrics.averageCharWidth(), widest + gap, (widestDate + gap) / 2});
}

// The timetable's Hijri column: as wide as its longest text, any day of any
// month, with the year in the font's widest figures, and the gutter a time
// leaves before the next stop, so that it stands as far from N.T. as the
// times stand from each other.
qreal hijriColumnWidth(const QFont& font, qreal stop) {
    const QFontMetricsF metrics(font);
    constexpr int year = 1447;
    qreal widestFigure = 0;
    for (QChar figure = u'0'; figure <= u'9'; figure = QChar(figure.unicode() + 1)) {
        widestFigure = std::max(widestFigure, metrics.horizontalAdvance(figure));
    }
    qreal widest = metrics.horizontalAdvance(texts::hijriColumn);
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 30; ++day) {
            widest = std::max(widest, metrics.horizontalAdvance(
                                          textForm().digits(hijriText({year, month, day}))));
        }
    }
    // The year's figures as shown, measured against the widest Latin one:
    // a slack of at least nothing whatever the digits.
    const qreal yearSlack = std::max<qreal>(
        0, 4 * widestFigure - metrics.horizontalAdvance(textForm().digits(QString::number(year))));
    const qreal gutter =
        std::max(metrics.horizontalAdvance(QLatin1Char(' ')), stop - widestTime(metrics));
    return widest + yearSlack + gutter;
}

// Where a timetable's header and rows meet after the date. The header's word
// ("Date ") takes two tabs and a date one: the first stop must fall after the
// word and before the end of the narrowest date, the second after the
// widest. The uniform grid does that where the stop is narrower than a date,
// as in English; a language whose names make the stop wider needs stops of
// its own. `first` 0: the uniform grid holds.
struct DateStops {
    qreal first = 0;
    qreal second = 0;
};

DateStops dateStops(const QFont& font, const QLocale& locale, qreal stop) {
    const QFontMetricsF metrics(font);
    const qreal gap = metrics.horizontalAdvance(QLatin1Char(' '));
    const qreal word = metrics.horizontalAdvance(
        texts::timetableHeaderStart.toString().section(QLatin1Char('\t'), 0, 0));
    qreal narrowest = std::numeric_limits<qreal>::max();
    qreal widest = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day : {1, 11, 28}) {
            const qreal w = metrics.horizontalAdvance(
                textForm().digits(shortDateText(QDate(2000, month, day), locale)));
            narrowest = std::min(narrowest, w);
            widest = std::max(widest, w);
        }
    }
    if (word < stop && stop < narrowest && widest + gap <= 2 * stop) {
        return {};
    }
    return {std::max(word, (word + narrowest) / 2), std::max(2 * stop, widest + gap)};
}

// Stops for a timetable with a Hijri column (`hijriWidth`), or whose date
// needs stops of its own: the date's two stops, the Hijri column, then the
// usual stop for each later column. Explicit stops replace the uniform grid
// up to the last one, so there are more than a row uses.
QList<QTextOption::Tab> timetableTabs(qreal stop, qreal gap, qreal hijriWidth, DateStops date,
                                      bool rightToLeft) {
    if (date.first == 0) {
        date = {stop, 2 * stop};
    }
    // Right to left, an unwrapped line starts at its own far end, so rows
    // line up only if each ends at the same place: every column after the
    // date is set to end at its stop, less a space.
    if (rightToLeft) {
        constexpr int laterStops = 32;
        QList<QTextOption::Tab> tabs;
        tabs.append(QTextOption::Tab(date.first, QTextOption::LeftTab));
        const qreal hijriEnd = date.second + hijriWidth;
        if (hijriWidth > 0) {
            tabs.append(QTextOption::Tab(date.second, QTextOption::LeftTab));
        }
        for (int k = 1; k <= laterStops; ++k) {
            tabs.append(QTextOption::Tab(hijriEnd + k * stop - gap, QTextOption::RightTab));
        }
        return tabs;
    }
    constexpr int laterStops = 32;
    QList<QTextOption::Tab> tabs;
    tabs.reserve(2 + laterStops);
    tabs.append(QTextOption::Tab(date.first, QTextOption::LeftTab));
    tabs.append(QTextOption::Tab(date.second, QTextOption::LeftTab));
    const qreal hijriEnd = date.second + hijriWidth;
    for (int k = 0; k < laterStops; ++k) {
        tabs.append(QTextOption::Tab(hijriEnd + k * stop, QTextOption::LeftTab));
    }
    return tabs;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fMPT"));
    QFont base = font();
    base.setPixelSize(14);
    setFont(base);
    setMinimumSize(400, 400);
    // The workspace shade shows only in the gaps around the controls.
    setBackgroundRole(QPalette::Mid);
    setAutoFillBackground(true);

    deDate = new QDateEdit(this);
    deDate->setObjectName(QStringLiteral("deDate"));
    deDate->setDisplayFormat(ui_texts::dateFormat);
    deDate->setCalendarPopup(true);
    deDate->setFont(requestFont(QStringLiteral("Segoe UI"), 24));
    deDate->setFixedHeight(41);
    retranslate(deDate, [w = deDate] { w->setAccessibleName(ui_texts::dateName); });

    mPTimes = new QPlainTextEdit(this);
    mPTimes->setObjectName(QStringLiteral("mPTimes"));
    mPTimes->setReadOnly(true);
    mPTimes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mPTimes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mPTimes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Click to select and copy, but Tab passes it by.
    mPTimes->setFocusPolicy(Qt::ClickFocus);
    mPTimes->setTabChangesFocus(true);
    retranslate(mPTimes, [w = mPTimes] { w->setAccessibleName(ui_texts::reportName); });
    // The tab stop is set with the texts (below): so that a timetable row
    // fits on one line of the window as first sized, with its columns apart
    // whatever font stands in.
    // In a left-to-right language each line takes its direction from its own
    // first letters, so the Arabic lines read right to left; in a
    // right-to-left one every line does, the timetable's rows too, with the
    // date on the right and the columns in order from there.
    retranslate(mPTimes, [w = mPTimes] {
        QTextOption option = w->document()->defaultTextOption();
        option.setTextDirection(QGuiApplication::layoutDirection() == Qt::RightToLeft
                                    ? Qt::RightToLeft
                                    : Qt::LayoutDirectionAuto);
        option.setAlignment(QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignRight
                                                                                  : Qt::AlignLeft);
        w->document()->setDefaultTextOption(option);
    });

    gb1 = new QGroupBox(this);
    gb1->setObjectName(QStringLiteral("gb1"));
    gb1->setFlat(true);
    gb1->setStyleSheet(QStringLiteral("QGroupBox#gb1 { border: none; margin: 0; padding: 0; }"));
    gb1->setFixedHeight(80);

    eDayCount = new QLineEdit(gb1);
    eDayCount->setObjectName(QStringLiteral("eDayCount"));
    retranslate(eDayCount, [w = eDayCount] { w->setPlaceholderText(ui_texts::dayCountCue); });
    eDayCount->setFixedHeight(27);
    retranslate(eDayCount, [w = eDayCount] { w->setAccessibleName(ui_texts::dayCountCue); });
    setQuietHint(eDayCount, ui_texts::dayCountHint);
    acceptTypedDigitsOnly(eDayCount);
    eDayCount->installEventFilter(this);

    bCalcPTimes = new QPushButton(gb1);

    retranslate(bCalcPTimes, [w = bCalcPTimes] { w->setText(ui_texts::calcCaption); });
    bCalcPTimes->setObjectName(QStringLiteral("bCalcPTimes"));
    bCalcPTimes->setFixedHeight(24);
    setQuietHint(bCalcPTimes, ui_texts::calcHint);

    bPrayerSettings = new QPushButton(gb1);

    retranslate(bPrayerSettings, [w = bPrayerSettings] { w->setText(ui_texts::settingsCaption); });
    bPrayerSettings->setObjectName(QStringLiteral("bPrayerSettings"));
    bPrayerSettings->setFixedHeight(25);
    setQuietHint(bPrayerSettings, ui_texts::settingsHint);

    bToday = new QPushButton(gb1);

    retranslate(bToday, [w = bToday] { w->setText(ui_texts::todayCaption); });
    bToday->setObjectName(QStringLiteral("bToday"));
    bToday->setFixedHeight(25);
    setQuietHint(bToday, ui_texts::todayHint);

    bMonth = new QPushButton(gb1);

    retranslate(bMonth, [w = bMonth] { w->setText(ui_texts::monthCaption); });
    bMonth->setObjectName(QStringLiteral("bMonth"));
    bMonth->setFixedHeight(25);
    retranslate(bMonth, [w = bMonth] {
        w->setAccessibleName(ui_texts::monthCaption.toString().chopped(3));
    });
    setQuietHint(bMonth, ui_texts::monthHint);

    auto* buttons = new QVBoxLayout(gb1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(eDayCount);
    const auto addWithMargin = [buttons](QWidget* w) {
        auto* row = new QVBoxLayout;
        row->setContentsMargins(1, 1, 1, 1);
        row->addWidget(w);
        buttons->addLayout(row);
    };
    addWithMargin(bCalcPTimes);
    // "Today" and "Month..." beside "Settings", so that the memo keeps its
    // height.
    auto* lastRow = new QHBoxLayout;
    lastRow->setContentsMargins(1, 1, 1, 1);
    lastRow->setSpacing(2);
    lastRow->addWidget(bPrayerSettings, 1);
    lastRow->addWidget(bToday, 1);
    lastRow->addWidget(bMonth, 1);
    buttons->addLayout(lastRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(deDate);
    layout->addWidget(mPTimes, 1);
    layout->addWidget(gb1);

    setTabOrder(deDate, bCalcPTimes);
    setTabOrder(bCalcPTimes, eDayCount);
    setTabOrder(eDayCount, bPrayerSettings);
    setTabOrder(bPrayerSettings, bToday);
    setTabOrder(bToday, bMonth);

    connect(bCalcPTimes, &QPushButton::clicked, this, &MainWindow::bCalcPTimesClick);
    connect(bPrayerSettings, &QPushButton::clicked, this, &MainWindow::bPrayerSettingsClick);
    connect(bToday, &QPushButton::clicked, this, &MainWindow::bTodayClick);
    connect(bMonth, &QPushButton::clicked, this, &MainWindow::bMonthClick);

    fitResizableWindow(this, {826, 858}, minimumSize());

    versionText = readFileVersion(QCoreApplication::applicationFilePath());
    retranslate(this, [w = this] {
        w->setWindowTitle(ui_texts::mainCaption + ui_texts::versionPrefix + versionText);
    });
    deDate->setDate(QDate::currentDate());
    // A report on show is written again in the new language, digits or
    // clock, its columns measured anew for the new texts.
    retranslate(this, [this, first = true]() mutable {
        mPTimes->setTabStopDistance(reportTabStop(mPTimes->font(), QLocale()));
        if (!first && !mPTimes->document()->isEmpty()) {
            bCalcPTimesClick();
        }
        first = false;
    });
}

QString MainWindow::dayCountText() const { return eDayCount->text(); }

void MainWindow::setDayCountText(const QString& text) { eDayCount->setText(text); }

QDate MainWindow::date() const { return deDate->date(); }

QDate MainWindow::maximumDate() const { return deDate->maximumDate(); }

void MainWindow::clearReport() {
    pendingLines_.clear();
    mPTimes->clear();
    setColumns(false, false, false, false);
    reportWritten_ = true;
}

void MainWindow::appendReportLine(const QString& line) {
    if (mPTimes->isHidden()) {
        pendingLines_.append(line);
    } else {
        mPTimes->appendPlainText(line);
    }
}

void MainWindow::setTimetableColumns(bool hijri, bool imsak, bool congregation) {
    setColumns(true, hijri, imsak, congregation);
}

void MainWindow::setColumns(bool timetable, bool hijri, bool imsak, bool congregation) {
    QTextOption option = mPTimes->document()->defaultTextOption();
    // Without the Hijri column the memo keeps its uniform stops alone: Imsak
    // and the congregations are times, as wide as the columns beside them.
    const qreal stop = mPTimes->tabStopDistance();
    const DateStops date = timetable ? dateStops(mPTimes->font(), QLocale(), stop) : DateStops{};
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QList<QTextOption::Tab> tabs =
        hijri || date.first != 0 || (timetable && rightToLeft)
            ? timetableTabs(stop,
                            QFontMetricsF(mPTimes->font()).horizontalAdvance(QLatin1Char(' ')),
                            hijri ? hijriColumnWidth(mPTimes->font(), stop) : 0, date,
                            timetable && rightToLeft)
            : QList<QTextOption::Tab>();
    if (option.tabs() != tabs) {
        option.setTabs(tabs);
        mPTimes->document()->setDefaultTextOption(option);
    }
    // A row with the Hijri, Imsak or congregation columns is wider than the
    // window's first size; a wrapped row cannot be read against its header,
    // so it scrolls instead.
    // In another language than English the names may make even a plain row
    // wider than the memo: the date's two stops and ten columns. Times on
    // the 12-hour clock make every column wider than its first size holds.
    const bool overflows = timetable && installedLanguage() != QLatin1String("en") &&
                           12 * mPTimes->tabStopDistance() > mPTimes->viewport()->width();
    const bool wide = hijri || imsak || congregation || overflows ||
                      (timetable && (rightToLeft || textForm().twelveHour()));
    mPTimes->setLineWrapMode(wide ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    mPTimes->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void MainWindow::setReportVisible(bool visible) {
    const bool flushed = visible && !pendingLines_.isEmpty();
    if (flushed) {
        mPTimes->appendPlainText(pendingLines_.join(QLatin1Char('\n')));
        pendingLines_.clear();
    }
    mPTimes->setVisible(visible);
    // A timetable may still put a message over the memo before the press
    // ends; the user should see the table's title behind it, not its end.
    if (flushed) {
        showReportTop();
    }
}

void MainWindow::showReportTop() {
    QTextCursor start(mPTimes->document());
    start.movePosition(QTextCursor::Start);
    mPTimes->setTextCursor(start);
    mPTimes->verticalScrollBar()->setValue(0);
    // Right to left, an unwrapped line begins at the document's right edge,
    // which the memo first shows at the far end of its scroll bar.
    if (mPTimes->layoutDirection() == Qt::RightToLeft) {
        QScrollBar* across = mPTimes->horizontalScrollBar();
        across->setValue(across->maximum());
    }
}

void MainWindow::bCalcPTimesClick() {
    if (!report_) {
        return;
    }
    reportWritten_ = false;
    report_->calculate();
    // Appending follows the text to its end; a report is read from its title.
    // A press that wrote nothing leaves the memo where the user put it.
    if (reportWritten_) {
        showReportTop();
    }
}

void MainWindow::bPrayerSettingsClick() {
    if (!settingsWindow_) {
        return;
    }
    showInFront(settingsWindow_);
}

void MainWindow::bMonthClick() {
    if (monthWindow_) {
        showInFront(monthWindow_);
    }
}

void MainWindow::bTodayClick() {
    if (todayWindow_) {
        showInFront(todayWindow_);
    }
}

void MainWindow::eDayCountDblClick() { eDayCount->clear(); }

void MainWindow::FormActivate() {
    if (aboutBox_ && aboutBox_->isVisible()) {
        aboutBox_->raise();
    }
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (aboutBoxAway_ && !event->spontaneous()) {
        aboutBoxAway_ = false;
        if (aboutBox_) {
            aboutBox_->show();
            aboutBox_->raise();
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == eDayCount && event->type() == QEvent::MouseButtonDblClick) {
        eDayCountDblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (hideOnClose_ && hideOnClose_()) {
        event->ignore();
        // The About box belongs to this window: alone on the screen it would
        // stand for a program that went to the tray. It comes back with it.
        aboutBoxAway_ = aboutBox_ && aboutBox_->isVisible();
        if (aboutBoxAway_) {
            aboutBox_->hide();
        }
        hide();
        return;
    }
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        emit closed();
    }
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_main_window.cpp"
