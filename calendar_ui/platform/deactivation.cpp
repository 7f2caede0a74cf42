/*
 * Tracks the application's focus changes and runs the handler once each time focus passes from the
 * watched window to another counted one.
 */
#include "calendar_ui/platform/deactivation.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "calendar_ui/platform/activation.h"

namespace ui {

DeactivationWatcher::DeactivationWatcher(QWidget* window, std::function<void()> handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &DeactivationWatcher::OnFocusWindowChanged);
}

void DeactivationWatcher::OnFocusWindowChanged(QWindow* now) {
    if (!now) return;  // another application has the focus
    if (IsMenuOrTooltip(now)) return;
    const bool isWatched = now == window_->windowHandle();
    if (!isWatched) {
        const QWidget* widget = TopLevelWidgetOf(now);
        // Leaves watchedHadFocus_ untouched, so going from the watched window through a message
        // box to another window still runs the handler.
        if (widget && (IsPassingDialog(widget) || IsDisabledWindow(widget))) return;
        if (watchedHadFocus_) {
            // Cleared first, so a focus change caused by the handler cannot run it again.
            watchedHadFocus_ = false;
            handler_();
            return;
        }
    }
    watchedHadFocus_ = isWatched;
}

}  // namespace ui
