#pragma once
// The main window's companion windows, each made when it is first asked for
// and kept until the program ends. They receive the calendar state and the
// main window's link, never the main window itself.

#include <memory>

#include "calendar_ui/main_window_link.h"
#include "calendar_ui/platform/clock.h"
#include "core/calendar_state.h"

namespace ui {

class DayGraph;
class FrmLocation;
class FrmGlance;
class FrmList;
class FrmPrint;

class CompanionWindows {
  public:
    CompanionWindows(core::CalendarState& state, MainWindowLink& link, const Clock& clock);
    ~CompanionWindows();
    CompanionWindows(const CompanionWindows&) = delete;
    CompanionWindows& operator=(const CompanionWindows&) = delete;

    // The commands that open the windows built so far, for
    // FrmCalendar::SetCompanions. The database window is the program
    // entry's to add: it belongs to the fishing database, which uses these
    // windows.
    CompanionCommands Commands();

    // The day graph of GraphDOY and SelJD, which the main window sets before;
    // modal, returns when it is closed.
    void ShowDayGraph();
    // The day graph while it is open, else null.
    DayGraph* OpenDayGraph() const { return dayGraph_.get(); }

    // The printouts' windows made so far (null until first asked for), and made on demand.
    FrmPrint* PrintPreview() const { return print_.get(); }
    FrmGlance* LunarEvents() const { return glance_.get(); }
    FrmList* MonthTable() const { return list_.get(); }
    FrmPrint& Print();
    FrmGlance& Glance();
    FrmList& List();

    // The location window, made on the first Edit A Location; null before.
    FrmLocation* Location() const { return location_.get(); }

  private:
    core::CalendarState& state_;
    MainWindowLink& link_;
    const Clock& clock_;
    std::unique_ptr<DayGraph> dayGraph_;
    std::unique_ptr<FrmLocation> location_;
    std::unique_ptr<FrmPrint> print_;
    std::unique_ptr<FrmGlance> glance_;
    std::unique_ptr<FrmList> list_;
};

}  // namespace ui
