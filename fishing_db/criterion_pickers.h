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

inline constexpr int kDaylightLimit = 14;  // hours, Text6(0)
inline constexpr int kMoonAgeLimit = 29;   // days, Text6(5) and Text6(6)

// Which boxes open which list: a Text6 box index or kText1/kText2.
enum class PickerList { None, Month, Weekday, Time, Number };
PickerList ListForBox(int box);

// The boxes typed into as well as filled from a list: the illumination
// boxes and the total-taken box.
bool BoxAcceptsTyping(int box);

// What the lists have been opened for. One target serves the month, weekday
// and hour lists, so a choice in a list left open goes where the last of
// them was opened for.
struct PickerState {
    int PopupTarget =
        0;  // 1-2 months, 3-4 weekdays; 1-4 hours (Text1, Text2, Text6(10), Text6(11))
    int PickerTextIndex = 0;  // the Text6 box that Combo2 fills
};

// The opening of the list of box `box`: sets the target and tells which
// list is shown.
PickerList OpenPicker(PickerState& state, int box);

// The box that the hour list fills for target 1 to 4.
int TimeTargetBox(int popupTarget);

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
