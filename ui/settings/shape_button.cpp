#include "ui/settings/shape_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvanta {

ShapeButton::ShapeButton(QColor fill, QColor border, int borderWidth, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth) {
    setAttribute(Qt::WA_OpaquePaintEvent, fill_.isValid());
}

void ShapeButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const int w = borderWidth_;
    if (fill_.isValid()) {
        painter.fillRect(r, border_);
        painter.fillRect(r.adjusted(w, w, -w, -w), fill_);
        return;
    }
    // Only the frame, so that whatever lies beneath shows inside it.
    painter.fillRect(QRect(0, 0, r.width(), w), border_);
    painter.fillRect(QRect(0, r.height() - w, r.width(), w), border_);
    painter.fillRect(QRect(0, 0, w, r.height()), border_);
    painter.fillRect(QRect(r.width() - w, 0, w, r.height()), border_);
}

void ShapeButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown();
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_shape_button.cpp"
