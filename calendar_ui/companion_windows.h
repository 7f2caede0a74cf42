#pragma once
// The main window's companion windows, each made when it is first asked for
// and kept until the program ends. They receive the calendar state and the
// main window's link, never the main window itself.

#include <memory>

#include "calendar_ui/main_window_link.h"
#include "calendar_ui/platform/beep.h"
#include "calendar_ui/platform/clock.h"
#include "calendar_ui/platform/shell_open.h"
#include "core/calendar_state.h"

namespace ui {

class DayGraph;
class FrmAbout;
class FrmDetail;
class FrmGlance;
class FrmList;
class FrmLocation;
class FrmPrint;
class FrmYearCal;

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

    // The system services the windows use; a test puts its own in place
    // before the first window is made.
    void SetShell(std::unique_ptr<ShellSeam> shell) { shell_ = std::move(shell); }
    void SetBeep(std::unique_ptr<BeepSeam> beep) { beep_ = std::move(beep); }

    // The windows made so far; null before their first use.
    FrmDetail* Details() const { return details_.get(); }
    FrmAbout* About() const { return about_.get(); }
    FrmYearCal* YearCalendar() const { return yearCal_.get(); }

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
    void DisplayDetails(int cell);
    void ShowAbout();
    void ShowYearCalendar();

    core::CalendarState& state_;
    MainWindowLink& link_;
    const Clock& clock_;
    std::unique_ptr<ShellSeam> shell_;
    std::unique_ptr<BeepSeam> beep_;
    std::unique_ptr<FrmDetail> details_;
    std::unique_ptr<FrmAbout> about_;
    std::unique_ptr<FrmYearCal> yearCal_;
    std::unique_ptr<DayGraph> dayGraph_;
    std::unique_ptr<FrmLocation> location_;
    std::unique_ptr<FrmPrint> print_;
    std::unique_ptr<FrmGlance> glance_;
    std::unique_ptr<FrmList> list_;
};

}  // namespace ui
