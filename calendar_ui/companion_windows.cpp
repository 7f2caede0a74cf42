/*
 * Creates the windows that accompany the main window and supplies the callbacks that open them.
 * Commands() binds the callbacks, which mostly go through helpers that construct a window on first
 * use and reuse it afterwards. The about box is rebuilt once it has been hidden, and the day graph
 * at every opening. Apart from the about box, the windows work on the one calendar state passed in
 * here.
 */
#include "calendar_ui/companion_windows.h"

#include <QCoreApplication>

#include "calendar_ui/about_box.h"
#include "calendar_ui/day_details_window.h"
#include "calendar_ui/day_graph.h"
#include "calendar_ui/location_window.h"
#include "calendar_ui/lunar_events_window.h"
#include "calendar_ui/month_table_window.h"
#include "calendar_ui/print_preview.h"
#include "calendar_ui/year_calendar_window.h"
#include "core/settings.h"

namespace ui {

CompanionWindows::CompanionWindows(core::CalendarState& state, MainWindowLink& link,
                                   const Clock& clock)
    : state_(state),
      link_(link),
      clock_(clock),
      shell_(std::make_unique<DesktopShell>()),
      beep_(std::make_unique<SystemBeep>()) {}

// Defaulted here because the header only forward-declares the window types, and unique_ptr needs
// the complete types to delete them.
CompanionWindows::~CompanionWindows() = default;

// The callbacks capture this, so they must not be called after this object is destroyed.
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
    c.DisplayDetails = [this](int cell) { DisplayDetails(cell); };
    c.DayDetailsShown = [this] { return details_ && details_->Shown(); };
    // Hiding does not unload: the window keeps its loaded state and its timer as it was, and a
    // window never made stays unmade.
    c.HideDayDetails = [this] {
        if (details_) details_->hide();
    };
    c.ShowAbout = [this] { ShowAbout(); };
    c.ShowYearCalendar = [this] { ShowYearCalendar(); };
    c.PrintACalendar = [this] { Print().PrintACalendar(); };
    c.ShowGlance = [this] { Glance().Open(); };
    c.ShowList = [this] { List().Open(); };
    return c;
}

void CompanionWindows::DisplayDetails(int cell) {
    if (!details_) details_ = std::make_unique<FrmDetail>(state_, link_, *beep_);
    details_->DisplayDetails(cell);
}

void CompanionWindows::ShowAbout() {
    // A box left with OK is loaded afresh, with the addresses as set now.
    if (!about_ || about_->isHidden()) {
        core::IniSettingsStore store;
        about_ = std::make_unique<FrmAbout>(*shell_, ReadAboutLinks(store));
        // Centred once the window system knows its frame.
        about_->show();
        about_->Form_Load();
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void CompanionWindows::ShowYearCalendar() {
    if (!yearCal_) yearCal_ = std::make_unique<FrmYearCal>(state_, link_);
    yearCal_->ShowYearCalendar();
}

void CompanionWindows::ShowDayGraph() {
    // Every opening starts from a new window: no phase picture
    // shown, the phase and event labels empty.
    dayGraph_ = std::make_unique<DayGraph>(state_, link_.MainWidget());
    // Open() blocks until the graph is closed, so OpenDayGraph() is non-null only during this
    // call, for code run by the graph's own event loop.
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
