#pragma once
// The pop-up lists that fill the criterion boxes of the record window and its
// Total Taken log box, and the rules by which a choice lands in a box; the
// Clear Text and Clear Checks commands.

#include <QString>
#include <QStringList>
#include <array>

#include "fishing_db/selection_queries.h"

namespace fishing_db {

// The 24 whole-hour texts of TimeCombo and PeakTimeCombo: "12:00 AM",
// "1:00 AM" .. "11:00 AM", "12:00 PM", "1:00 PM" .. "11:00 PM".
QStringList TimeEntries();
// The 101 entries of Combo2 and Combo4: " 0" .. " 100".
QStringList NumberEntries();
// MonthList: "January" .. "December" (item data 1 to 12).
QStringList MonthEntries();
// DOWList: "Sunday" .. "Saturday", "Sat-Sun", "Fri-Sun" (item data 1 to 9).
QStringList WeekdayEntries();

// DOWList's item data of its last day; the entries past it, "Sat-Sun" (8)
// and "Fri-Sun" (9), name both ends of the weekday criterion at once.
inline constexpr int kSaturday = 7;

inline constexpr int kDaylightLimit = 14;  // hours, Text6(0)
inline constexpr int kMoonAgeLimit = 29;   // days, Text6(5) and Text6(6)

// Which boxes open which list: a CriterionBox.
enum class PickerList { None, Month, Weekday, Time, Number };
PickerList ListForBox(int box);

// The boxes typed into as well as filled from a list: the illumination
// boxes and the total-taken box.
bool BoxAcceptsTyping(int box);

// Which box the month, weekday or hour list fills. One target serves the
// three lists, so each value stands for a box of every list that uses it: a
// choice in a list left open goes where the last opening of any of them
// pointed.
enum class PickerTarget {
    None = 0,
    MonthFrom = 1,        // MonthList: Text6(1)
    MonthTo = 2,          // MonthList: Text6(2)
    WeekdayFrom = 3,      // DOWList: Text6(3)
    WeekdayTo = 4,        // DOWList: Text6(4)
    Major1From = 1,       // TimeCombo: Text1
    Major1To = 2,         // TimeCombo: Text2
    EitherMajorFrom = 3,  // TimeCombo: Text6(10)
    EitherMajorTo = 4,    // TimeCombo: Text6(11)
};

// What the lists have been opened for.
struct PickerState {
    PickerTarget PopupTarget = PickerTarget::None;
    int PickerTextIndex = 0;  // the Text6 box that Combo2 fills
};

// The opening of the list of box `box`: sets the target and tells which
// list is shown.
PickerList OpenPicker(PickerState& state, int box);

// The box that the hour list fills for a target; -1 for none.
int TimeTargetBox(PickerTarget target);

// The choices: month 1..12, weekday item data 1..9, an hour text, a number entry.
void ChooseMonth(CriterionBoxes& boxes, const PickerState& state, int month);
void ChooseWeekday(CriterionBoxes& boxes, const PickerState& state, int number);
void ChooseTime(CriterionBoxes& boxes, const PickerState& state, const QString& text);
void ChooseNumber(CriterionBoxes& boxes, const PickerState& state, const QString& entry);

// Clear Text: every value box but the two month boxes emptied.
void ClearText(CriterionBoxes& boxes);
// Clear Checks: criteria 1 to 13 unchecked; "Months Between" stays checked.
void ClearChecks(std::array<bool, kCriterionCount>& checked);

}  // namespace fishing_db
