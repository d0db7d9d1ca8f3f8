#pragma once

#include <QRect>

class QWidget;

namespace orvanta {

// Qt mirrors what a layout places, never what a window places by
// coordinates. A window read right to left keeps its coordinates as drawn
// left to right and has them mirrored here, so that the place of each
// control is written once.

// Mirrors the children `container` places by coordinates while it is laid
// out right to left, now and at each change of direction.
void mirrorPlacedChildren(QWidget* container);

// Places a child placed by coordinates at `leftToRight`, its place in the
// window read left to right: mirrored in its parent while that is.
void placeAt(QWidget* child, QRect leftToRight);

// Where `child` stands in the window read left to right.
QRect leftToRightGeometry(const QWidget* child);

} // namespace orvanta
