/*
 * Lays out a grid with one row per congregation time, each offering minutes after the call or a
 * clock time, plus a check box to show the times and a spin box for the reminder. The widgets hold
 * the state: values() assembles a settings object from them and setValues() bounds one and spreads
 * it over them. The radio buttons of a row decide which of its two editors is enabled, through
 * enableRow(), while the other keeps its value. Edits come out as changed(). The constructor ends
 * by loading default settings through setValues(), which needs every widget and array entry to be
 * in place.
 */
#include "ui/settings/congregation_page.h"

#include "ui/retranslate.h"
#include "ui/settings/settings_window_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace orvanta {
namespace {

// Fixed keys for object names, kept apart from the displayed row names. They are indexed by row,
// so their order must match the rows and there must be one for each of congregationRowCount.
constexpr const char* congregationRowKeys[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha", "Jumuah"};

// Joins a widget prefix and the row's key: "seCongregation" with row 0 gives "seCongregationFajr".
QString rowObjectName(const char* kind, std::size_t row) {
    return QLatin1String(kind) + QLatin1String(congregationRowKeys[row]);
}

} // namespace

CongregationPage::CongregationPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsCongregation"));
    auto* layout = new QVBoxLayout(this);

    cbShowCongregation = new QCheckBox(this);

    retranslate(cbShowCongregation,
                [w = cbShowCongregation] { w->setText(ui_texts::showCongregationCaption); });
    cbShowCongregation->setObjectName(QStringLiteral("cbShowCongregation"));
    retranslate(cbShowCongregation, [w = cbShowCongregation] {
        w->setAccessibleName(ui_texts::showCongregationCaption);
    });
    retranslate(cbShowCongregation,
                [w = cbShowCongregation] { w->setToolTip(ui_texts::showCongregationHint); });
    // As wide as its caption, so that a click beside it changes nothing.
    layout->addWidget(cbShowCongregation, 0, Qt::AlignLeft);
    connect(cbShowCongregation, &QCheckBox::toggled, this, &CongregationPage::changed);

    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    for (std::size_t row = 0; row < congregationRowCount; ++row) {
        // Held by value and copied into the lambdas below, so they do not depend on this turn of
        // the loop.
        const TrText name = ui_texts::congregationRowNames[row];
        const int r = static_cast<int>(row);
        auto* label = new QLabel(this);
        retranslate(label, [label, name] { label->setText(name); });
        label->setObjectName(rowObjectName("lCongregation", row));
        grid->addWidget(label, r, 0);

        // Made in the order they stand, which is the order Tab takes.
        auto* minutes = new QSpinBox(this);
        minutes->setObjectName(rowObjectName("seCongregation", row));
        minutes->setRange(0, maxCongregationMinutes);
        retranslate(minutes, [w = minutes, name] {
            w->setAccessibleName(ui_texts::congregationMinutesName.arg(name));
        });
        label->setBuddy(minutes);
        auto* after = new QRadioButton(this);
        retranslate(after, [after] { after->setText(ui_texts::congregationAfterCaption); });
        after->setObjectName(rowObjectName("rbAfterCall", row));
        retranslate(after, [w = after, name] {
            w->setAccessibleName(ui_texts::congregationAfterName.arg(name));
        });
        auto* at = new QRadioButton(this);
        retranslate(at, [at] { at->setText(ui_texts::congregationAtCaption); });
        at->setObjectName(rowObjectName("rbAtClock", row));
        retranslate(
            at, [w = at, name] { w->setAccessibleName(ui_texts::congregationAtName.arg(name)); });
        auto* clock = new QTimeEdit(this);
        clock->setObjectName(rowObjectName("teCongregation", row));
        // A clock time as the timetable shows it, whatever the locale.
        clock->setDisplayFormat(QStringLiteral("HH:mm"));
        retranslate(clock, [w = clock, name] {
            w->setAccessibleName(ui_texts::congregationClockName.arg(name));
        });
        // The hint covers the whole row, so all four controls get the same tooltip.
        for (QWidget* w : std::initializer_list<QWidget*>{after, minutes, at, clock}) {
            retranslate(w, [w = w] { w->setToolTip(ui_texts::congregationHint); });
        }
        // The spin box stands before its caption: "[20] minutes after the call".
        grid->addWidget(minutes, r, 1);
        grid->addWidget(after, r, 2);
        grid->addWidget(at, r, 3);
        grid->addWidget(clock, r, 4);

        // Radio buttons with the same parent exclude one another by default, and here all rows
        // share the page as parent. A group per row limits the exclusion to its own pair; without
        // it the page could hold only one choice in total.
        auto* choice = new QButtonGroup(this);
        choice->addButton(after);
        choice->addButton(at);
        rbAfterCall[row] = after;
        seMinutes[row] = minutes;
        rbAtClock[row] = at;
        teClock[row] = clock;

        // Listening to one button of the pair is enough: picking the other unchecks this one, so
        // each switch toggles it exactly once. Connecting both would emit changed() twice per
        // switch. The row is enabled first, so listeners find the editors already matching the
        // choice.
        connect(after, &QRadioButton::toggled, this, [this, row] {
            enableRow(row);
            emit changed();
        });
        connect(minutes, &QSpinBox::valueChanged, this, &CongregationPage::changed);
        connect(clock, &QTimeEdit::timeChanged, this, &CongregationPage::changed);
    }
    // Column 5 holds no widget; it takes the spare width so that columns 0 to 4 stay together at
    // the left.
    grid->setColumnStretch(5, 1);

    auto* form = new QFormLayout();
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addLayout(form);
    seRemind = new QSpinBox(this);
    seRemind->setObjectName(QStringLiteral("seCongregationRemind"));
    seRemind->setRange(0, maxCongregationReminder);
    retranslate(seRemind,
                [w = seRemind] { w->setAccessibleName(ui_texts::congregationRemindCaption); });
    retranslate(seRemind, [w = seRemind] { w->setToolTip(ui_texts::congregationRemindHint); });
    addRow(form, ui_texts::congregationRemindCaption, seRemind);
    connect(seRemind, &QSpinBox::valueChanged, this, &CongregationPage::changed);
    layout->addStretch();

    // No radio button is checked before this call, so it also gives each row its first choice.
    setValues(CongregationSettings());
}

void CongregationPage::enableRow(std::size_t row) {
    const bool after = rbAfterCall[row]->isChecked();
    seMinutes[row]->setEnabled(after);
    teClock[row]->setEnabled(!after);
}

CongregationSettings CongregationPage::values() const {
    CongregationSettings s;
    s.show = cbShowCongregation->isChecked();
    for (std::size_t row = 0; row < congregationRowCount; ++row) {
        CongregationTime& t = s.times[row];
        // The kind follows the clock button alone; anything else reads as minutes after the call.
        t.kind =
            rbAtClock[row]->isChecked() ? CongregationTime::AtClock : CongregationTime::AfterCall;
        // Both forms are read whichever is chosen, so the value of the disabled editor is carried
        // along and survives a round trip through setValues().
        t.minutes = seMinutes[row]->value();
        // Minutes since midnight: 13:30 is 48,600,000 ms, and divided by 60,000 that is 810.
        t.clock = teClock[row]->time().msecsSinceStartOfDay() / 60000;
    }
    s.remindMinutes = seRemind->value();
    return s;
}

// Signals are not blocked here: each control that moves emits changed() by itself, so one call can
// emit it several times, or not at all when everything already matches.
void CongregationPage::setValues(const CongregationSettings& settings) {
    // Bounded before use, since the split into hour and minute below makes a valid QTime only for
    // 0 to 1439 minutes.
    const CongregationSettings s = boundedCongregation(settings);
    cbShowCongregation->setChecked(s.show);
    for (std::size_t row = 0; row < congregationRowCount; ++row) {
        const CongregationTime& t = s.times[row];
        // The reverse of the division in values(): 810 gives hour 13 and minute 30.
        seMinutes[row]->setValue(t.minutes);
        // The row's time edit keeps a time even while minutes are chosen, so
        // that switching over starts from a sensible hour.
        teClock[row]->setTime(QTime(t.clock / 60, t.clock % 60));
        (t.kind == CongregationTime::AtClock ? rbAtClock[row] : rbAfterCall[row])->setChecked(true);
        // Called directly because the toggled signal is not certain to come: it stays silent when
        // the choice is unchanged, and also when a row with nothing checked yet goes straight to
        // the clock.
        enableRow(row);
    }
    seRemind->setValue(s.remindMinutes);
}

} // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_congregation_page.cpp"
