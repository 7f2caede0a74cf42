#include "calendar_ui/day_details.h"

#include <QPoint>

#include "astronomy/clock_text.h"
#include "calendar_ui/event_texts.h"
#include "calendar_ui/window_tables.h"
#include "core/text_forms.h"

namespace ui {
namespace {

// The layout with no event row: the window's outer height and the Close
// button's top, twips; each event adds one row.
constexpr int kBaseHeightTwips = 4700;
constexpr int kBaseCloseTopTwips = 3800;
constexpr int kEventRowTwips = 300;

// The window's top and its left edge beside the chosen column, twips.
constexpr int kPlaceTopTwips = 1400;
constexpr int kLeftOfRightColumns = 500;
constexpr int kLeftOfLeftColumns = 4500;

QString Time(const astro::LocationState& loc, double hours) {
    return core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, hours);
}

// An event's time of day, or the mark of an event that is not on the day.
QString TimeIfOnDay(const astro::LocationState& loc, double hours, int16_t inDay) {
    return inDay == kOnTheDay ? Time(loc, hours) : QString::fromLatin1(kNotOnTheDay);
}

QString DegreesIfOnDay(double radians, int16_t inDay) {
    return inDay == kOnTheDay ? core::DegreesText(radians) : QString::fromLatin1(kNotOnTheDay);
}

QString Pair(const QString& first, const QString& second) {
    return first + u'/' + second;
}

template <size_t N>
QString NameOf(const std::array<std::string_view, N>& names, int code) {
    if (code < 0 || static_cast<size_t>(code) >= N) return QString();
    const std::string_view n = names[static_cast<size_t>(code)];
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

}  // namespace

DayDetailsView DayDetailsFor(const astro::EngineState& e, const astro::LocationState& loc,
                             const astro::DayRecord& day) {
    DayDetailsView v;
    const astro::SunTimesTable& sun = e.SunTimes;
    const auto& inDay = e.SunTimesInDay;
    // Begin and end of row k: the rise and set, or the twilight's.
    auto sunRow = [&](size_t k) {
        return Pair(TimeIfOnDay(loc, sun[k][1], inDay[k][1]),
                    TimeIfOnDay(loc, sun[k][3], inDay[k][3]));
    };
    v.sunRiseSet = sunRow(0);
    v.civilTwilight = sunRow(1);
    v.nauticalTwilight = sunRow(2);
    v.astronomicalTwilight = sunRow(3);
    v.sunTransit = TimeIfOnDay(loc, sun[0][2], inDay[0][2]);
    v.sunTransitElevation = DegreesIfOnDay(sun[0][5], inDay[0][2]);
    v.sunAzimuths =
        Pair(DegreesIfOnDay(sun[0][4], inDay[0][1]), DegreesIfOnDay(sun[0][6], inDay[0][3]));

    const astro::MoonEventsRecord& moon = e.MoonEvents;
    v.moonAge = QString::number(day.MoonAge);
    v.moonTransit = QString::fromStdString(e.Major1Text);
    v.moonRiseSet =
        Pair(TimeIfOnDay(loc, moon.Rise, moon.RiseFlag), TimeIfOnDay(loc, moon.Set, moon.SetFlag));
    v.moonTransitElevation = DegreesIfOnDay(e.MoonTransitAlt, moon.TransitFlag);
    v.moonAzimuths = Pair(DegreesIfOnDay(e.MoonRiseAz, moon.RiseFlag),
                          DegreesIfOnDay(e.MoonSetAz, moon.SetFlag));
    v.illumination = core::SignedWithBlank(e.MoonIllumPercent) + u'%';

    // A field of 0 means the event does not happen that day; a code outside
    // the known ones leaves the name empty but still shows the time.
    if (day.PhaseJD != 0)
        v.events.push_back({NameOf(PhaseNames, day.Phase), EventClockText(loc, day.PhaseJD)});
    if (day.ApsisJD != 0) {
        const QString name = day.ApsisType == 1   ? QStringLiteral("Moon at Perigee ")
                             : day.ApsisType == 2 ? QStringLiteral("Moon at Apogee ")
                                                  : QString();
        v.events.push_back({name, EventClockText(loc, day.ApsisJD)});
    }
    if (day.DeclJD != 0) {
        const QString name = day.DeclType == 1   ? QStringLiteral("Max North Declination")
                             : day.DeclType == 2 ? QStringLiteral("Max South Declination")
                                                 : QString();
        v.events.push_back({name, EventClockText(loc, day.DeclJD)});
    }
    if (day.SeasonJD != 0) {
        // The stored instant is universal time less the daylight-saving
        // offset; less the zone it is the local clock's.
        v.events.push_back(
            {NameOf(SeasonNames, day.Season), EventClockText(loc, day.SeasonJD - loc.ZoneDays)});
    }
    return v;
}

int DetailsHeightTwips(int events) {
    return kBaseHeightTwips + kEventRowTwips * events;
}

int DetailsCloseTopTwips(int events) {
    return kBaseCloseTopTwips + kEventRowTwips * events;
}

QPoint DetailsPlaceTwips(int cell) {
    const int column = cell % 7;
    return {column <= 3 ? kLeftOfLeftColumns : kLeftOfRightColumns, kPlaceTopTwips};
}

QString DetailsCaption(const QDate& date, bool monthFirst, char dateSep) {
    const QString d = QString::number(date.day());
    const QString m = QString::number(date.month());
    const QString y = QString::number(date.year());
    if (monthFirst) return QStringLiteral("Details for ") + m + u'/' + d + u'/' + y;
    const QChar sep = QLatin1Char(dateSep);
    return QStringLiteral("Details for ") + d + sep + m + sep + y;
}

}  // namespace ui
