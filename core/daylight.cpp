#include "core/daylight.h"

#include <QDateTime>

namespace core {

namespace {

// The zone's changes of offset from local 0 h on 1 January to the end of
// 31 December.
QTimeZone::OffsetDataList ChangesOfYear(const QTimeZone& zone, int year) {
    if (!zone.isValid() || !zone.hasTransitions()) return {};
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), zone);
    const QDateTime to = QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), zone).addMSecs(-1);
    return zone.transitions(from, to);
}

}  // namespace

int DaylightBiasMinutes(const QTimeZone& zone, int year) {
    for (const auto& change : ChangesOfYear(zone, year)) {
        if (change.daylightTimeOffset != 0) return -change.daylightTimeOffset / 60;
    }
    return 0;
}

DaylightChangeDays DaylightChangeDaysOf(const QTimeZone& zone, int year) {
    DaylightChangeDays days;
    const auto changes = ChangesOfYear(zone, year);
    if (changes.isEmpty()) return days;
    // Only changes between standard and daylight time count, not a change of
    // the standard offset or between two daylight offsets.
    bool daylight = zone.isDaylightTime(QDateTime(QDate(year, 1, 1), QTime(0, 0), zone));
    for (const auto& change : changes) {
        const bool nowDaylight = change.daylightTimeOffset != 0;
        // The day of the change on the zone's own clock: Sydney leaves
        // daylight time at 03:00 local on 6 April 2025, still 5 April in UT.
        const int doy = change.atUtc.toTimeZone(zone).date().dayOfYear();
        if (nowDaylight && !daylight && days.startDoy == 0) days.startDoy = doy;
        if (!nowDaylight && daylight && days.endDoy == 0) days.endDoy = doy;
        daylight = nowDaylight;
    }
    return days;
}

bool IsDaylightDay(const DaylightChangeDays& days, int doy) {
    if (days.startDoy == 0 && days.endDoy == 0) return false;
    const bool afterStart = days.startDoy != 0 && doy >= days.startDoy;
    const bool beforeEnd = days.endDoy != 0 && doy < days.endDoy;
    if (days.startDoy == 0) return beforeEnd;
    if (days.endDoy == 0) return afterStart;
    if (days.startDoy < days.endDoy) return afterStart && beforeEnd;
    return beforeEnd || afterStart;
}

}  // namespace core
