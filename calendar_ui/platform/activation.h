#pragma once
// Activation among the program's own windows. A window's activation handler
// runs when the window gets the focus back from another window of this
// program (a companion window that closed or was left); it does not run when
// the user comes back from another application, nor when one of the
// program's passing dialogs (message boxes, the printer set-up) closes.
// Menus and tooltips do not count as windows here, and neither does a
// disabled window (the main window while a window that owns its input is
// open): a click on it runs nothing of its activation and hands the focus
// back to the window that had it.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

namespace ui {

// Marks a dialog whose closing does not count as coming back from another
// window; message, input, file, colour and printer dialogs count so already.
void MarkAsPassingDialog(QWidget* dialog);
// Whether the window is one of those passing dialogs.
bool IsPassingDialog(const QWidget* window);
// The program's top-level widget shown in window; null for none.
QWidget* TopLevelWidgetOf(const QWindow* window);
// Menus and tooltips take the focus in passing: no window of the program
// is left or entered.
bool IsMenuOrTooltip(const QWindow* window);
// A disabled window takes the focus in passing too: it owns no input while
// it is disabled.
bool IsDisabledWindow(const QWidget* window);

class ActivationWatcher : public QObject {
    Q_OBJECT
  public:
    ActivationWatcher(QWidget* window, std::function<void()> handler);

  private:
    void OnFocusWindowChanged(QWindow* now);

    QWidget* window_;
    std::function<void()> handler_;
    const QWindow* last_ = nullptr;  // compared, never dereferenced: it may be gone
    bool lastCounts_ = false;        // the last focus window was a companion window
    QPointer<QWidget> lastOther_;    // the last other window that had the focus
};

}  // namespace ui
