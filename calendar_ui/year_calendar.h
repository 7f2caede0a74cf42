#pragma once
// What the year calendar shows and sets up: the text of one month's block of
// day numbers, the window's caption, and the month model it leaves behind
// (December of the shown year), set up once per year and location however
// often the twelve blocks are filled.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/calendar_state.h"

namespace ui {

// The weekday heading above every block.
inline constexpr char kYearCalHeading[] = " S  M  T  W  T   F   S";

// The block of a month whose 1st falls in weekday cell firstCell (0..6,
// Sunday 0) and that has `days` days (28..31): 5 blanks per cell before the
// 1st, then the day numbers, four characters for a one-digit day and three
// for the others, up to the last day. The label's word wrap at its width
// breaks the text into weeks under the heading.
QString YearCalDayText(int firstCell, int days);

// The block of a month of a year.
QString YearCalMonthText(int year, int month);

// Where a block's text puts its days in the week grid under the heading: the
// weekday cell of the first day (its leading blanks, five a cell) and the
// day numbers in order. The window draws the block as this grid, so that the
// days stand under their weekdays in any font; the text stays what
// YearCalDayText gives.
struct YearCalBlockCells {
    int firstCell = 0;
    std::vector<int> days;
};
YearCalBlockCells YearCalBlockCellsOf(const QString& blockText);

// The heading's seven weekday letters, one a column.
QStringList YearCalHeadingLetters();

// Two blanks and the year with its leading blank: "   2002".
QString YearCalCaption(int year);

// The month model of December of a year, kept for the year and the location
// it was set up for: a fill of the same year again restores it instead of
// setting the year up anew. The model is the one core::SetupMonth leaves for
// December, so every caller sees what a set-up would have left.
class DecemberModel {
  public:
    // Leaves state.month as core::SetupMonth leaves it for December of
    // state.selection.CalYear; CalMonth is kept.
    void SetUp(core::CalendarState& state);
    // How many times the year has been set up, not restored.
    int SetUps() const { return setUps_; }

  private:
    // What a year's set-up depends on beside the year: the location, its
    // zone and daylight-saving offset, and the system zone's change days.
    struct Key {
        int year = 0;
        double curLong = 0, curLat = 0, zoneDays = 0, dstDays = 0;
        int16_t zoneHours = 0, dstChoice = 0, southern = 0;
        QByteArray systemZone;
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const core::CalendarState& state);

    bool valid_ = false;
    Key key_;
    core::MonthModel model_;
    int setUps_ = 0;
};

}  // namespace ui
