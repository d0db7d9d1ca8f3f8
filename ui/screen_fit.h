#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace orvanta {

// What a window manager's frame may take around a window's client area (a
// title bar, thin borders). Before a window is first shown its frame is not
// known, so the room for a window is the screen's available area (task bars
// excluded) less this.
inline constexpr QMargins frameAllowance{4, 32, 4, 4};

// The smallest a window gets however small the screen: below this nothing
// is usable whatever scrolls.
inline constexpr QSize smallestWindow{240, 200};

// The size a window asks for where it fits the room, else the largest that
// fits, never below `minimum`.
QSize fittedSize(QSize wanted, QSize minimum, QSize room);

// The top left of a rectangle of `size` centred on `centre`, moved into
// `room` as far as the size allows (the top left corner stays in reach when
// it does not fit at all).
QPoint centredInside(QRect room, QSize size, QPoint centre);

// The screen's available area (task bars excluded); the primary screen's
// when `screen` is null.
QRect screenRoom(const QScreen* screen);
// The largest client area whose window lies in that room.
QSize clientRoom(QRect room);

// A window of the size the design asks for, or of the largest that fits its
// screen, centred on the screen.
void fitResizableWindow(QWidget* window, QSize wanted, QSize minimum);

// A fixed-size window that does not fit its screen gets a scroll area: its
// content keeps its size and place inside it, and the window takes the
// largest size that fits. A window that fits is left exactly as it is.
// Returns whether the window scrolls now.
bool scrollWhenTooLarge(QWidget* window, const QScreen* screen);

// Moves a window so that it (frame included) is centred on `centre` and lies
// on `screen` as far as it can.
void placeCentred(QWidget* window, const QScreen* screen, QPoint centre);

} // namespace orvanta
