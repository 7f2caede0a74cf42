#pragma once
// The hourglass pointer for the lifetime of a scope: busy work shows it and
// the default pointer comes back however the scope is left. Scopes nest.

#include <QApplication>

namespace ui {

class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace ui
