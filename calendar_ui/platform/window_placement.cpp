/*
 * Works out a window's top-left corner from the primary screen's full geometry and the window's
 * size without its frame.
 */
#include "calendar_ui/platform/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->geometry();
    window->move(s.left() + s.width() / 2 - window->width() / 2,
                 s.top() + s.height() / 2 - window->height() / 2);
}

}  // namespace ui
