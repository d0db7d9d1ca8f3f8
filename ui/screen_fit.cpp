#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace orvanta {

QSize fittedSize(QSize wanted, QSize minimum, QSize room) {
    return wanted.boundedTo(room).expandedTo(minimum);
}

QPoint centredInside(QRect room, QSize size, QPoint centre) {
    const auto place = [](int first, int last, int extent, int middle) {
        // As QRect::center() counts, so that a window that fits lands where
        // centring it always put it.
        const int start = middle - (extent - 1) / 2;
        // The end first, then the start: a window wider than the room keeps
        // its left edge (its title bar and first controls) in reach.
        return std::max(first, std::min(start, last - extent + 1));
    };
    return {place(room.left(), room.right(), size.width(), centre.x()),
            place(room.top(), room.bottom(), size.height(), centre.y())};
}

QRect screenRoom(const QScreen* screen) {
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

QSize clientRoom(QRect room) {
    return room.size().shrunkBy(frameAllowance);
}

void fitResizableWindow(QWidget* window, QSize wanted, QSize minimum) {
    const QRect room = screenRoom(window->screen());
    if (room.isEmpty()) {
        window->resize(wanted);
        return;
    }
    window->resize(fittedSize(wanted, minimum, clientRoom(room)));
    placeCentred(window, window->screen(), room.center());
}

bool scrollWhenTooLarge(QWidget* window, const QScreen* screen) {
    const QSize room = clientRoom(screenRoom(screen ? screen : window->screen()));
    const QSize design = window->size();
    if (room.isEmpty() || (design.width() <= room.width() && design.height() <= room.height())) {
        return false;
    }
    // The scroll bar that a cut height brings takes width of its own, and
    // the other way round, so that the content is never cut by its bars.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QSize wanted = design;
    if (design.height() > room.height()) {
        wanted.rwidth() += bar;
    }
    if (design.width() > room.width()) {
        wanted.rheight() += bar;
    }
    const QSize size = fittedSize(wanted, smallestWindow, room);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("scrolledContent"));
    content->setFixedSize(design);
    const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow()) {
            continue;
        }
        // A new parent hides a widget; one hidden on purpose stays so.
        const bool hidden =
            child->testAttribute(Qt::WA_WState_ExplicitShowHide) && child->isHidden();
        const QRect place = child->geometry();
        child->setParent(content);
        child->setGeometry(place);
        child->setVisible(!hidden);
    }
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    area->setGeometry(QRect(QPoint(0, 0), size));
    window->setFixedSize(size);
    return true;
}

void placeCentred(QWidget* window, const QScreen* screen, QPoint centre) {
    const QRect room = screenRoom(screen ? screen : window->screen());
    if (room.isEmpty()) {
        window->move(centre - window->rect().center());
        return;
    }
    // A top-level window moves by its frame, whose size is the client area's
    // and the allowance: the frame goes where it lies on the screen.
    window->move(centredInside(room, window->size().grownBy(frameAllowance), centre));
}

} // namespace orvanta
