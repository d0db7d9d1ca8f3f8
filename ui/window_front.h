#pragma once

class QWidget;

namespace orvanta {

// Shows a window where the user will see it: a minimized one is restored
// (keeping its maximized or full-screen state), a hidden one shown, and it
// is raised and activated. show() alone leaves a minimized window on the
// task bar, where a press that asked for it seems to do nothing.
void showInFront(QWidget* window);

} // namespace orvanta
