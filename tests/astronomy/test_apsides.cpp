// The Moon's perigee and apogee against the published worked values and the
// published series of the reference file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "astronomy/apsides.h"
#include "astronomy/toolkit.h"
#include "reference_events.h"
#include "support/year_setup.h"

namespace {

using astro::EngineState;
using astro::LocationState;

constexpr double kMinute = 1.0 / 1440;

// The zero-offset results are simply mean instant plus correction: 2447429.0419 + 0.6057 =
// 2447429.6476 for the perigee. The tolerance of 5e-5 day is about 4 seconds, so a shift between
// dynamical and universal time slipped in here would fail.
TEST(MoonPerigeeApogee, WorkedValuesOf1988) {
    // The date lies about 149.3 cycles before the epoch; rounding down instead of cutting would
    // give -150 and the previous pair.
    EXPECT_EQ(astro::Fix(astro::ApsisCycles(2447420.5)), -149);
    const astro::ApsisInstant apogee = astro::ApsisOfLunation(-149, true);
    EXPECT_NEAR(apogee.MeanJDE, 2447442.8191, 5e-5);
    EXPECT_NEAR(apogee.Sum, -0.4648, 5e-5);
    const astro::ApsisInstant perigee = astro::ApsisOfLunation(-149, false);
    EXPECT_NEAR(perigee.MeanJDE, 2447429.0419, 5e-5);
    EXPECT_NEAR(perigee.Sum, 0.6057, 5e-5);

    EngineState s;
    astro::MoonPerigeeApogee(s, testsupport::ZoneOffsets(0, 0), 2447420.5);
    // Slot 1 holds the perigee and slot 2 the apogee.
    EXPECT_NEAR(s.PerigeeApogee[1], 2447429.6476, 5e-5);
    EXPECT_NEAR(s.PerigeeApogee[2], 2447442.3543, 5e-5);  // 7 October 1988, 20:30
}

TEST(MoonPerigeeApogee, LocalTimeVariantsOf2003) {
    struct Case {
        const char* name;
        double zoneDays, dstDays;
        double perigee, apogee;
    };
    // The zone counts positive to the west and is subtracted; daylight time is a negative offset,
    // so 5 h and -1 h together take 4 h off: 0.5464 - 0.1667 = 0.3797.
    const Case kCases[] = {
        {"offsets 0", 0, 0, 2452638.5464, 2452650.5303},
        {"zone 5, daylight time", 5.0 / 24, -1.0 / 24, 2452638.3798, 2452650.3636},
        {"zone 5, standard time", 5.0 / 24, 0, 2452638.5464 - 5.0 / 24, 2452650.5303 - 5.0 / 24},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EngineState s;
        astro::MoonPerigeeApogee(s, testsupport::ZoneOffsets(c.zoneDays, c.dstDays), 2452640.5);
        EXPECT_NEAR(s.PerigeeApogee[1], c.perigee, 6e-5);
        EXPECT_NEAR(s.PerigeeApogee[2], c.apogee, 6e-5);
    }
    EXPECT_EQ(astro::Fix(astro::ApsisCycles(2452640.5)), 40);
}

TEST(MoonPerigeeApogee, LunationTruncatesTowardZero) {
    struct Case {
        const char* name;
        double jd, product, k0;
    };
    // Both products are negative, where truncation and floor differ: floor would give -2 and -1.
    const Case kCases[] = {
        {"1999 Nov 18", 2451500.5, -1.22, -1},
        {"1999 Dec 30", 2451534.0, -0.0015, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(astro::ApsisCycles(c.jd), c.product, 5e-3);
        EngineState viaDate, viaLunation;
        astro::MoonPerigeeApogee(viaDate, testsupport::ZoneOffsets(0, 0), c.jd);
        astro::MoonPerigeeApogeeOfLunation(viaLunation, testsupport::ZoneOffsets(0, 0), c.k0);
        // Exact equality is meant: the date is used just to pick the lunation, so both routes must
        // give identical numbers.
        EXPECT_EQ(viaDate.PerigeeApogee, viaLunation.PerigeeApogee);
    }
}

TEST(MoonPerigeeApogee, WhichPerigeeAnArgumentSelects) {
    // 2000..2500: the mean perigee lies from 27.3 days before to 0.6 day after
    // the argument; before late December 1999 it lies 0.6 to 28.3 days after.
    for (double jd = 2451545.0; jd < 2634166.0; jd += 9.37) {
        const double k0 = astro::Fix(astro::ApsisCycles(jd));
        const double mean = astro::ApsisOfLunation(k0, false).MeanJDE;
        ASSERT_GE(mean - jd, -27.35) << jd;
        ASSERT_LE(mean - jd, 0.65) << jd;
        // Apogee with the same number follows its perigee by half a cycle, 27.5545 / 2 = 13.78
        // days.
        EXPECT_NEAR(astro::ApsisOfLunation(k0, true).MeanJDE - mean, 13.78, 0.01);
    }
    for (double jd = 2415020.5; jd < 2451534.0; jd += 9.37) {
        const double mean =
            astro::ApsisOfLunation(astro::Fix(astro::ApsisCycles(jd)), false).MeanJDE;
        ASSERT_GE(mean - jd, 0.55) << jd;
        ASSERT_LE(mean - jd, 28.35) << jd;
    }
}

// The published series in the reference file, in dynamical time.
struct ApsisKind {
    const char* event;
    bool apogee;
};
// GoogleTest finds this by argument lookup and prints the event name rather than the raw bytes of
// the struct.
void PrintTo(const ApsisKind& kind, std::ostream* os) {
    *os << kind.event;
}

class ApsisSeries : public testing::TestWithParam<ApsisKind> {};

TEST_P(ApsisSeries, DynamicalInstantsMatchThePublishedSeries) {
    const ApsisKind kind = GetParam();
    const auto rows = testsupport::ReferenceEvents("published-series", kind.event);
    // Without this, a misspelt event or source would select no rows and the loop would pass
    // untested.
    ASSERT_GT(rows.size(), 40u);
    double worst = 0;
    for (const auto& row : rows) {
        // Recovers the whole lunation number from the published instant. Apogees sit half a cycle
        // later, hence the 0.5: 2447442.3543 gives -148.517, less 0.5 is -149.017, rounded -149.
        const double k0 =
            std::round((row.JdTT - 2451534.6698) / 27.55454988 - (kind.apogee ? 0.5 : 0));
        const astro::ApsisInstant a = astro::ApsisOfLunation(k0, kind.apogee);
        const double diff = (a.MeanJDE + a.Sum - row.JdTT) / kMinute;
        EXPECT_LT(std::fabs(diff), 0.5) << kind.event << " at JD " << row.JdTT;
        worst = std::max(worst, std::fabs(diff));
    }
    RecordProperty("max_diff_minutes", std::to_string(worst));
    std::printf("%s: largest difference from the published series %.3f min\n", kind.event, worst);
}

// The event name becomes the test name's suffix, so it must stay unique and free of characters
// other than letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Apsides, ApsisSeries,
                         testing::Values(ApsisKind{"perigee", false}, ApsisKind{"apogee", true}),
                         [](const auto& info) { return std::string(info.param.event); });

}  // namespace
