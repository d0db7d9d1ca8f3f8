#pragma once

// Whether every text a window shows fits in its control, measured with the
// control's own font and style, and whether the window's controls stand clear
// of each other. Each fault is one line naming the control, so that a failing
// language reads as a list of what to fix.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

namespace orvanta::testing {

namespace text_fit_detail {

inline QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The text as drawn: "&&" is one ampersand, a single "&" marks a mnemonic.
inline QString shownText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

inline QString size(QSize s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The height of the ink of `text` in `fm`: a line box taller than its
// control loses nothing while the glyphs themselves fit.
inline int inkHeight(const QFontMetrics& fm, const QString& text) {
    return fm.tightBoundingRect(text).height();
}

inline void checkLabel(const QLabel* label, QStringList& faults) {
    if (label->text().isEmpty()) {
        return;
    }
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height()) {
            faults << QStringLiteral("label %1 \"%2\" wraps to %3 px in %4")
                          .arg(nameOf(label), label->text())
                          .arg(needed)
                          .arg(size(label->size()));
        }
        return;
    }
    const int width = label->sizeHint().width();
    const int height = inkHeight(label->fontMetrics(), label->text());
    if (width > label->width() || height > room.height()) {
        faults << QStringLiteral("label %1 \"%2\" needs %3x%4, has %5")
                      .arg(nameOf(label), label->text())
                      .arg(width)
                      .arg(height)
                      .arg(size(room.size()));
    }
}

inline void checkPushButton(const QPushButton* button, QStringList& faults) {
    if (button->text().isEmpty()) {
        return;
    }
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    opt.features =
        button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    const QFontMetrics fm = button->fontMetrics();
    int width = fm.horizontalAdvance(shownText(button->text()));
    if (!button->icon().isNull()) {
        width += button->iconSize().width() + 4;
    }
    const int height = inkHeight(fm, shownText(button->text()));
    if (width > room.width() || height > room.height()) {
        faults << QStringLiteral("button %1 \"%2\" needs %3x%4, has %5")
                      .arg(nameOf(button), button->text())
                      .arg(width)
                      .arg(height)
                      .arg(size(room.size()));
    }
}

// A check box or radio button: its indicator, the style's spacing and the
// text across; the indicator or the text's ink, whichever is taller, down.
inline QSize indicatorButtonNeeds(const QAbstractButton* button) {
    const int indicator = button->style()->pixelMetric(qobject_cast<const QRadioButton*>(button)
                                                           ? QStyle::PM_ExclusiveIndicatorHeight
                                                           : QStyle::PM_IndicatorHeight,
                                                       nullptr, button);
    return {button->sizeHint().width(),
            std::max(indicator, inkHeight(button->fontMetrics(), shownText(button->text())))};
}

inline void checkIndicatorButton(const QAbstractButton* button, QStringList& faults) {
    if (button->text().isEmpty()) {
        return;
    }
    const QSize needed = indicatorButtonNeeds(button);
    if (needed.width() > button->width() || needed.height() > button->height()) {
        faults << QStringLiteral("check %1 \"%2\" needs %3, has %4")
                      .arg(nameOf(button), button->text(), size(needed), size(button->size()));
    }
}

inline void checkGroupBox(const QGroupBox* box, QStringList& faults) {
    if (box->title().isEmpty()) {
        return;
    }
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (box->isCheckable()) {
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    }
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    const int width = box->fontMetrics().horizontalAdvance(shownText(box->title()));
    if (width > label.width() || !box->rect().contains(label)) {
        faults << QStringLiteral("group %1 \"%2\" needs %3, its title has %4 in %5")
                      .arg(nameOf(box), box->title())
                      .arg(width)
                      .arg(label.width())
                      .arg(size(box->size()));
    }
}

inline void checkTabBar(const QTabBar* bar, QStringList& faults) {
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const int width = bar->fontMetrics().horizontalAdvance(shownText(bar->tabText(i)));
        if (width > tab.width() || !bar->rect().contains(tab)) {
            faults << QStringLiteral("tab %1 \"%2\" needs %3, has %4 at %5 in a bar of %6")
                          .arg(i)
                          .arg(bar->tabText(i))
                          .arg(width)
                          .arg(tab.width())
                          .arg(tab.x())
                          .arg(bar->width());
        }
    }
}

inline void checkComboBox(const QComboBox* box, QStringList& faults) {
    if (box->currentText().isEmpty()) {
        return;
    }
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    opt.currentText = box->currentText();
    opt.subControls = QStyle::SC_All;
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    int width = box->fontMetrics().horizontalAdvance(box->currentText());
    if (!box->itemIcon(box->currentIndex()).isNull()) {
        width += box->iconSize().width() + 4;
    }
    if (width > field.width()) {
        faults << QStringLiteral("combo %1 \"%2\" needs %3, its field has %4")
                      .arg(nameOf(box), box->currentText())
                      .arg(width)
                      .arg(field.width());
    }
}

// Where a control draws: a label its text as aligned (the rest of its box
// is empty), a check box its indicator and text, others their whole box.
inline QRect drawnRect(const QWidget* w) {
    QSize content;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto* label = qobject_cast<const QLabel*>(w);
        label && !label->text().isEmpty() && label->textFormat() != Qt::RichText) {
        alignment = label->alignment();
        content = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                    : QSize(label->sizeHint().width(),
                                            inkHeight(label->fontMetrics(), label->text()));
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        content = indicatorButtonNeeds(qobject_cast<const QAbstractButton*>(w));
    } else {
        return w->geometry();
    }
    return QStyle::alignedRect(w->layoutDirection(), alignment, content.boundedTo(w->size()),
                               w->geometry());
}

// The controls a user reads or works, as opposed to the frames that hold
// them and the parts a control draws inside itself.
inline bool isControl(const QWidget* w) {
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        return false; // a decoration drawn over its neighbours on purpose
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return !label->text().isEmpty() || !label->pixmap().isNull();
    }
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           w->inherits("orvanta::ShapeButton");
}

// A part of a composite control (a combo box's edit, a spin box's buttons).
inline bool insideControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractButton*>(p)) {
            return true;
        }
    }
    return false;
}

} // namespace text_fit_detail

// Every visible text of `window` that is cut off, and every two visible
// sibling controls that overlap; empty when all is well.
inline QStringList textFitFaults(QWidget* window) {
    using namespace text_fit_detail;
    QStringList faults;
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window) || insideControl(w, window)) {
            continue;
        }
        shown << w;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            checkLabel(label, faults);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            checkPushButton(button, faults);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            checkIndicatorButton(qobject_cast<QAbstractButton*>(w), faults);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            checkGroupBox(box, faults);
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            checkTabBar(bar, faults);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            checkComboBox(combo, faults);
        }
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget* a = shown[i];
            const QWidget* b = shown[j];
            if (a->parentWidget() == b->parentWidget() && isControl(a) && isControl(b) &&
                drawnRect(a).intersects(drawnRect(b))) {
                const QRect ra = drawnRect(a);
                const QRect rb = drawnRect(b);
                faults << QStringLiteral("%1 (%2,%3 %4) and %5 (%6,%7 %8) overlap")
                              .arg(nameOf(a))
                              .arg(ra.x())
                              .arg(ra.y())
                              .arg(size(ra.size()))
                              .arg(nameOf(b))
                              .arg(rb.x())
                              .arg(rb.y())
                              .arg(size(rb.size()));
            }
        }
    }
    return faults;
}

} // namespace orvanta::testing
