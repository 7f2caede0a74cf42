#pragma once
// The main window's menu bar as data, and what its commands change: every
// item's control name, caption (with its access key), help context and
// whether its command is there yet; the option commands' effect on the
// state; the help topic an item asks for; the window position kept at exit.
// Plain functions, so tests call them without a window.

#include <QPoint>
#include <QString>
#include <vector>

#include "core/calendar_state.h"

namespace ui {

// What an item does when chosen; the items of an array share one command
// and differ by their index.
enum class MenuCommand {
    None,  // a submenu
    Exit,
    DataBase,
    Yearly,
    Print,
    Glance,
    Table,
    Dst,
    Mouse,
    Pangle,
    SelectLocation,
    EditLocation,
    HelpContents,
    About,
};

// The menus that hold items; None for an item that is a command.
enum class Submenu {
    None,
    Functions,
    Options,
    TimeFormats,
    Mouse,
    PAngle,
    Locations,
    SelectLocation,
    EditLocation,
    Help,
};

struct MenuItemSpec {
    int depth = 0;        // 0 on the menu bar, 1 in its menu, 2 in a submenu
    QString name;         // control name; items of an array as "DST(0)", "DLoc(10)"
    QString caption;      // with its access key ("E&xit")
    int helpContext = 0;  // help topic of the item; 0 takes its menu's
    Submenu submenu = Submenu::None;
    bool checkable = false;
    // False for the commands that open a companion window: greyed until the
    // window's command is given to the main window.
    bool enabled = true;
    MenuCommand command = MenuCommand::None;
    int index = 0;  // the item's index in its array (DST 0..1, DLoc 1..10)
};

// The whole menu tree in display order, each submenu followed by its items.
// The location items carry "Location #1" .. "Location #10" until
// ApplyLocation gives them the slots' names.
const std::vector<MenuItemSpec>& MainMenuTree();

// The help topic asked for from item `index` of MainMenuTree(): its own
// context, or else that of the nearest menu holding it that has one; 0 (the
// top of the help) when none has.
int ResolvedHelpContext(int index);

// The option commands. DST: 0 daylight-saving time (DstDays = the shown
// year's bias / 1440), 1 standard time (DstDays 0). Mouse: 0 "On Move", 1 "On
// Click". Pangle: 0 upright moon picture, 1 turned by the parallactic angle.
void ChooseDst(core::CalendarState& state, int item);
void ChooseMouse(core::Settings& settings, int item);
void ChoosePangle(core::Settings& settings, int item);

// The window position stored at exit, in twips: 0, 0 when the window is
// minimised or maximised, else its frame's top-left corner.
struct StoredPosition {
    int top = 0, left = 0;
};
StoredPosition PositionAtExit(bool minimisedOrMaximised, QPoint frameTopLeftPixels);

}  // namespace ui
