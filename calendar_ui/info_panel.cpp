/*
 * Turns the day figures the engine left into the panel's texts, colours and tooltips, without
 * changing them. InfoPanelFor builds the whole view in one pass: the Sun's lines, the four
 * periods, coloured through NearSunEvent, and last the pair of moon events, whose sides depend on
 * their flags. InfoPanelTooltip works from the same figures by label index, so panel and tooltips
 * agree as long as both are given the same engine state.
 */
#include "calendar_ui/info_panel.h"

#include <cmath>

#include "astronomy/clock_text.h"
#include "astronomy/toolkit.h"
#include "calendar_ui/event_texts.h"
#include "calendar_ui/platform/colors.h"

namespace ui {
namespace {

std::string T(const astro::LocationState& loc, double hours) {
    return astro::TimeText(loc, astro::TimeMode::kTimeOfDay, hours);
}

LabelView Period(const astro::SunTimesTable& sun, double hours, const std::string& text,
                 bool onTheDay) {
    // A minor outside the day stays black, however near the Sun's events its stored hours lie.
    return {text, onTheDay && NearSunEvent(sun, hours) ? kBgrYellow : kBgrBlack};
}

std::string Range(const astro::LocationState& loc, double hours, double halfWidth) {
    std::string r = " ";
    r += T(loc, astro::Modulo(hours - halfWidth, 24));
    r += " to ";
    // The end wraps at midnight: a centre at 23.5 with half-width 1 gives 24.5, shown as 0.5
    // hours.
    r += T(loc, astro::Modulo(hours + halfWidth, 24));
    r += " ";
    return r;
}

std::string MinorRange(const astro::LocationState& loc, double hours, const std::string& text) {
    // kNoMinor begins with the two asterisks tested here, so the hours kept for a missing minor
    // never become a range.
    if (text.compare(0, 2, "**") == 0) return " ****** ";
    return Range(loc, hours, 0.58);
}

}  // namespace

// Nothing wraps at midnight here: 23.8 and 0.3 hours differ by 23.5 and do not count as near.
bool NearSunEvent(const astro::SunTimesTable& sun, double hours) {
    return std::fabs(hours - sun[0][1]) <= 1 || std::fabs(hours - sun[0][3]) <= 1 ||
           std::fabs(hours - sun[0][2]) <= 1;
}

InfoPanelView InfoPanelFor(const astro::EngineState& s, const astro::LocationState& loc) {
    InfoPanelView v;
    const std::string length = astro::TimeText(loc, astro::TimeMode::kDuration, s.DayLength);
    // For a length of 0 or less the text loses its first character; the empty check keeps substr
    // from throwing.
    v.dayLength.text = s.DayLength > 0 ? length : length.substr(length.empty() ? 0 : 1);
    // Without a sunrise or sunset on the day (polar night, midnight sun) the
    // figures' texts hold a stand-in time of the search, not an event.
    const auto& inDay = s.SunTimesInDay[0];
    v.sunrise.text = inDay[1] == kOnTheDay ? s.SunriseText : kNotOnTheDay;
    v.sunset.text = inDay[3] == kOnTheDay ? s.SunsetText : kNotOnTheDay;
    v.moonLine =
        s.AzAlt[2][2] < 0 ? LabelView{"Moon has Set", kBgrBlack} : LabelView{"Moon is Up", kBgrRed};

    v.major1 = Period(s.SunTimes, s.Major1Hours, s.Major1Text, true);
    v.major2 = Period(s.SunTimes, s.Major2Hours, s.Major2Text, true);
    v.minor1 = Period(s.SunTimes, s.Minor1Hours, s.Minor1Text, s.Minor1Text != kNoMinor);
    v.minor2 = Period(s.SunTimes, s.Minor2Hours, s.Minor2Text, s.Minor2Text != kNoMinor);

    // The day's two moon events, the earlier on the left. An event that does
    // not fall on the day shows the placeholder, never the neighbouring
    // day's time that the figures carry for it.
    const astro::MoonEventsRecord& m = s.MoonEvents;
    auto inOrder = [&] {
        if (m.Rise <= m.Set) {
            v.moonLeftCaption = "Rise", v.moonLeftTime = T(loc, m.Rise);
            v.moonRightCaption = "Set", v.moonRightTime = T(loc, m.Set);
        } else {
            v.moonLeftCaption = "Set", v.moonLeftTime = T(loc, m.Set);
            v.moonRightCaption = "Rise", v.moonRightTime = T(loc, m.Rise);
        }
    };
    // A missing rise settles both sides at once: Set stands left, Rise right with the placeholder,
    // and the return keeps the lines below from writing the kept rise time.
    if (m.RiseFlag == 2) {
        v.moonLeftCaption = "Set";
        v.moonLeftTime = m.SetFlag == 2 ? kNotOnTheDay : T(loc, m.Set);
        v.moonRightCaption = "Rise";
        v.moonRightTime = kNotOnTheDay;
        return v;
    }
    if (m.RiseFlag == 0) inOrder();
    // Replaces what inOrder wrote when only the rise falls on the day: the missing set goes left,
    // the real rise right.
    if (m.SetFlag == 2) {
        v.moonLeftCaption = "Set", v.moonLeftTime = kNotOnTheDay;
        v.moonRightCaption = "Rise", v.moonRightTime = T(loc, m.Rise);
    } else if (m.SetFlag == 0) {
        inOrder();
    }
    return v;
}

std::string InfoPanelTooltip(int label, const astro::EngineState& s,
                             const astro::LocationState& loc) {
    const astro::SunTimesTable& sun = s.SunTimes;
    switch (label) {
        case 0:
            return Range(loc, s.Major1Hours, 1);
        case 2:
            return Range(loc, s.Major2Hours, 1);
        case 4:
            return MinorRange(loc, s.Minor1Hours, s.Minor1Text);
        case 5:
            return MinorRange(loc, s.Minor2Hours, s.Minor2Text);
        case 7:
            return " Length of day, Sunrise to Sunset ";
        case 14:
            return " Transit=" + T(loc, sun[0][2]) + " Twilight  Civil=" + T(loc, sun[1][1]) +
                   " Nautical=" + T(loc, sun[2][1]) + " Astronomical=" + T(loc, sun[3][1]) + " ";
        case 16:
            return " Twilight  Civil=" + T(loc, sun[1][3]) + " Nautical=" + T(loc, sun[2][3]) +
                   " Astronomical=" + T(loc, sun[3][3]) + " ";
        default:
            return {};
    }
}

std::string StatusBarTooltip(double xTwips, const std::string& locationText) {
    // The fraction is cut first, so 1995.9 still lies over the panel and 14.9 does not.
    const double x = std::trunc(xTwips);
    return x >= 15 && x <= 1995 ? locationText : std::string();
}

std::string MoonPictureTooltip(bool parallacticAngle) {
    return parallacticAngle ? std::string() : " Click to Show Parallactic Angle View ";
}

}  // namespace ui
