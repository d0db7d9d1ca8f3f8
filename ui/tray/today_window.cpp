#include "ui/tray/today_window.h"

#include "alerts/alert_texts.h"
#include "report/report_texts.h"
#include "ui/fonts.h"
#include "ui/retranslate.h"
#include "ui/screen_fit.h"
#include "ui/tray/tray_texts.h"
#include "ui/window_front.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <exception>

namespace orvanta {
namespace {

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Place names come from the user and the city database: never markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* makeLabel(QWidget* parent, const char* name, const TrText& role) {
    QLabel* label = makeLabel(parent, name);
    retranslate(label, [label, role] { label->setAccessibleDescription(role); });
    return label;
}

// QLabel tells assistive technology of every change; most seconds change
// only the countdown.
void setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text);
    }
}

void showIfAny(QLabel* label, const QString& text) {
    setTextIfChanged(label, text);
    label->setVisible(!text.isEmpty());
}

} // namespace

TodayWindow::TodayWindow(const SettingsView& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), schedule_(settings),
      clock_([] { return QDateTime::currentDateTimeUtc(); }) {
    setObjectName(QStringLiteral("fToday"));
    retranslate(this, [w = this] { w->setWindowTitle(ui_texts::todayCaption); });
    retranslate(this, [w = this] { w->setAccessibleName(ui_texts::todayCaption); });
    QFont base = font();
    base.setPixelSize(14);
    setFont(base);

    lPlace = makeLabel(this, "lTodayPlace", ui_texts::todayPlaceRole);
    lPlace->setFont(requestFont(base.family(), 16, true));
    lPlace->setWordWrap(true);
    lHijri = makeLabel(this, "lTodayHijri", ui_texts::todayHijriRole);
    lNow = makeLabel(this, "lTodayNow", ui_texts::todayNowRole);
    lNow->setWordWrap(true);
    lNext = makeLabel(this, "lTodayNext", ui_texts::todayNextRole);
    lCountdown = makeLabel(this, "lTodayCountdown", ui_texts::todayCountdownRole);
    lCountdown->setFont(requestFont(base.family(), 34, true));
    // As wide as its widest text in the language, so that the window keeps
    // its width while the seconds run.
    retranslate(lCountdown, [this] {
        lCountdown->setMinimumWidth(
            QFontMetrics(lCountdown->font())
                .horizontalAdvance(ui_texts::todayCountdown.arg(QStringLiteral("00:00:00"))));
        fitWrappedLabels();
    });
    lRamadan = makeLabel(this, "lTodayRamadan", ui_texts::todayRamadanRole);
    lRamadan->setFont(requestFont(base.family(), 14, true));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(4);
    layout->addWidget(lPlace);
    layout->addWidget(lHijri);
    layout->addSpacing(6);
    layout->addWidget(lNow);
    layout->addWidget(lNext);
    layout->addWidget(lCountdown);
    layout->addWidget(lRamadan);
    layout->addSpacing(8);
    rows_ = new QGridLayout;
    rows_->setHorizontalSpacing(24);
    rows_->setVerticalSpacing(2);
    // "Show Congregation Times": a third column, named over its times.
    lIqamaHeader = makeLabel(this, "lTodayIqamaHeader");
    retranslate(lIqamaHeader, [w = lIqamaHeader] { w->setText(texts::congregationColumn); });
    lIqamaHeader->setContentsMargins(4, 1, 4, 1);
    lIqamaHeader->hide();
    rows_->addWidget(lIqamaHeader, 0, 2, Qt::AlignRight);
    layout->addLayout(rows_);
    setMinimumWidth(240);

    onTop_ = withText(new QAction(this), ui_texts::todayOnTopCaption);
    onTop_->setObjectName(QStringLiteral("aTodayOnTop"));
    onTop_->setCheckable(true);
    connect(onTop_, &QAction::toggled, this, &TodayWindow::setStaysOnTop);
    addAction(onTop_);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    ticker_.setSingleShot(true);
    // A coarse timer may fire late by a good part of a second; the seconds
    // of the countdown should step evenly.
    ticker_.setTimerType(Qt::PreciseTimer);
    connect(&ticker_, &QTimer::timeout, this, &TodayWindow::refresh);
    // Written again in a new language, digits or clock at once, not at the
    // next second.
    retranslate(this, [this] { settingsChanged(); });
}

bool TodayWindow::staysOnTop() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TodayWindow::setStaysOnTop(bool on) {
    if (onTop_->isChecked() != on) {
        onTop_->setChecked(on); // comes back here through toggled
        return;
    }
    if (staysOnTop() == on) {
        return;
    }
    // Changing a window's flags hides it; it comes back where it was.
    const bool shown = isVisible();
    const QPoint at = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) {
        move(at);
        QWidget::show();
    }
}

std::optional<QPoint> TodayWindow::placedAt() const {
    return placedAt_;
}

void TodayWindow::placeAt(QPoint topLeft) {
    // A screen since unplugged would leave it out of reach.
    if (!QGuiApplication::screenAt(topLeft + QPoint(16, 16))) {
        return;
    }
    move(topLeft);
    placedAt_ = topLeft;
}

void TodayWindow::settingsChanged() {
    if (isVisible()) {
        refresh();
    }
}

void TodayWindow::toggle() {
    if (isVisible() && !isMinimized()) {
        hide();
    } else {
        showInFront(this);
    }
}

void TodayWindow::refresh() {
    const QDateTime now = clock_();
    TodayGlance g;
    try {
        g = glanceAt(schedule_.compute(now), now);
    } catch (const std::exception& e) {
        // Typing a number passes through texts that are none; the settings
        // window is where to mend it.
        g.current = texts::trayCannotCompute.arg(QString::fromUtf8(e.what()));
    }
    glance_ = std::move(g);
    show(glance_);
    if (isVisible() && !isMinimized()) {
        armTicker(now);
    }
}

void TodayWindow::armTicker(const QDateTime& now) {
    const qint64 intoSecond = ((now.toMSecsSinceEpoch() % 1000) + 1000) % 1000;
    // Just after the second turns, so that a timer a little early still
    // shows the new second.
    ticker_.start(static_cast<int>(1000 - intoSecond + 5));
}

void TodayWindow::show(const TodayGlance& g) {
    const bool wrappedChange = lPlace->text() != g.place || lNow->text() != g.current;
    setTextIfChanged(lPlace, g.place);
    showIfAny(lHijri, g.hijri);
    setTextIfChanged(lNow, g.current);
    showIfAny(lNext, g.next);
    showIfAny(lCountdown,
              g.countdown.isEmpty() ? QString() : ui_texts::todayCountdown.arg(g.countdown));
    showIfAny(lRamadan, g.ramadan);
    showRows(g.rows, g.congregation);
    if (wrappedChange) {
        fitWrappedLabels();
    }
}

void TodayWindow::fitWrappedLabels() {
    // A window of fixed size is as tall as its rows' hints, which for a
    // wrapped label are those of one width or another; the line that wraps
    // at the width the window takes would be cut. Each wrapped label asks
    // for the height of its text at its width, once the others set the
    // width.
    QLayout* rows = layout();
    if (!rows) {
        return; // still being built
    }
    for (QLabel* l : {lPlace, lNow}) {
        l->setMinimumHeight(0);
    }
    rows->activate();
    for (QLabel* l : {lPlace, lNow}) {
        l->setMinimumHeight(l->heightForWidth(l->width()));
    }
    rows->activate();
}

void TodayWindow::showRows(const std::vector<TodayGlance::Row>& rows, bool congregation) {
    lIqamaHeader->setVisible(congregation);
    while (rowNames.size() < rows.size()) {
        // Under the header's row.
        const int r = static_cast<int>(rowNames.size()) + 1;
        auto* name = makeLabel(this, "lTodayRowName");
        auto* time = makeLabel(this, "lTodayRowTime");
        auto* iqama = makeLabel(this, "lTodayRowIqama");
        for (QLabel* l : {name, time, iqama}) {
            l->setAutoFillBackground(true);
            l->setContentsMargins(4, 1, 4, 1);
        }
        rows_->addWidget(name, r, 0);
        rows_->addWidget(time, r, 1, Qt::AlignRight);
        rows_->addWidget(iqama, r, 2, Qt::AlignRight);
        rowNames.push_back(name);
        rowTimes.push_back(time);
        rowCongregations.push_back(iqama);
    }
    const QPalette normal = palette();
    QPalette passed = normal;
    passed.setColor(QPalette::WindowText, normal.color(QPalette::Disabled, QPalette::WindowText));
    QPalette current = normal;
    current.setColor(QPalette::Window, normal.color(QPalette::Highlight));
    current.setColor(QPalette::WindowText, normal.color(QPalette::HighlightedText));
    for (std::size_t i = 0; i < rowNames.size(); ++i) {
        QLabel* name = rowNames[i];
        QLabel* time = rowTimes[i];
        QLabel* iqama = rowCongregations[i];
        const bool used = i < rows.size();
        name->setVisible(used);
        time->setVisible(used);
        iqama->setVisible(used && congregation);
        if (!used) {
            continue;
        }
        const TodayGlance::Row& row = rows[i];
        setTextIfChanged(name, row.name);
        setTextIfChanged(time, row.time);
        setTextIfChanged(iqama, row.congregation);
        const QString iqamaSpoken = row.congregation.isEmpty()
                                        ? QString()
                                        : ui_texts::todayRowIqama.arg(row.name, row.congregation);
        if (iqama->accessibleName() != iqamaSpoken) {
            iqama->setAccessibleName(iqamaSpoken);
        }
        const bool isCurrent = row.state == TodayGlance::State::Current;
        const QPalette& colours = isCurrent                                 ? current
                                  : row.state == TodayGlance::State::Passed ? passed
                                                                            : normal;
        QFont f = font();
        // Not by colour alone: the current time is also bold.
        f.setBold(isCurrent);
        const QString spoken = isCurrent ? ui_texts::todayRowCurrent.arg(row.name, row.time)
                               : row.state == TodayGlance::State::Passed
                                   ? ui_texts::todayRowPassed.arg(row.name, row.time)
                                   : ui_texts::todayRow.arg(row.name, row.time);
        for (QLabel* l : {name, time, iqama}) {
            if (l->font() != f) {
                l->setFont(f);
            }
            if (l->palette() != colours) {
                l->setPalette(colours);
            }
            if (l != iqama && l->accessibleName() != spoken) {
                l->setAccessibleName(spoken);
            }
        }
    }
}

void TodayWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    if (!placedAt_) {
        // First shown: the corner by the tray, at the bottom right of the
        // screen's free area, once the rows are in.
        adjustSize();
        const QRect room = screenRoom(nullptr);
        const QSize outer = size().grownBy(frameAllowance);
        placedAt_ = QPoint(room.right() - outer.width() - 8, room.bottom() - outer.height() - 8);
        move(*placedAt_);
    }
}

void TodayWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    ticker_.stop();
}

void TodayWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            ticker_.stop();
        } else if (isVisible()) {
            refresh();
        }
    }
}

void TodayWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible()) {
        placedAt_ = pos();
    }
}

} // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_today_window.cpp"
