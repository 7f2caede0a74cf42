/*
 * Turns time zones and degree values into the rows, bars and texts of the location window, and
 * checks them before they are stored. A degree value is handled as whole degrees and hundredths of
 * its absolute value, with the sign kept apart, and the final limit tests compare whole
 * hundredths. Zones count hours west, so a list row and its zone differ by a fixed 12. A city
 * record must pass all the checks before its place is written. Nothing is kept between calls.
 */
#include "core/location_edit.h"

#include <cmath>

#include "core/city_view.h"

namespace core {

namespace {

// The names of the zones four to eleven hours west of Greenwich.
constexpr const char* kWestZoneNames[] = {"  (Atlantic)", "  (Eastern)",   "  (Central)",
                                          "  (Mountain)", "  (Pacific)",   "  (Alaska)",
                                          "  (Hawaii)",   "  (Midway Is.)"};
static_assert(std::size(kWestZoneNames) == 8);

// A stored number as a double; false for NULL, an empty text or a text that
// is not a finite number.
bool NumberOf(const QVariant& v, double* out) {
    // Tested before any conversion, so that NULL is refused and never taken as the number 0.
    if (v.isNull()) return false;
    bool ok = false;
    const double d =
        v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return false;
    *out = d;
    return true;
}

QString CityName(const CityRecord& r) {
    return CityFieldText(r.City) + QStringLiteral(", ") + CityFieldText(r.State);
}

QString Unusable(const CityRecord& r, const char* field, const QString& why) {
    // The arg call with several texts fills all markers in one pass, so a "%1" inside a city name
    // stays as it is.
    return QStringLiteral(
               "The record of %1 in the city database cannot be used: its %2 %3. "
               "Correct it with Edit DB, or set the location by hand.")
        .arg(CityName(r), QLatin1String(field), why);
}

// Whether a degree value lies within limitHundredths once split into the
// bars. A value well beyond the limit is refused before it is split, so that
// no number too large for the bars is ever converted to one.
bool FitsBars(double degrees, int limitHundredths, DegreeBars* bars) {
    // Written as a negated <= so that NaN is refused too. With a limit of 18000 the bound is
    // 180.01: 180.004 goes on and splits to 180 and 0, which fits, while 180.007 splits to 180 and
    // 1, which is 18001 hundredths and is refused below.
    if (!(std::fabs(degrees) <= (limitHundredths + 1) / 100.0)) return false;
    *bars = SplitDegrees(degrees);
    return bars->degrees * 100 + bars->hundredths <= limitHundredths;
}

QString Shown(const QVariant& v) {
    return v.isNull() ? QStringLiteral("is empty")
                      : QStringLiteral("\"%1\" is not a number").arg(v.toString());
}

}  // namespace

std::array<ZoneRow, kZoneRowCount> ZoneRows() {
    std::array<ZoneRow, kZoneRowCount> rows;
    int row = 0;
    for (int i = 12; i >= 0; --i) {
        rows[row++] = {i == 0 ? QStringLiteral(" 0  (UTC)") : u'+' + QString::number(i), -i};
    }
    for (int i = 1; i <= 12; ++i) {
        QString text = u'-' + QString::number(i);
        // Zone 4 is entry 0 of the names, so zone 6 takes entry 2, "  (Central)", and its row
        // reads "-6  (Central)".
        if (i >= 4 && i <= 11) text += QLatin1String(kWestZoneNames[i - 4]);
        rows[row++] = {text, i};
    }
    return rows;
}

int ZoneRowOf(int zoneHours) {
    if (zoneHours < kZoneMin || zoneHours > kZoneMax) return -1;
    // Holds only while ZoneRows lists the zones in rising order from -12: zone -12 is row 0, zone
    // 0 row 12 and zone 6 row 18.
    return zoneHours + 12;
}

DegreeBars SplitDegrees(double value) {
    const double a = std::fabs(value);
    DegreeBars bars;
    const double whole = std::trunc(a);
    bars.degrees = static_cast<int>(whole);
    // Rounded rather than cut, because a fraction such as 0.42 is not exact in binary and cutting
    // could lose a hundredth.
    bars.hundredths = static_cast<int>(std::nearbyint((a - whole) * 100));
    if (bars.hundredths >= 100) {
        ++bars.degrees;
        bars.hundredths -= 100;
    }
    return bars;
}

double JoinDegrees(DegreeBars bars, bool negative) {
    const double v = bars.degrees + bars.hundredths / 100.0;
    return negative ? -v : v;
}

QString Pad(int n) {
    if (n < 10) return QStringLiteral("00") + QString::number(n);
    if (n <= 99) return u'0' + QString::number(n);
    return QString::number(n);
}

QString PadFrac(int n) {
    if (n <= 9) return u'0' + QString::number(n);
    return QString::number(n);
}

QString CheckLocationValues(DegreeBars longitude, DegreeBars latitude, int zoneHours) {
    // 180 and 0 make 18000 and pass; 180 and 1 make 18001 and are refused. Only the first value at
    // fault is reported.
    if (longitude.degrees * 100 + longitude.hundredths > kMaxLongitudeHundredths) {
        return QStringLiteral(
                   "The longitude %1.%2 is more than 180 degrees: lower it to 180.00 "
                   "or less.")
            .arg(Pad(longitude.degrees), PadFrac(longitude.hundredths));
    }
    if (latitude.degrees * 100 + latitude.hundredths > kMaxLatitudeHundredths) {
        return QStringLiteral(
                   "The latitude %1.%2 is more than 90 degrees: lower it to 90.00 "
                   "or less.")
            .arg(PadFrac(latitude.degrees), PadFrac(latitude.hundredths));
    }
    if (ZoneRowOf(zoneHours) < 0) {
        return QStringLiteral(
                   "The time zone %1 is not one of the list: choose a zone from "
                   "+12 to -12.")
            .arg(zoneHours);
    }
    return QString();
}

QString CityPlaceFromRecord(const CityRecord& record, CityPlace* place) {
    double lon = 0, lat = 0, zone = 0;
    if (!NumberOf(record.LongInDegrees, &lon)) {
        return Unusable(record, "longitude", Shown(record.LongInDegrees));
    }
    if (!NumberOf(record.LatInDegrees, &lat)) {
        return Unusable(record, "latitude", Shown(record.LatInDegrees));
    }
    if (!NumberOf(record.Timezone, &zone)) {
        return Unusable(record, "time zone", Shown(record.Timezone));
    }
    DegreeBars lonBars, latBars;
    if (!FitsBars(lon, kMaxLongitudeHundredths, &lonBars)) {
        return Unusable(record, "longitude",
                        QStringLiteral("%1 is more than 180 degrees").arg(std::fabs(lon)));
    }
    if (!FitsBars(lat, kMaxLatitudeHundredths, &latBars)) {
        return Unusable(record, "latitude",
                        QStringLiteral("%1 is more than 90 degrees").arg(std::fabs(lat)));
    }
    // Tested while still a double, so that the cast below gets a whole number in range; 5.5 is
    // refused because it differs from its truncation, 5.
    if (zone != std::trunc(zone) || zone < kZoneMin || zone > kZoneMax) {
        return Unusable(
            record, "time zone",
            QStringLiteral("%1 is not a whole number of hours from -12 to 12").arg(zone));
    }
    place->longitude = lonBars;
    place->latitude = latBars;
    // Only an exact "W" means west and only an exact "S" means south; other texts, and NULL, read
    // as east or north.
    place->west = record.LongChar.toString() == QStringLiteral("W");
    place->south = record.LatChar.toString() == QStringLiteral("S");
    place->zoneHours = static_cast<int>(zone);
    return QString();
}

}  // namespace core
