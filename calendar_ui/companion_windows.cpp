#include "calendar_ui/companion_windows.h"

namespace ui {

CompanionWindows::CompanionWindows(core::CalendarState& state, MainWindowLink& link,
                                   const Clock& clock)
    : state_(state), link_(link), clock_(clock) {}

CompanionWindows::~CompanionWindows() = default;

CompanionCommands CompanionWindows::Commands() {
    CompanionCommands c;
    return c;
}

}  // namespace ui
