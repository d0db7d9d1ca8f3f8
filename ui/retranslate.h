#pragma once

#include <QObject>
#include <functional>

namespace orvanta {

// Runs `apply` now and again each time the language changes, for as long as
// `owner` lives: a window's texts follow a language chosen while it is open.
// `apply` sets texts only; it must not reach anything `owner` does not keep
// alive.
void retranslate(QObject* owner, std::function<void()> apply);

// Runs every `apply` registered, as a change of language does: for a change
// of what the texts are shown in (digits, clock) without one of language.
void reapplyTexts();

} // namespace orvanta

#include "i18n/tr_text.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>

namespace orvanta {

// `w` with its text set to `text`, now and at each change of language.
template <typename W> W* withText(W* w, const TrText& text) {
    retranslate(w, [w, text] { w->setText(text); });
    return w;
}

// A form row whose label follows the language; the label is the field's
// buddy, so screen readers name the field by it.
QLabel* addRow(QFormLayout* form, const TrText& label, QWidget* field);
QLabel* addRow(QFormLayout* form, const TrText& label, QLayout* field);

} // namespace orvanta
