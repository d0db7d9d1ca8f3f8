#include "ui/digit_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

namespace orvanta {
namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The digits the locale writes and reads itself, such as the Arabic-Indic
// ones of ar_EG.
bool isLocaleDigit(QChar c, const QLocale& locale) {
    const QString zero = locale.zeroDigit();
    if (zero.size() != 1) {
        return false;
    }
    const int d = c.unicode() - zero.at(0).unicode();
    return d >= 0 && d <= 9;
}

// Qt reads the hyphen-minus and the minus sign alike.
bool isMinus(QChar c) { return c == u'-' || c == QChar(0x2212); }

}  // namespace

void acceptTypedDigitsOnly(QLineEdit* edit) {
    edit->installEventFilter(new TypedKeyFilter(edit, TypedKeyFilter::Accepts::Digits));
}

void acceptTypedNumbersOnly(QLineEdit* edit) {
    edit->installEventFilter(new TypedKeyFilter(edit, TypedKeyFilter::Accepts::Numbers));
}

TypedKeyFilter::TypedKeyFilter(QLineEdit* edit, Accepts accepts)
    : QObject(edit), edit_(edit), accepts_(accepts) {}

bool TypedKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // Shortcuts such as Ctrl+V insert no typed text of their own. AltGr comes
    // as Ctrl+Alt on Windows and does type characters, so those are looked at.
    if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) &&
        !(modifiers & Qt::AltModifier)) {
        return false;
    }
    // The typed text replaces the selection, or goes in at the cursor.
    const bool replaces = edit_->hasSelectedText();
    const qsizetype position = replaces ? edit_->selectionStart() : edit_->cursorPosition();
    const QString after = edit_->text().mid(replaces ? edit_->selectionEnd() : position);
    const QString typed = key->text();
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c.isPrint() && !accepts(c, position + i, after)) {
            return true;
        }
    }
    return false;
}

bool TypedKeyFilter::accepts(QChar c, qsizetype position, const QString& after) const {
    if (accepts_ == Accepts::Digits) {
        return isAsciiDigit(c);
    }
    // Nothing goes in front of a minus sign, so it stays the first character
    // and there is only one.
    if (position == 0 && !after.isEmpty() && isMinus(after.front())) {
        return false;
    }
    if (isMinus(c)) {
        return position == 0;
    }
    const QLocale locale;
    return isAsciiDigit(c) || isLocaleDigit(c, locale) || c == u'.' ||
           locale.decimalPoint() == QString(c);
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_digit_key_filter.cpp"
