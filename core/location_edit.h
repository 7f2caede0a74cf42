#pragma once
// What the location window decides: its time-zone rows, the split of a
// degree value into the whole-degree and hundredths bars, the padded number
// texts, the checks at Done and the reading of a chosen city's record.

#include <QString>
#include <array>

#include "core/city_database.h"

namespace core {

// One row of the time-zone list: its text and the zone in whole hours west
// of Greenwich (the convention of LocTZ).
struct ZoneRow {
    QString text;
    int zoneHours;
};
inline constexpr int kZoneRowCount = 25;
inline constexpr int kZoneMin = -12, kZoneMax = 12;

// Rows 0..24: "+12" (zone -12) down to " 0  (UTC)" and on to "-12" (zone 12).
std::array<ZoneRow, kZoneRowCount> ZoneRows();
// The row of zone z, z + 12; -1 for a zone outside -12..12.
int ZoneRowOf(int zoneHours);

// The two bar values of a degree value: whole degrees and hundredths of its
// absolute value (the sign is carried by the options). Hundredths are
// rounded, a half to the even neighbour; when they round to 100 the degree
// goes up by one (10.996 gives 11 and 0).
struct DegreeBars {
    int degrees = 0;
    int hundredths = 0;
};
DegreeBars SplitDegrees(double value);
// The bars' value, negated when negative (east or south) is chosen.
double JoinDegrees(DegreeBars bars, bool negative);

// The degree box's text, three digits ("007", "045", "120"), and the
// hundredths' and latitude degrees' text, at least two ("03", "35").
QString Pad(int n);
QString PadFrac(int n);

// Largest values the location accepts, in hundredths of a degree; the bars
// reach 180.99 and 90.99.
inline constexpr int kMaxLongitudeHundredths = 18000;
inline constexpr int kMaxLatitudeHundredths = 9000;

// The message Done shows for bars or a zone the location cannot take, or an
// empty text when all can be stored.
QString CheckLocationValues(DegreeBars longitude, DegreeBars latitude, int zoneHours);

// A city record read for the location window.
struct CityPlace {
    DegreeBars longitude, latitude;
    bool west = true, south = false;
    int zoneHours = 0;
};
// Reads the record's coordinates, sides and zone; returns a message naming
// the field that is empty, not a number or out of range (and leaves place as
// it was), or an empty text.
QString CityPlaceFromRecord(const CityRecord& record, CityPlace* place);

}  // namespace core
