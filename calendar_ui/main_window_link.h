#pragma once
// What the companion windows (location, details, year calendar, printouts,
// month table, day graph, database windows) may ask of the main window. They
// read and change the shared values in core::CalendarState and reach the main
// window only through this link, so each can be built and tested with a
// stand-in of it.

#include <QRect>
#include <functional>
#include <memory>

#include "calendar_ui/platform/printer_setup.h"
#include "core/input_box.h"
#include "core/message_box.h"

namespace ui {

class MainWindowLink {
  public:
    virtual ~MainWindowLink() = default;

    // The month refresh of the shown month and year (ShowMonth).
    virtual void ShowMonth() = 0;
    // The info panel and the moon picture from the day figures in the state
    // (DoLabels, then DrawMoonPhase).
    virtual void DoLabels() = 0;
    virtual void DrawMoonPhase() = 0;
    // The current location made current again, with the main window's half:
    // menus, hour label, status bar (ApplyLocation).
    virtual void ApplyLocation() = 0;
    // The year bar: setting a different value runs its change, which refreshes
    // the month of that year.
    virtual int YearBar() const = 0;
    virtual void SetYearBar(int year) = 0;
    // The hour bar to noon, recomputing the selected day at that time.
    virtual void HourBarToNoon() = 0;
    // The printer set-up that every printout shows first.
    virtual PrinterSetupSeam& PrintDialog() = 0;
    // The message boxes the program shows over the main window.
    virtual core::MessageBoxes& Messages() = 0;
    // Message and input boxes modal over window, a companion window that
    // stands in front of the main window while it asks: a box over the main
    // window would bring the main window up over it.
    virtual std::unique_ptr<core::MessageBoxes> MessagesOver(QWidget& window) = 0;
    virtual std::unique_ptr<core::InputBoxes> InputsOver(QWidget& window) = 0;
    // Enabled or disabled while a companion window that owns the main window's
    // input is shown; enabling also brings the main window to the front.
    virtual void SetMainEnabled(bool enabled) = 0;
    // The main window's frame on the screen, in pixels (its left edge places
    // the day details).
    virtual QRect MainGeometry() const = 0;
    // The main window as the parent of modal dialogs; null in a test.
    virtual QWidget* MainWidget() = 0;
};

// The commands that open the companion windows, set by the program entry or
// a test. A menu item whose command is not set stays greyed; a day-cell
// gesture whose command is not set does nothing.
struct CompanionCommands {
    std::function<void(int cell)> DisplayDetails;  // double click on a day cell
    std::function<void()> ShowDayGraph;            // right press on the selected cell
    std::function<void(int slot)> EditLocation;    // Locations > Edit A Location > slot
    std::function<void()> ShowYearCalendar;        // "&Yearly"
    std::function<void()> PrintACalendar;          // Functions > "&Print"
    std::function<void()> ShowGlance;              // Functions > "@Glance"
    std::function<void()> ShowList;                // Functions > "&Table"
    std::function<void()> ShowAbout;               // Help > "&About"
    std::function<void()> RunDataBase;             // "DataBase"
    // The day-details window while it exists: hovering does nothing while it
    // is shown, and a click on a day hides it.
    std::function<bool()> DayDetailsShown;
    std::function<void()> HideDayDetails;
};

}  // namespace ui
