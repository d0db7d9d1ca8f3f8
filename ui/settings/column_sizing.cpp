#include "ui/settings/column_sizing.h"

#include <QMouseEvent>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>

namespace orvanta {
namespace {

constexpr int grabDistance = 3;
constexpr int minimumWidth = 8;

}  // namespace

ColumnSizing::ColumnSizing(QTableWidget* grid)
    : QObject(grid), grid_(grid), viewport_(grid->viewport()) {
    viewport_->setMouseTracking(true);
    viewport_->installEventFilter(this);
}

int ColumnSizing::columnEndingAt(int x) const {
    for (int c = 0; c < grid_->columnCount(); ++c) {
        const int end = grid_->columnViewportPosition(c) + grid_->columnWidth(c);
        if (std::abs(x - end) <= grabDistance) {
            return c;
        }
    }
    return -1;
}

bool ColumnSizing::eventFilter(QObject* watched, QEvent* event) {
    // The viewport still gets events while the grid is being destroyed, so
    // the grid is touched only for mouse input.
    if (watched != viewport_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int x = mouse->position().toPoint().x();
        const int c = mouse->button() == Qt::LeftButton ? columnEndingAt(x) : -1;
        if (c < 0) {
            return false;
        }
        column_ = c;
        startX_ = x;
        startWidth_ = grid_->columnWidth(c);
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int x = mouse->position().toPoint().x();
        if (column_ >= 0) {
            grid_->setColumnWidth(column_, std::max(minimumWidth, startWidth_ + x - startX_));
            return true;
        }
        if (mouse->buttons() == Qt::NoButton) {
            if (columnEndingAt(x) >= 0) {
                viewport_->setCursor(Qt::SplitHCursor);
            } else {
                viewport_->unsetCursor();
            }
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (column_ >= 0) {
            column_ = -1;
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_column_sizing.cpp"
