#include "ui/digit_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace orvanta {

void acceptTypedDigitsOnly(QLineEdit* edit) {
    edit->installEventFilter(new DigitKeyFilter(edit));
}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts such as Ctrl+V insert no typed text of their own.
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false;
    }
    for (const QChar c : key->text()) {
        if (c.isPrint() && (c < u'0' || c > u'9')) {
            return true;
        }
    }
    return false;
}

}  // namespace orvanta
