// The formatter of times of day and durations.
#include <gtest/gtest.h>

#include <cstdio>

#include "astronomy/clock_text.h"
#include "astronomy/engine_state.h"

namespace {

struct Case {
    const char* name;
    double hours;
    const char* want;
};

void ExpectTexts(const astro::LocationState& loc, astro::TimeMode mode, const Case* begin,
                 const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        EXPECT_EQ(astro::TimeText(loc, mode, c->hours), c->want);
    }
}

TEST(ClockText, TwelveHourClock) {
    astro::LocationState loc;
    loc.AMPM = true;
    const Case kCases[] = {
        {"afternoon", 13.25, "01:15 PM"},
        {"half past midnight", 0.5, "12:30 AM"},
        {"midnight", 0, "12:00 AM"},
        {"noon", 12, "12:00 PM"},
        {"minutes cut after noon", 12.999, "12:59 PM"},
        {"minutes cut before noon", 11.9999, "11:59 AM"},
        {"last minute", 23.99, "11:59 PM"},
        {"morning", 9.5, "09:30 AM"},
        {"cut, not the next hour", 10.9999, "10:59 AM"},
        // Whole minutes that binary fractions carry just below the minute.
        {"9.35 h", 9.35, "09:21 AM"},
        {"10.1 h", 10.1, "10:06 AM"},
        {"16.35 h", 16.35, "04:21 PM"},
        // Hours of the next day are reduced by a day first.
        {"24 h", 24, "12:00 AM"},
        {"24.05 h", 24.05, "12:03 AM"},
        {"25.5 h", 25.5, "01:30 AM"},
        {"36.5 h", 36.5, "12:30 PM"},
        {"37.25 h", 37.25, "01:15 PM"},
        // A negative value is the minus sign and the text of its size.
        {"-0.25 h", -0.25, "-00:15 AM"},
        {"-1.5 h", -1.5, "-01:30 AM"},
    };
    ExpectTexts(loc, astro::TimeMode::kTimeOfDay, std::begin(kCases), std::end(kCases));
}

TEST(ClockText, TwentyFourHourClockAndDurations) {
    const Case kCases[] = {
        {"afternoon", 13.25, "13:15"},
        {"half past midnight", 0.5, "00:30"},
        {"minutes cut", 9.99, "09:59"},
        {"minutes cut at noon", 12.999, "12:59"},
        {"beyond a day", 25.5, "25:30"},
        {"three digits", 100.5, "100:30"},
        {"9.35 h", 9.35, "09:21"},
        {"10.1 h", 10.1, "10:06"},
        {"-0.25 h", -0.25, "-00:15"},
        {"-1.75 h", -1.75, "-01:45"},
        {"zero", 0, "00:00"},
    };
    astro::LocationState twentyFour;
    twentyFour.AMPM = false;
    {
        SCOPED_TRACE("AMPM off, time of day");
        ExpectTexts(twentyFour, astro::TimeMode::kTimeOfDay, std::begin(kCases), std::end(kCases));
    }
    {
        SCOPED_TRACE("AMPM off, duration");
        ExpectTexts(twentyFour, astro::TimeMode::kDuration, std::begin(kCases), std::end(kCases));
    }
    astro::LocationState twelve;
    twelve.AMPM = true;
    {
        SCOPED_TRACE("AMPM on, duration");
        ExpectTexts(twelve, astro::TimeMode::kDuration, std::begin(kCases), std::end(kCases));
    }
}

// Every double gives a text: far beyond a day the hours keep all their digits.
TEST(ClockText, AnyValueGivesAText) {
    astro::LocationState loc;
    loc.AMPM = false;
    EXPECT_EQ(astro::TimeText(loc, astro::TimeMode::kDuration, 1e6 + 0.5), "1000000:30");
    EXPECT_EQ(astro::TimeText(loc, astro::TimeMode::kDuration, -1e6 - 0.25), "-1000000:15");
    EXPECT_EQ(astro::TimeText(loc, astro::TimeMode::kDuration, 1e300).substr(0, 3), "100");
    loc.AMPM = true;
    EXPECT_EQ(astro::TimeText(loc, astro::TimeMode::kTimeOfDay, 240000 + 13.5), "01:30 PM");
    EXPECT_EQ(astro::TimeText(loc, astro::TimeMode::kTimeOfDay, 1e300).size(), 8u);
}

}  // namespace

// Every minute of a day and of a long duration, against the plain pattern.
TEST(ClockText, EveryMinuteOfTheDay) {
    astro::LocationState loc;
    loc.AMPM = false;
    for (int minute = 0; minute < 200 * 60; ++minute) {
        char want[32];
        std::snprintf(want, sizeof want, "%02d:%02d", minute / 60, minute % 60);
        // The middle of the minute, so that the cut is not at stake.
        ASSERT_EQ(astro::TimeText(loc, astro::TimeMode::kDuration, (minute + 0.5) / 60), want);
    }
}
