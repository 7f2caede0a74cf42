#pragma once
// Where a window restored from a stored position is shown, so that a
// position left over from a removed monitor or a larger desktop never puts
// it out of sight.

#include <QList>
#include <QPoint>
#include <QRect>

namespace core {

// The top-left corner (pixels) for a window whose stored frame is `frame`,
// given the screens' available areas (the primary first): unchanged when the
// frame lies wholly on a screen; otherwise moved onto the screen it overlaps
// most (the primary when it overlaps none), as far as needed to lie on it,
// its top-left corner first where it is larger than the screen.
QPoint KeepOnScreen(const QRect& frame, const QList<QRect>& screens);

}  // namespace core
