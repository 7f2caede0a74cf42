#include "core/window_position.h"

#include <algorithm>

namespace core {

QPoint KeepOnScreen(const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty()) return frame.topLeft();
    const QRect* target = &screens.front();
    long long bestArea = 0;
    for (const QRect& screen : screens) {
        if (screen.contains(frame)) return frame.topLeft();
        const QRect overlap = screen.intersected(frame);
        const long long area = static_cast<long long>(overlap.width()) * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            target = &screen;
        }
    }
    // Right and bottom first, then left and top, so that a frame larger than
    // the screen keeps its top-left corner (and its title bar) on it.
    const int x =
        std::max(std::min(frame.x(), target->right() - frame.width() + 1), target->left());
    const int y =
        std::max(std::min(frame.y(), target->bottom() - frame.height() + 1), target->top());
    return {x, y};
}

}  // namespace core
