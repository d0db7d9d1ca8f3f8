/*
 * Clears a window's minimized state, then shows, raises and activates it.
 */
#include "ui/window_front.h"

#include <QWidget>

namespace orvanta {

void showInFront(QWidget* window) {
    if (window->isMinimized()) {
        // showNormal() would also clear the maximized and full-screen flags.
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace orvanta
