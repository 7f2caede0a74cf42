#pragma once
// Deactivation among the program's own windows: the handler runs when the
// focus moves from the watched window to another window of this program. It
// does not run when the user switches to another application, nor for menus,
// tooltips, the program's passing dialogs (message boxes, the printer
// set-up) and disabled windows, which hand the focus back as if they had not
// been there.

#include <QObject>
#include <functional>

class QWidget;
class QWindow;

namespace ui {

class DeactivationWatcher : public QObject {
    Q_OBJECT
  public:
    DeactivationWatcher(QWidget* window, std::function<void()> handler);

  private:
    void OnFocusWindowChanged(QWindow* now);

    QWidget* window_;
    std::function<void()> handler_;
    bool watchedHadFocus_ = false;  // the last window that counts was the watched one
};

}  // namespace ui
