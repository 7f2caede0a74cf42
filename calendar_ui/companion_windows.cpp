#include "calendar_ui/companion_windows.h"

#include <QCoreApplication>

#include "calendar_ui/day_graph.h"
#include "calendar_ui/location_window.h"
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
    c.EditLocation = [this](int slot) {
        if (!location_) {
            location_ = std::make_unique<FrmLocation>(
                state_, link_, core::FindCityDbFiles(QCoreApplication::applicationDirPath()));
        }
        location_->Open(slot);
    };
    c.ShowDayGraph = [this] { ShowDayGraph(); };
    c.PrintACalendar = [this] { Print().PrintACalendar(); };
    c.ShowGlance = [this] { Glance().Open(); };
    c.ShowList = [this] { List().Open(); };
    return c;
}

void CompanionWindows::ShowDayGraph() {
    // Every opening starts from a new window: no phase picture
    // shown, the phase and event labels empty.
    dayGraph_ = std::make_unique<DayGraph>(state_, link_.MainWidget());
    dayGraph_->Open();
    dayGraph_.reset();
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
