// The criterion pickers: the lists' entries, where a choice lands and the
// limits it is held to, the shared target of the lists, and the two clear
// commands.
#include <gtest/gtest.h>

#include "fishing_db/criterion_pickers.h"

namespace {

using namespace fishing_db;

// The position in the hour list is the hour itself, so 0 is midnight and 12 is noon. The numbers
// carry a leading blank that later travels into the boxes. The two entries after the seven
// weekdays are ranges of days.
TEST(PickerLists, Entries) {
    const QStringList hours = TimeEntries();
    ASSERT_EQ(hours.size(), 24);
    EXPECT_EQ(hours[0], "12:00 AM");
    EXPECT_EQ(hours[1], "1:00 AM");
    EXPECT_EQ(hours[11], "11:00 AM");
    EXPECT_EQ(hours[12], "12:00 PM");
    EXPECT_EQ(hours[23], "11:00 PM");
    const QStringList numbers = NumberEntries();
    ASSERT_EQ(numbers.size(), 101);
    EXPECT_EQ(numbers[0], " 0");
    EXPECT_EQ(numbers[100], " 100");
    const QStringList months = MonthEntries();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months[1], "Febuary");
    const QStringList days = WeekdayEntries();
    ASSERT_EQ(days.size(), 9);
    EXPECT_EQ(days[0], "Sunday");
    EXPECT_EQ(days[7], "Sat-Sun");
    EXPECT_EQ(days[8], "Fri-Sun");
}

// Boxes are told apart by their index in Text6, while kText1 and kText2 stand for the two boxes
// outside that array.
TEST(PickerLists, WhichBoxOpensWhichList) {
    EXPECT_EQ(ListForBox(1), PickerList::Month);
    EXPECT_EQ(ListForBox(4), PickerList::Weekday);
    EXPECT_EQ(ListForBox(kText2), PickerList::Time);
    EXPECT_EQ(ListForBox(11), PickerList::Time);
    EXPECT_EQ(ListForBox(9), PickerList::Number);
    EXPECT_TRUE(BoxAcceptsTyping(7));
    EXPECT_FALSE(BoxAcceptsTyping(5));
}

struct WeekdayCase {
    const char* name;
    const char* first;  // Text6(3) before the choice
    const char* second;
    int target;
    int chosen;
    const char* wantFirst;
    const char* wantSecond;
};

// Choices count from 1, so 8 is Sat-Sun and 9 is Fri-Sun. A range fills both boxes when chosen in
// the first. Boxes 3 and 4 otherwise hold a first and a second day, and a range never ends up
// beside a different value: with 2 in the first box, choosing 8 in the second stores 2 there.
TEST(PickerChoices, WeekdayRules) {
    const WeekdayCase kCases[] = {
        {"Fri-Sun in the first box fills both", "", "", 3, 9, "9", "9"},
        {"a day in the first box empties the second", "9", "9", 3, 3, "3", ""},
        {"Sat-Sun in the second after a day keeps the day", "2", "", 4, 8, "2", "2"},
        {"after a weekend entry the second follows the first", "8", "8", 4, 3, "8", "8"},
        {"a day in the second box", "2", "", 4, 5, "2", "5"},
    };
    for (const WeekdayCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CriterionBoxes boxes;
        boxes.Text6[3] = c.first;
        boxes.Text6[4] = c.second;
        PickerState state;
        EXPECT_EQ(OpenPicker(state, c.target), PickerList::Weekday);
        ChooseWeekday(boxes, state, c.chosen);
        EXPECT_EQ(boxes.Text6[3], c.wantFirst);
        EXPECT_EQ(boxes.Text6[4], c.wantSecond);
    }
}

// Box 0 is held to 1 to 14, and boxes 5 and 6 to at most 29. An entry within the limits is stored
// as it is, blank included (" 14"), while a corrected one is the bare limit: " 20" becomes "14"
// and " 0" becomes "1".
TEST(PickerChoices, NumberLimits) {
    const struct {
        int box;
        const char* entry;
        const char* want;
    } kCases[] = {
        {5, " 40", "29"},  {6, " 29", " 29"}, {0, " 20", "14"},    {0, " 0", "1"},
        {0, " 14", " 14"}, {5, " 0", " 0"},   {7, " 100", " 100"}, {9, " 0", " 0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string("box ") + std::to_string(c.box) + c.entry);
        CriterionBoxes boxes;
        PickerState state;
        EXPECT_EQ(OpenPicker(state, c.box), PickerList::Number);
        EXPECT_EQ(state.PickerTextIndex, c.box);
        ChooseNumber(boxes, state, c.entry);
        EXPECT_EQ(boxes.Text6[static_cast<size_t>(c.box)], c.want);
    }
}

TEST(PickerChoices, OneTargetServesTheMonthWeekdayAndHourLists) {
    CriterionBoxes boxes;
    PickerState state;
    OpenPicker(state, 1);  // month list for the first month box
    OpenPicker(state, kText2);
    // Opening the time list for kText2 has moved the shared target away from box 1. The month
    // therefore lands in Text6[2], although its list was opened for Text6[1].
    ChooseMonth(boxes, state, 7);  // chosen in the month list still open
    EXPECT_EQ(boxes.Text6[1], "");
    EXPECT_EQ(boxes.Text6[2], "7");

    OpenPicker(state, 10);
    ChooseTime(boxes, state, "3:00 PM");
    EXPECT_EQ(boxes.Text6[10], "3:00 PM");
    OpenPicker(state, kText1);
    ChooseTime(boxes, state, "12:00 AM");
    EXPECT_EQ(boxes.Text1, "12:00 AM");
}

TEST(PickerClear, ClearTextKeepsTheMonthsAndClearChecksKeepsTheMonthCriterion) {
    SelectionCriteria c = InitialCriteria();
    c.Boxes.Text1 = "1:00 AM";
    c.Boxes.Text2 = "2:00 AM";
    // Boxes 1 and 2 are left out so that they still hold their initial "1" and "12" when ClearText
    // runs; the checks below expect exactly these.
    for (size_t i = 0; i < c.Boxes.Text6.size(); ++i)
        if (i != 1 && i != 2) c.Boxes.Text6[i] = "5";
    // With everything ticked beforehand, the one tick left at index 0 must have been spared by
    // ClearChecks.
    c.Checked.fill(true);
    ClearText(c.Boxes);
    ClearChecks(c.Checked);
    EXPECT_EQ(c.Boxes.Text1, "");
    EXPECT_EQ(c.Boxes.Text2, "");
    for (size_t i = 0; i < c.Boxes.Text6.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.Boxes.Text6[i], i == 1 ? "1" : i == 2 ? "12" : "");
        EXPECT_EQ(c.Checked[i], i == 0);
    }
    EXPECT_FALSE(c.Checked[13]);
}

}  // namespace
