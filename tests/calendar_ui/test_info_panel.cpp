// The info panel's texts, colours, moon-frame order and tooltips.
#include <gtest/gtest.h>

#include "calendar_ui/info_panel.h"
#include "calendar_ui/platform/colors.h"

namespace {

using ui::kBgrBlack;
using ui::kBgrRed;
using ui::kBgrYellow;

// Turns a clock time into decimal hours, the unit these tests use for event times and periods:
// Hm(6, 35) is 6 + 35/60, about 6.583.
double Hm(int h, int m) {
    return h + m / 60.0;
}

// A day with sunrise 06:35, transit 12:20, sunset 18:05 and periods far from them.
astro::EngineState Day() {
    astro::EngineState s;
    // In a row of SunTimes, column 1 is the sunrise, 2 the transit and 3 the sunset. Row 0 holds
    // the events themselves.
    s.SunTimes[0][1] = Hm(6, 35);
    s.SunTimes[0][2] = Hm(12, 20);
    s.SunTimes[0][3] = Hm(18, 5);
    // Hours and text are set separately because the panel uses them separately: the hours decide
    // the colour, the text is shown as it stands. A test that changes only the hours therefore
    // still sees the old text.
    s.Major1Hours = Hm(3, 0), s.Major1Text = "03:00 AM";
    s.Major2Hours = Hm(15, 25), s.Major2Text = "03:25 PM";
    s.Minor1Hours = Hm(9, 10), s.Minor1Text = "09:10 AM";
    s.Minor2Hours = Hm(21, 40), s.Minor2Text = "09:40 PM";
    s.DayLength = 11.5;
    s.SunriseText = "06:35 AM";
    s.SunsetText = "06:05 PM";
    s.MoonEvents.Rise = Hm(8, 0);
    s.MoonEvents.Set = Hm(20, 0);
    return s;
}

const astro::LocationState kLoc{};  // 12-hour clock

TEST(InfoPanel, PeriodsNearASunEventAreYellow) {
    struct Case {
        const char* name;
        double sunrise, hours;
        uint32_t color;
    };
    // The transit and sunset stay at 12:20 and 18:05, so a black case must be more than an hour
    // from those as well as from its own sunrise. The limit itself counts as near. The distance is
    // a plain difference: 23:50 and 00:30 are 40 minutes apart across midnight but 23 h 20 min
    // apart here, hence black.
    const Case kCases[] = {
        {"55 min before sunrise", Hm(6, 35), Hm(5, 40), kBgrYellow},
        {"65 min before sunrise", Hm(6, 35), Hm(5, 30), kBgrBlack},
        {"exactly one hour after", Hm(6, 35), Hm(7, 35), kBgrYellow},
        {"no wrap at midnight", Hm(0, 30), Hm(23, 50), kBgrBlack},
        {"near the transit", Hm(6, 35), Hm(11, 30), kBgrYellow},
        {"near sunset", Hm(6, 35), Hm(18, 50), kBgrYellow},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s = Day();
        s.SunTimes[0][1] = c.sunrise;
        // All four periods get the same hour, so each case checks that the colour rule is the same
        // for majors and minors.
        s.Major1Hours = s.Major2Hours = s.Minor1Hours = s.Minor2Hours = c.hours;
        const ui::InfoPanelView v = ui::InfoPanelFor(s, kLoc);
        EXPECT_EQ(v.major1.colorBgr, c.color);
        EXPECT_EQ(v.major2.colorBgr, c.color);
        EXPECT_EQ(v.minor1.colorBgr, c.color);
        EXPECT_EQ(v.minor2.colorBgr, c.color);
    }
}

TEST(InfoPanel, MissingMinorIsBlackWithPlaceholderTooltip) {
    astro::EngineState s = Day();
    s.SunTimes[0][1] = 0;  // polar morning: the -1 of a missing minor is within an hour
    s.Minor2Hours = -1, s.Minor2Text = "*******";
    const ui::InfoPanelView v = ui::InfoPanelFor(s, kLoc);
    EXPECT_EQ(v.minor2.text, "*******");
    EXPECT_EQ(v.minor2.colorBgr, kBgrBlack);
    EXPECT_EQ(ui::InfoPanelTooltip(5, s, kLoc), " ****** ");
    // A minor's range is narrower than a major's hour each way. From 09:10 it shows 35 minutes
    // back but 34 forward, so the two ends are not mirror images.
    EXPECT_EQ(ui::InfoPanelTooltip(4, s, kLoc), " 08:35 AM to 09:44 AM ");
}

TEST(InfoPanel, TextsOfTheDay) {
    astro::EngineState s = Day();
    const ui::InfoPanelView v = ui::InfoPanelFor(s, kLoc);
    EXPECT_EQ(v.major1.text, "03:00 AM");
    EXPECT_EQ(v.major2.text, "03:25 PM");
    EXPECT_EQ(v.minor1.text, "09:10 AM");
    EXPECT_EQ(v.minor2.text, "09:40 PM");
    EXPECT_EQ(v.sunrise.text, "06:35 AM");
    EXPECT_EQ(v.sunset.text, "06:05 PM");
    EXPECT_EQ(v.dayLength.text, "11:30");

    struct Length {
        double hours;
        const char* text;
    };
    // Hours are padded to two digits, except that zero reads "0:00". A negative length loses its
    // sign: -2.25 becomes 2 hours and 15 minutes.
    for (const Length& c : {Length{9.5, "09:30"}, Length{0, "0:00"}, Length{-2.25, "02:15"}}) {
        s.DayLength = c.hours;
        EXPECT_EQ(ui::InfoPanelFor(s, kLoc).dayLength.text, c.text) << c.hours;
    }
}

// A day the Sun does not rise or set: the figures' texts keep a stand-in
// time of the search, the panel shows none; the day length stays.
TEST(InfoPanel, SunriseAndSunsetNotOnTheDayShowStars) {
    struct Case {
        const char* name;
        int16_t riseInDay, setInDay;
        double dayLength;
        const char *sunrise, *sunset, *length;
    };
    // In these flags 0 lets the event's text through and 2 replaces it with stars, for sunrise and
    // sunset independently. The length comes from DayLength alone, so 20.5 gives "20:30" even
    // without a sunrise, and 24 stays "24:00" instead of wrapping to zero.
    const Case kCases[] = {
        {"polar night", 2, 2, 0, "*****", "*****", "0:00"},
        {"midnight sun", 2, 2, 24, "*****", "*****", "24:00"},
        {"a sunset only, the Sun rose the day before", 2, 0, 20.5, "*****", "06:05 PM", "20:30"},
        {"a sunrise only", 0, 2, 17.25, "06:35 AM", "*****", "17:15"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s = Day();
        s.SunTimesInDay[0][1] = c.riseInDay;
        s.SunTimesInDay[0][3] = c.setInDay;
        s.DayLength = c.dayLength;
        const ui::InfoPanelView v = ui::InfoPanelFor(s, kLoc);
        EXPECT_EQ(v.sunrise.text, c.sunrise);
        EXPECT_EQ(v.sunset.text, c.sunset);
        EXPECT_EQ(v.dayLength.text, c.length);
        // The figures themselves are left as the engine wrote them.
        EXPECT_EQ(s.SunriseText, "06:35 AM");
    }
}

TEST(InfoPanel, MoonLineByAltitude) {
    astro::EngineState s = Day();
    // An altitude of exactly zero still counts as up; the smallest step below it, here -0.001,
    // changes both text and colour.
    s.AzAlt[2][2] = 0;
    ui::InfoPanelView v = ui::InfoPanelFor(s, kLoc);
    EXPECT_EQ(v.moonLine.text, "Moon is Up");
    EXPECT_EQ(v.moonLine.colorBgr, kBgrRed);
    s.AzAlt[2][2] = -0.001;
    v = ui::InfoPanelFor(s, kLoc);
    EXPECT_EQ(v.moonLine.text, "Moon has Set");
    EXPECT_EQ(v.moonLine.colorBgr, kBgrBlack);
}

TEST(InfoPanel, MoonFrameOrderAndMissingEvents) {
    struct Case {
        const char* name;
        double rise, set;
        int riseFlag, setFlag;
        const char *left, *leftTime, *right, *rightTime;
    };
    // With both events on the day, the earlier one stands on the left. Once either is flagged
    // missing, Set is on the left whatever the hours say: in "no moonset" the rise at 13:00 comes
    // before the stored 23:55, yet Rise is on the right.
    const Case kCases[] = {
        {"rise before set", Hm(8, 0), Hm(20, 0), 0, 0, "Rise", "08:00 AM", "Set", "08:00 PM"},
        {"set before rise", Hm(21, 10), Hm(9, 45), 0, 0, "Set", "09:45 AM", "Rise", "09:10 PM"},
        {"no moonrise", Hm(0, 20), Hm(11, 5), 2, 0, "Set", "11:05 AM", "Rise", "*****"},
        {"no moonset", Hm(13, 0), Hm(23, 55), 0, 2, "Set", "*****", "Rise", "01:00 PM"},
        // Neither falls on the day: the times in the figures are other days'.
        {"neither", Hm(23, 58), Hm(0, 3), 2, 2, "Set", "*****", "Rise", "*****"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s = Day();
        s.MoonEvents.Rise = c.rise, s.MoonEvents.Set = c.set;
        s.MoonEvents.RiseFlag = c.riseFlag, s.MoonEvents.SetFlag = c.setFlag;
        const ui::InfoPanelView v = ui::InfoPanelFor(s, kLoc);
        EXPECT_EQ(v.moonLeftCaption, c.left);
        EXPECT_EQ(v.moonLeftTime, c.leftTime);
        EXPECT_EQ(v.moonRightCaption, c.right);
        EXPECT_EQ(v.moonRightTime, c.rightTime);
        // The moon times carry no tooltip that could give another day's time.
        EXPECT_EQ(ui::InfoPanelTooltip(19, s, kLoc), "");
        EXPECT_EQ(ui::InfoPanelTooltip(22, s, kLoc), "");
    }
}

TEST(InfoPanel, Tooltips) {
    astro::EngineState s = Day();
    // A major's range is one hour each way and wraps at midnight, unlike the colour rule: 00:30
    // less an hour is -0.5, shown as 11:30 PM.
    s.Major1Hours = 0.5;
    // Rows 1 to 3 are the civil, nautical and astronomical twilights, with the morning times in
    // column 1 and the evening times in column 3. The sunrise tooltip also takes the transit from
    // row 0; the sunset one does not.
    s.SunTimes[1][1] = Hm(6, 9), s.SunTimes[2][1] = Hm(5, 39), s.SunTimes[3][1] = Hm(5, 9);
    s.SunTimes[1][3] = Hm(18, 31), s.SunTimes[2][3] = Hm(19, 1), s.SunTimes[3][3] = Hm(19, 31);
    EXPECT_EQ(ui::InfoPanelTooltip(0, s, kLoc), " 11:30 PM to 01:30 AM ");
    EXPECT_EQ(ui::InfoPanelTooltip(2, s, kLoc), " 02:25 PM to 04:25 PM ");
    EXPECT_EQ(ui::InfoPanelTooltip(7, s, kLoc), " Length of day, Sunrise to Sunset ");
    EXPECT_EQ(ui::InfoPanelTooltip(14, s, kLoc),
              " Transit=12:20 PM Twilight  Civil=06:09 AM Nautical=05:39 AM "
              "Astronomical=05:09 AM ");
    EXPECT_EQ(ui::InfoPanelTooltip(16, s, kLoc),
              " Twilight  Civil=06:31 PM Nautical=07:01 PM Astronomical=07:31 PM ");
    EXPECT_EQ(ui::InfoPanelTooltip(3, s, kLoc), "");
}

TEST(InfoPanel, StatusBarAndMoonPictureTooltips) {
    const std::string text = "Alexandria, LA  Long=92.42 W";
    EXPECT_EQ(ui::StatusBarTooltip(14, text), "");
    EXPECT_EQ(ui::StatusBarTooltip(15, text), text);
    // The upper end is excluded and the value is compared unrounded: 1995.9 still gives the text,
    // though rounding would make it 1996, which gives none.
    EXPECT_EQ(ui::StatusBarTooltip(1995.9, text), text);
    EXPECT_EQ(ui::StatusBarTooltip(1996, text), "");
    EXPECT_EQ(ui::MoonPictureTooltip(false), " Click to Show Parallactic Angle View ");
    EXPECT_EQ(ui::MoonPictureTooltip(true), "");
}

}  // namespace
