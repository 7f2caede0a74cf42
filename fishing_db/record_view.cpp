/*
 * Turns one database row into a RecordView of display texts, numbers and flags that the record
 * window copies into its controls. Small readers fetch a field by name and give nullopt when it
 * holds nothing usable; RecordViewOf calls them field by field, so one bad field does not stop the
 * others. Nothing is kept between calls: the result depends on the row, the location state passed
 * in and the default QLocale.
 */
#include "fishing_db/record_view.h"

#include <QLocale>

#include "astronomy/clock_text.h"
#include "core/text_forms.h"
#include "fishing_db/year_database.h"

namespace fishing_db {

namespace {

QVariant Value(const QSqlRecord& row, const char* field) {
    // A name the row lacks gives an invalid QVariant, which counts as null, so the readers below
    // treat it like an empty field.
    return row.value(QLatin1String(field));
}

std::optional<QString> Stored(const QSqlRecord& row, const char* field) {
    const QVariant v = Value(row, field);
    if (v.isNull()) return std::nullopt;
    return v.toString();
}

std::optional<int> WholeNumber(const QSqlRecord& row, const char* field) {
    const QVariant v = Value(row, field);
    bool ok = false;
    const int n = v.toInt(&ok);
    // Both tests are needed: a typed null can convert to 0 with ok set, and would then pass for a
    // stored 0.
    if (v.isNull() || !ok) return std::nullopt;
    return n;
}

std::optional<double> Number(const QSqlRecord& row, const char* field) {
    const QVariant v = Value(row, field);
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (v.isNull() || !ok) return std::nullopt;
    return x;
}

// A stored clock time on the 12-hour clock with the locale's AM/PM texts.
std::optional<QString> Clock12(const QSqlRecord& row, const char* field) {
    const QVariant v = Value(row, field);
    if (v.isNull()) return std::nullopt;
    const QTime t = StoredTime(v);
    if (!t.isValid()) return std::nullopt;
    // With AP in the format, hh runs on the 12-hour clock: 13:05 becomes "01:05 PM" in an English
    // locale.
    return QLocale().toString(t, QStringLiteral("hh:mm AP"));
}

std::optional<QString> EventHours(const QSqlRecord& row, const char* field,
                                  const astro::LocationState& loc) {
    const std::optional<double> h = Number(row, field);
    if (!h) return std::nullopt;
    return EventHoursText(loc, *h);
}

QString Text(const QSqlRecord& row, const char* field) {
    const QVariant v = Value(row, field);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

QString EventHoursText(const astro::LocationState& loc, double hours) {
    // 0 is midnight and a real time, so only values below it, such as -1, give the stars.
    if (hours >= 0) return core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, hours);
    return QStringLiteral("*****");
}

QString RecordCaption(int position, int count) {
    // Position 0 of 365 reads "Record: 1 of 365 Record(s)"; -1 with no rows reads "Record: 0 of 0
    // Record(s)".
    return QStringLiteral("Record: %1 of %2 Record(s)").arg(position + 1).arg(count);
}

RecordView RecordViewOf(const QSqlRecord& row, const astro::LocationState& loc) {
    RecordView v;
    v.storedDate = Stored(row, "JulianDate");
    v.major1 = Clock12(row, "Major1");
    v.major2 = Clock12(row, "Major2");
    v.sunRise = Clock12(row, "SunRise");
    v.sunSet = Clock12(row, "SunSet");
    v.civilTwilight = Stored(row, "CivilTwilight");
    v.nauticalTwilight = Stored(row, "NauticalTwilight");
    v.astronomicalTwilight = Stored(row, "AstronomicalTwilight");
    v.moonRise = EventHours(row, "MoonRise", loc);
    v.moonSet = EventHours(row, "MoonSet", loc);
    v.minor1 = EventHours(row, "Minor1", loc);
    v.minor2 = EventHours(row, "Minor2", loc);

    if (const std::optional<int> p = WholeNumber(row, "Perigee")) {
        // A stored 0 sets false and hides the line, while a null leaves the flag unset and the
        // line as it was.
        v.perigeeVisible = *p != 0;
        switch (*p) {
            case -1:
                v.perigeeCaption = QStringLiteral("Day before/after perigee");
                break;
            case 1:
                v.perigeeCaption = QStringLiteral("Perigee");
                break;
            case 2:
                v.perigeeCaption = QStringLiteral("Apogee");
                break;
            default:
                break;
        }
    }

    const QDate date = StoredDate(Value(row, "JulianDate"));
    if (date.isValid()) {
        v.longDate = QLocale().toString(date, QStringLiteral("ddd, MMMM,dd,yyyy"));
        // Counted from 1 January as 1, so 1 February gives "32".
        v.dayOfYear = QString::number(date.dayOfYear());
    }
    if (const std::optional<double> h = Number(row, "DaylightHours"))
        v.daylight = core::QtTimeText(loc, astro::TimeMode::kDuration, *h);

    v.rating = Stored(row, "GraphicType");
    v.moonAge = Stored(row, "MoonAge");
    // The same field also feeds the rating text: a 5 shows there as "5", but fish stays 0.
    if (const std::optional<int> g = WholeNumber(row, "GraphicType"); g && *g >= 1 && *g <= 4)
        v.fish = *g;

    v.waxing = WholeNumber(row, "Waxing");
    // An empty optional equals neither 0 nor 1, so a null sets no text.
    if (v.waxing == 0) v.waxingText = QStringLiteral("Moon is Waning");
    if (v.waxing == 1) v.waxingText = QStringLiteral("Moon is Waxing");
    v.illumPercent = WholeNumber(row, "IllumPercent");

    // Plain strings, not optionals: a null must empty the box, or the previous row's log would
    // stay on show.
    v.totalTaken = Text(row, "TotalTaken");
    v.takenWith = Text(row, "TakenWith");
    v.peakTime = Text(row, "PeakTime");
    v.notes = Text(row, "Notes");
    return v;
}

}  // namespace fishing_db
