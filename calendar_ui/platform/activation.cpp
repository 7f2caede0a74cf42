#include "calendar_ui/platform/activation.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QWidget>
#include <QWindow>

namespace ui {
namespace {

constexpr char kPassingDialog[] = "tarnwickPassingDialog";

}  // namespace

QWidget* TopLevelWidgetOf(const QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

bool IsMenuOrTooltip(const QWindow* window) {
    const Qt::WindowType type = window->type();
    return type == Qt::Popup || type == Qt::ToolTip;
}

bool IsDisabledWindow(const QWidget* window) {
    return window && !window->isEnabled();
}

void MarkAsPassingDialog(QWidget* dialog) {
    dialog->setProperty(kPassingDialog, true);
}

// Message, input, file, colour and printer dialogs pass: the window under
// them gets the focus back as if they had not been there.
bool IsPassingDialog(const QWidget* w) {
    // A widget never marked has no such property, which reads as false, so the type tests then
    // decide.
    return w->property(kPassingDialog).toBool() || qobject_cast<const QMessageBox*>(w) ||
           qobject_cast<const QInputDialog*>(w) || qobject_cast<const QFileDialog*>(w) ||
           qobject_cast<const QColorDialog*>(w) || qobject_cast<const QAbstractPrintDialog*>(w) ||
           qobject_cast<const QPageSetupDialog*>(w);
}

ActivationWatcher::ActivationWatcher(QWidget* window, std::function<void()> handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationWatcher::OnFocusWindowChanged);
}

void ActivationWatcher::OnFocusWindowChanged(QWindow* now) {
    if (!now) return;  // the program lost the focus to another application
    if (IsMenuOrTooltip(now)) return;
    QWidget* widget = TopLevelWidgetOf(now);
    const bool isWatched = widget == window_;
    if (IsDisabledWindow(widget)) {
        // The window system gives a disabled window the focus on a click;
        // the window that owns the input gets it back, as if the click had
        // not been there.
        if (isWatched && lastOther_ && lastOther_->isVisible() && lastOther_->isEnabled()) {
            lastOther_->activateWindow();
        }
        return;
    }
    if (isWatched && last_ && last_ != now && lastCounts_) handler_();
    last_ = now;
    lastCounts_ = !isWatched && !(widget && IsPassingDialog(widget));
    if (!isWatched && widget) lastOther_ = widget;
}

}  // namespace ui
