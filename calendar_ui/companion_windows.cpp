#include "calendar_ui/companion_windows.h"

#include "calendar_ui/lunar_events_window.h"
#include "calendar_ui/month_table_window.h"
#include "calendar_ui/print_preview.h"

namespace ui {

CompanionWindows::CompanionWindows(core::CalendarState& state, MainWindowLink& link,
                                   const Clock& clock)
    : state_(state), link_(link), clock_(clock) {}

CompanionWindows::~CompanionWindows() = default;

CompanionCommands CompanionWindows::Commands() {
    CompanionCommands c;
    c.PrintACalendar = [this] { Print().PrintACalendar(); };
    c.ShowGlance = [this] { Glance().Open(); };
    c.ShowList = [this] { List().Open(); };
    return c;
}

FrmPrint& CompanionWindows::Print() {
    if (!print_) print_ = std::make_unique<FrmPrint>(state_, link_);
    return *print_;
}

FrmGlance& CompanionWindows::Glance() {
    if (!glance_) glance_ = std::make_unique<FrmGlance>(state_, link_);
    return *glance_;
}

FrmList& CompanionWindows::List() {
    if (!list_) list_ = std::make_unique<FrmList>(state_, link_);
    return *list_;
}

}  // namespace ui
