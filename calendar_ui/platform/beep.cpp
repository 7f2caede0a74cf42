/*
 * Sounds the beep through QApplication, for callers that hold the interface.
 */
#include "calendar_ui/platform/beep.h"

#include <QApplication>

namespace ui {

void SystemBeep::Beep() {
    QApplication::beep();
}

}  // namespace ui
