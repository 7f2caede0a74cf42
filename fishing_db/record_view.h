#pragma once
// What the record window shows of one row of a year database: every field in
// its display form. Each item is worked out on its own; an item whose field
// has no value is left out (nullopt), and the window keeps what it showed.

#include <QSqlRecord>
#include <QString>
#include <optional>

#include "astronomy/engine_state.h"

namespace fishing_db {

struct RecordView {
    // The stored date, and the date as "ddd, MMMM,dd,yyyy" (Mon, January,06,2003)
    // with the day of the year beside it.
    std::optional<QString> storedDate, longDate, dayOfYear;
    // Major1, Major2, SunRise, SunSet on the 12-hour clock ("hh:mm AM").
    std::optional<QString> major1, major2, sunRise, sunSet;
    // The twilight texts as stored.
    std::optional<QString> civilTwilight, nauticalTwilight, astronomicalTwilight;
    // MoonRise, MoonSet, Minor1, Minor2: the time of day, or "*****" for none.
    std::optional<QString> moonRise, moonSet, minor1, minor2;
    // The hours of daylight as hours and minutes.
    std::optional<QString> daylight;
    // GraphicType and MoonAge as stored.
    std::optional<QString> rating, moonAge;
    // The fish picture to show: 1..4, 0 none. Every picture is hidden first,
    // so this always applies.
    int fish = 0;
    // The perigee line: hidden for 0; its caption for -1, 1 and 2.
    std::optional<bool> perigeeVisible;
    std::optional<QString> perigeeCaption;
    // "Moon is Waxing" / "Moon is Waning" for Waxing 1 / 0.
    std::optional<QString> waxingText;
    // The moon picture's figures: the row's Waxing and IllumPercent.
    std::optional<int> waxing, illumPercent;
    // The log fields; no value shows as empty.
    QString totalTaken, takenWith, peakTime, notes;
};

// The view of a row; loc gives the clock form of the engine's time texts.
RecordView RecordViewOf(const QSqlRecord& row, const astro::LocationState& loc);

// "Record: 1 of 365 Record(s)"; position counts from 0, -1 for none.
QString RecordCaption(int position, int count);

// A stored MoonRise, MoonSet, Minor1 or Minor2: the time of day when the
// value is 0 or more, else "*****".
QString EventHoursText(const astro::LocationState& loc, double hours);

}  // namespace fishing_db
