#pragma once
// Fills a new year database with one computed row per day of the year that
// the calendar's month model holds.

#include <QSqlError>
#include <QString>
#include <functional>

#include "core/calendar_state.h"

namespace fishing_db {

// Called once per day before its row is made: day of the year (1..dayCount)
// and the number of days of the year. The database window's progress bar
// takes it.
using FillProgress = std::function<void(int day, int dayCount)>;

// Makes the year database at path, which must not exist yet, and fills it
// with a row per day of the year that state.month holds (the shown year after
// a month refresh). That year must be the one the file's name gives, within
// 1900..2500; otherwise nothing is made and an error says why. Each row
// holds the day's figures from the engine, its rating, moon age and apsis
// mark from YearDays, the daylight-saving offset switched day by day by
// DstStartDOY and DstEndDOY whatever DstChoice says, and illumination and
// waxing at the hour-bar time hourBarUT (a day fraction with the zone offset,
// as HourBarUT), the same for every day: the clock timer may move the hour
// bar while the progress runs the event loop, and the rows keep the time
// they were started with.
//
// The rows go into a file of another name in one transaction, and the file
// takes its year name only when every row is saved: on failure nothing is
// left under path or the other name, and the error carries the database's
// message. DstDays and ZoneDays are as they were before the call; the engine's
// day figures are left holding the year's last day.
QSqlError FillYearDatabase(core::CalendarState& state, const QString& path, double hourBarUT,
                           const FillProgress& progress = {});
// The same at the hour-bar time of the call, state.selection.HourBarUT.
QSqlError FillYearDatabase(core::CalendarState& state, const QString& path,
                           const FillProgress& progress = {});

// The name the filler writes to until the year is complete; the listing of
// year databases does not match it.
QString FillingFilePath(const QString& path);

}  // namespace fishing_db
