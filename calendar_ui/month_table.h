#pragma once
// The month table: one line of text per day of the shown month with the
// day number, sunrise and sunset, moonrise and moonset, the two majors and
// the two minors at the current location, in the short 12-hour form
// ("06:12 A"). Each row ends with CR LF; the clipboard copy and the printout
// are made of the same rows under their headings.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "astronomy/engine_state.h"
#include "core/calendar_state.h"

namespace ui {

// The headings. The screen shows 0 and 1; the clipboard and the printout
// carry the wider 2 and 3. Their blanks align them with the columns.
inline constexpr std::array<const char*, 4> kTableHeaders = {
    "            Sun                 Moon ",
    "Day Rise      Set      Rise     Set          Majors             Minors",
    "                 Sun                  Moon ",
    "Day   Rise       Set         Rise       Set              Majors                 Minors",
};

// A cell of a row: " XX:XX   " (the placeholder) for a text beginning with
// "****", else the text and one blank.
QString PRNTrue(const QString& text);

// A time of day as "hh:mm A" / "hh:mm P": the clock text cut before its "M".
QString ShortTime(const astro::LocationState& loc, double hours);

// The row of day `day` from that day's figures as the Sun's and the Moon's
// day routines left them: the two-digit day, two blanks, then the cells of
// sunrise, sunset, moonrise, moonset, the transit, the second major and the
// two minors; CR LF at the end. A rise, set or transit the figures flag as
// not on the day (no moonrise that day, polar night, midnight sun) gets the
// placeholder.
QString MonthTableRow(int day, const astro::EngineState& figures, const astro::LocationState& loc);

// The rows of the shown month (CalYear, CalMonth), each day's Sun and then
// Moon figures computed on the way, which leaves the month's last day's
// figures in the engine state. onRow, when given, receives each row as soon
// as it is made.
QString BuildMonthTable(core::CalendarState& state,
                        const std::function<void(const QString& row)>& onRow = {});

// "Monthly Data for " and the name of the location in use.
QString MonthTableCaption(const core::CalendarState& state);

// The month's abbreviation, one blank and the year with a blank for its
// sign: "Feb  2024".
QString MonthTableTitle(int month, int year);

// What ClipBoard copies: the title, an empty line, headings 2 and 3, the rows.
QString MonthTableClipboardText(int month, int year, const QString& rows);

// The printout's lines: an empty line, the title, two empty lines, heading 2,
// an empty line, heading 3, an empty line, then the rows.
QStringList MonthTablePrintLines(int month, int year, const QString& rows);

}  // namespace ui
