/*
 * Keeps children placed by coordinates on the right side as their container turns between
 * left-to-right and right-to-left. A property on each child records whether its geometry is
 * mirrored now. An event filter brings the children in line at each change of direction, and
 * placing and reading consult the same property, so callers deal in left-to-right places.
 */
#include "ui/mirror.h"

#include <QEvent>
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace orvanta {

namespace {

// Whether a child stands mirrored now. Kept on the child, so that mirroring
// twice in one direction (Arabic, then Persian) moves nothing.
constexpr char mirroredProperty[] = "orvantaMirrored";

bool isMirrored(const QWidget* child) {
    return child->property(mirroredProperty).toBool();
}

QRect flipped(QRect place, int parentWidth) {
    // In a parent 300 wide, x 20 with width 80 becomes 300 - 20 - 80 = 200; flipped again, it is
    // 20.
    place.moveLeft(parentWidth - place.x() - place.width());
    return place;
}

void mirrorChildren(QWidget* container) {
    const bool wanted = container->isRightToLeft();
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow() || isMirrored(child) == wanted) {
            continue;
        }
        child->setGeometry(flipped(child->geometry(), container->width()));
        child->setProperty(mirroredProperty, wanted);
    }
}

class DirectionWatch : public QObject {
public:
    explicit DirectionWatch(QWidget* container) : QObject(container) {
        container->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutDirectionChange) {
            mirrorChildren(static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void mirrorPlacedChildren(QWidget* container) {
    // The container owns the watch as its child, so nothing here deletes it.
    new DirectionWatch(container);
    mirrorChildren(container);
}

void placeAt(QWidget* child, QRect leftToRight) {
    const QWidget* parent = child->parentWidget();
    // Goes by the child's mark, not the parent's direction: a child not yet mirrored is placed
    // unflipped, and the next pass flips it.
    child->setGeometry(parent && isMirrored(child) ? flipped(leftToRight, parent->width())
                                                   : leftToRight);
}

QRect leftToRightGeometry(const QWidget* child) {
    const QWidget* parent = child->parentWidget();
    return parent && isMirrored(child) ? flipped(child->geometry(), parent->width())
                                       : child->geometry();
}

} // namespace orvanta
