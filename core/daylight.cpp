#include "core/daylight.h"

#include <QDateTime>
#include <cstdlib>

namespace core {

DaylightYear DaylightYearOf(const QTimeZone& zone, int year) {
    DaylightYear result;
    if (!zone.isValid() || !zone.hasTransitions()) return result;
    // The zone's changes of offset from local 0 h on 1 January to the end of
    // 31 December, each against the offset in force before it.
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), zone);
    const QDateTime to = QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), zone).addMSecs(-1);
    const QTimeZone::OffsetData before = zone.offsetData(from.addMSecs(-1));
    int offset = before.offsetFromUtc;
    bool daylightMarked = before.daylightTimeOffset != 0;
    for (const auto& change : zone.transitions(from, to)) {
        const bool nowMarked = change.daylightTimeOffset != 0;
        const int shift = change.offsetFromUtc - offset;
        // Only a change between standard and daylight time that moves the
        // clock counts, not a change of the standard offset (Samoa's jump
        // over the date line) nor a relabelling that keeps the clock.
        if (nowMarked != daylightMarked && shift != 0) {
            // The day of the change on the zone's own clock: Sydney leaves
            // daylight time at 03:00 local on 6 April 2025, still 5 April in UT.
            const int doy = change.atUtc.toTimeZone(zone).date().dayOfYear();
            if (shift > 0 && result.startDoy == 0) result.startDoy = doy;
            if (shift < 0 && result.endDoy == 0) result.endDoy = doy;
            if (result.biasMinutes == 0) result.biasMinutes = -std::abs(shift) / 60;
        }
        offset = change.offsetFromUtc;
        daylightMarked = nowMarked;
    }
    return result;
}

namespace {

bool IsDaylightDay(int startDoy, int endDoy, int doy) {
    if (startDoy == 0 && endDoy == 0) return false;
    const bool afterStart = startDoy != 0 && doy >= startDoy;
    const bool beforeEnd = endDoy != 0 && doy < endDoy;
    if (startDoy == 0) return beforeEnd;
    if (endDoy == 0) return afterStart;
    if (startDoy < endDoy) return afterStart && beforeEnd;
    return beforeEnd || afterStart;
}

}  // namespace

DaylightRule RuleOfChoice(int dstChoice) {
    return dstChoice == 0 ? DaylightRule::kDaylightTime : DaylightRule::kStandardTime;
}

double DaylightShiftDays(const MonthModel& month, DaylightRule rule, int doy) {
    const double bias = month.DstBiasMinutes / 1440.0;
    switch (rule) {
        case DaylightRule::kStandardTime:
            return 0;
        case DaylightRule::kDaylightTime:
            return bias;
        case DaylightRule::kChangeDays:
            return IsDaylightDay(month.DstStartDOY, month.DstEndDOY, doy) ? bias : 0;
    }
    return 0;
}

}  // namespace core
