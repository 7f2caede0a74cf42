// The plain decisions of the menus: the help topic an item asks for, the
// option commands' effect on the state and the position kept at exit.
#include <gtest/gtest.h>

#include "calendar_ui/main_menus.h"

namespace {

// Gives the position of the first entry with this name in the menu tree, or -1 when none has it;
// ResolvedHelpContext takes the same index.
int IndexOf(const QString& name) {
    const std::vector<ui::MenuItemSpec>& t = ui::MainMenuTree();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].name == name) return static_cast<int>(i);
    return -1;
}

TEST(MenuHelp, AnItemWithoutATopicTakesThatOfItsMenu) {
    struct Case {
        const char* item;
        int want;
    };
    const Case kCases[] = {
        {"mnuExit", 101},        {"RunDataBase", 110}, {"ShowList", 108}, {"ProgFunctions", 109},
        {"TFormat", 103},        {"DST(1)", 103},      {"Mouse(0)", 103}, {"Pangle(1)", 103},
        {"SelectLocation", 401}, {"DLoc(10)", 401},    {"Loc(3)", 402},   {"LoccationOptions", 400},
        {"HelpContents", 120},   {"MnuAbout", 200},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        const int index = IndexOf(QString::fromLatin1(c.item));
        // A name missing from the tree ends the test here; otherwise its -1 would resolve to topic
        // 0 and look like a wrong topic.
        ASSERT_GE(index, 0);
        EXPECT_EQ(ui::ResolvedHelpContext(index), c.want);
    }
    // An index on either side of the tree resolves to 0 instead of reading outside it.
    EXPECT_EQ(ui::ResolvedHelpContext(-1), 0);
    EXPECT_EQ(ui::ResolvedHelpContext(10000), 0);
}

TEST(MenuOptions, EachChoiceSetsItsSetting) {
    core::CalendarState state;
    // The bias is in minutes and DstDays in days: -60 / 1440 = -1/24.
    state.month.DstBiasMinutes = -60;
    ui::ChooseDst(state, 0);
    EXPECT_EQ(state.location.DstChoice, 0);
    EXPECT_DOUBLE_EQ(state.location.DstDays, -1 / 24.0);
    // Choice 1 clears the shift even though the month's bias is still -60.
    ui::ChooseDst(state, 1);
    EXPECT_EQ(state.location.DstChoice, 1);
    EXPECT_EQ(state.location.DstDays, 0);
    // A zone without daylight time: daylight time chosen, no shift.
    state.month.DstBiasMinutes = 0;
    ui::ChooseDst(state, 0);
    EXPECT_EQ(state.location.DstChoice, 0);
    EXPECT_EQ(state.location.DstDays, 0);

    // Choice 0 clears the flag and 1 sets it, so the second call must change it whatever the
    // default was.
    ui::ChooseMouse(state.settings, 0);
    EXPECT_FALSE(state.settings.MouseClick);
    ui::ChooseMouse(state.settings, 1);
    EXPECT_TRUE(state.settings.MouseClick);
    ui::ChoosePangle(state.settings, 0);
    EXPECT_FALSE(state.settings.ParallacticAngle);
    ui::ChoosePangle(state.settings, 1);
    EXPECT_TRUE(state.settings.ParallacticAngle);
}

TEST(ExitPosition, ZeroWhenMinimisedOrMaximisedElseTwips) {
    EXPECT_EQ(ui::PositionAtExit(true, {40, 60}).top, 0);
    EXPECT_EQ(ui::PositionAtExit(true, {40, 60}).left, 0);
    // The point is x, y in pixels, at 15 twips each: top 60 * 15 = 900, left 40 * 15 = 600.
    const ui::StoredPosition p = ui::PositionAtExit(false, {40, 60});
    EXPECT_EQ(p.top, 900);
    EXPECT_EQ(p.left, 600);
}

}  // namespace
