/*
 * Holds the main menu as one flat list in display order, where depth alone tells which menu an
 * item belongs to, and applies the choices of the option items to the state and settings. Help
 * numbers are looked up by walking that list backwards. A last function turns the main window's
 * place into the position to store.
 */
#include "calendar_ui/main_menus.h"

#include "calendar_ui/platform/twips.h"
#include "core/daylight.h"

namespace ui {
namespace {

// The order of the calls is the structure: an item belongs to the nearest earlier item one level
// up, so moving a line can move it into another menu.
std::vector<MenuItemSpec> BuildTree() {
    std::vector<MenuItemSpec> t;
    using C = MenuCommand;
    auto command = [&](int depth, const char* name, const char* caption, int help, C what,
                       bool enabled = true) {
        t.push_back({depth, name, caption, help, Submenu::None, false, enabled, what, 0});
    };
    auto submenu = [&](int depth, const char* name, const char* caption, int help, Submenu which) {
        t.push_back({depth, name, caption, help, which, false, true, C::None, 0});
    };
    // Depth is fixed at 2, so these calls must follow a depth 1 submenu. The item number goes into
    // the name, as in "DST(1)", and is also stored as the item's own number.
    auto option = [&](const char* array, int item, const char* caption, C what) {
        t.push_back({2, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(item), caption, 0,
                     Submenu::None, true, true, what, item});
    };
    // Numbers run from 1 to kLocationSlots, unlike the options, which start at 0. Only the list
    // for selecting is checkable; editing is an action and leaves no mark.
    auto locationItems = [&](const char* array, bool checkable, C what) {
        for (int i = 1; i <= core::kLocationSlots; ++i)
            t.push_back({2, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i),
                         QStringLiteral("Location #%1").arg(i), 0, Submenu::None, checkable, true,
                         what, i});
    };

    command(0, "mnuExit", "E&xit", 101, C::Exit);
    command(0, "RunDataBase", "DataBase", 110, C::DataBase, false);
    command(0, "mnuyearly", "&Yearly", 102, C::Yearly, false);
    submenu(0, "ProgFunctions", "&Functions", 109, Submenu::Functions);
    command(1, "PrintCalendar", "&Print", 106, C::Print, false);
    command(1, "AtAGlance", "@Glance", 107, C::Glance, false);
    command(1, "ShowList", "&Table", 108, C::Table, false);
    submenu(0, "SetOptions", "&Options", 103, Submenu::Options);
    submenu(1, "TFormat", "Time Formats", 0, Submenu::TimeFormats);
    option("DST", 0, "Daylight Savings", C::Dst);
    option("DST", 1, "Standard", C::Dst);
    submenu(1, "Mice", "Mouse", 0, Submenu::Mouse);
    option("Mouse", 0, "On Move", C::Mouse);
    option("Mouse", 1, "On Click", C::Mouse);
    submenu(1, "Pan", "PAngle", 0, Submenu::PAngle);
    option("Pangle", 0, "Parallactic Off", C::Pangle);
    option("Pangle", 1, "Parallactic On", C::Pangle);
    submenu(0, "LoccationOptions", "Locations", 400, Submenu::Locations);
    submenu(1, "SelectLocation", "Select A Location", 401, Submenu::SelectLocation);
    locationItems("DLoc", true, C::SelectLocation);
    submenu(1, "EditLocation", "Edit A Location", 402, Submenu::EditLocation);
    locationItems("Loc", false, C::EditLocation);
    submenu(0, "Fhelp", "&Help", 120, Submenu::Help);
    command(1, "HelpContents", "&Contents", 0, C::HelpContents);
    command(1, "MnuAbout", "&About", 200, C::About, false);
    return t;
}

}  // namespace

// Built at the first call and kept, so references and indexes into the tree stay valid for the
// program's life.
const std::vector<MenuItemSpec>& MainMenuTree() {
    static const std::vector<MenuItemSpec> tree = BuildTree();
    return tree;
}

// An item without a help number takes that of the nearest menu holding it. For "Mouse(1)" the walk
// skips "Mouse(0)", finds 0 at "Mice", skips the time formats and returns 103 from "SetOptions".
// An index outside the tree gives 0.
int ResolvedHelpContext(int index) {
    const std::vector<MenuItemSpec>& t = MainMenuTree();
    if (index < 0 || index >= static_cast<int>(t.size())) return 0;
    int depth = t[static_cast<size_t>(index)].depth;
    for (int i = index; i >= 0; --i) {
        const MenuItemSpec& item = t[static_cast<size_t>(i)];
        // Only the item itself and the menus holding it: each holder is the
        // nearest earlier item one level up.
        if (i != index && item.depth >= depth) continue;
        if (item.helpContext != 0) return item.helpContext;
        depth = item.depth;
        // Nothing holds a top-level item, so the search ends there.
        if (depth == 0) break;
    }
    return 0;
}

// Item 0 is daylight time and any other item is standard. The choice is set first because the
// shift days are derived from it; they are worked out for state.month as it stands now.
void ChooseDst(core::CalendarState& state, int item) {
    astro::LocationState& loc = state.location;
    loc.DstChoice = item == 0 ? 0 : 1;
    loc.DstDays = core::DaylightShiftDays(state.month, core::RuleOfChoice(loc.DstChoice));
}

void ChooseMouse(core::Settings& settings, int item) {
    settings.MouseClick = item == 1;
}

void ChoosePangle(core::Settings& settings, int item) {
    settings.ParallacticAngle = item == 1;
}

// A minimised or maximised frame does not show where the normal window stands, so a default
// StoredPosition is returned instead.
StoredPosition PositionAtExit(bool minimisedOrMaximised, QPoint frameTopLeftPixels) {
    if (minimisedOrMaximised) return {};
    // The vertical coordinate comes first, the reverse of QPoint's order.
    return {PixelsToTwips(frameTopLeftPixels.y()), PixelsToTwips(frameTopLeftPixels.x())};
}

}  // namespace ui
