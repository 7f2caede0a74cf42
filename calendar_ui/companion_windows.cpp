#include "calendar_ui/companion_windows.h"

#include <QCoreApplication>

#include "calendar_ui/location_window.h"

namespace ui {

CompanionWindows::CompanionWindows(core::CalendarState& state, MainWindowLink& link,
                                   const Clock& clock)
    : state_(state), link_(link), clock_(clock) {}

CompanionWindows::~CompanionWindows() = default;

CompanionCommands CompanionWindows::Commands() {
    CompanionCommands c;
    c.EditLocation = [this](int slot) {
        if (!location_) {
            location_ = std::make_unique<FrmLocation>(
                state_, link_, core::FindCityDbFiles(QCoreApplication::applicationDirPath()));
        }
        location_->Open(slot);
    };
    return c;
}

}  // namespace ui
