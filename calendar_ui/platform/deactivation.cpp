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
    const Qt::WindowType type = now->type();
    if (type == Qt::Popup || type == Qt::ToolTip) return;
    const bool isWatched = now == window_->windowHandle();
    if (!isWatched) {
        QWidget* widget = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == now) widget = w;
        if (widget && IsPassingDialog(widget)) return;
        if (watchedHadFocus_) {
            watchedHadFocus_ = false;
            handler_();
            return;
        }
    }
    watchedHadFocus_ = isWatched;
}

}  // namespace ui
