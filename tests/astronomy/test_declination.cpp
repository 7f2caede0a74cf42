// The Moon's declination extremes against the published worked values and
// the published series of the reference file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "astronomy/declination.h"
#include "astronomy/toolkit.h"
#include "reference_events.h"
#include "support/year_setup.h"

namespace {

using astro::EngineState;
using astro::LocationState;

// Differences of Julian Days come out in days; dividing one by this turns it into minutes.
constexpr double kMinute = 1.0 / 1440;

TEST(MoonMaxDeclinations, WorkedValuesOf1988) {
    // The count is -0.401 at 2451545.0. This argument lies 4054.5 days earlier, about 148.4 cycles
    // of 27.32 days, so the count is near -148.8 and truncation gives -148 where a floor would
    // give -149.
    EXPECT_EQ(astro::Fix(astro::DeclinationCycles(2447490.5)), -148);
    const astro::DeclinationInstant north = astro::DeclinationOfLunation(-148, true);
    EXPECT_NEAR(north.MeanJDE, 2447518.9955, 5e-5);
    EXPECT_NEAR(north.Sum, -0.6609, 5e-5);
    const astro::DeclinationInstant south = astro::DeclinationOfLunation(-148, false);
    EXPECT_NEAR(south.MeanJDE, 2447505.3347, 5e-5);
    EXPECT_NEAR(south.Sum, 0.0827, 5e-5);

    EngineState s;
    // With zero offsets the slots hold MeanJDE + Sum unshifted: for the northern extreme
    // 2447518.9955 - 0.6609 = 2447518.3346, within the tolerance of the value below. Slots 1 and 2
    // are the northern and southern instants, 3 and 4 their sums.
    astro::MoonMaxDeclinations(s, testsupport::ZoneOffsets(0, 0), 2447490.5);
    EXPECT_NEAR(s.MaxDecl[1], 2447518.3347, 6e-5);  // 22 December 1988, 20:02
    EXPECT_NEAR(s.MaxDecl[2], 2447505.4175, 6e-5);  // 9 December 1988, 22:01
    EXPECT_NEAR(s.MaxDecl[3], -0.6609, 5e-5);
    EXPECT_NEAR(s.MaxDecl[4], 0.0827, 5e-5);
}

TEST(MoonMaxDeclinations, LocalTimeVariantsOf2003) {
    EXPECT_EQ(astro::Fix(astro::DeclinationCycles(2452640.5)), 39);
    EngineState utc, local;
    astro::MoonMaxDeclinations(utc, testsupport::ZoneOffsets(0, 0), 2452640.5);
    // The two offsets add to 4/24 day, which is subtracted from both instants: 2452629.2709 -
    // 0.1667 = 2452629.1042. The sums don't depend on the zone, so slots 3 and 4 must agree
    // exactly.
    astro::MoonMaxDeclinations(local, testsupport::ZoneOffsets(5.0 / 24, -1.0 / 24), 2452640.5);
    EXPECT_NEAR(utc.MaxDecl[1], 2452629.2709, 6e-5);  // 20 December 2002
    EXPECT_NEAR(utc.MaxDecl[2], 2452614.7923, 6e-5);  // 6 December 2002
    EXPECT_NEAR(local.MaxDecl[1], 2452629.1043, 6e-5);
    EXPECT_NEAR(local.MaxDecl[2], 2452614.6257, 6e-5);
    EXPECT_EQ(local.MaxDecl[3], utc.MaxDecl[3]);
    EXPECT_EQ(local.MaxDecl[4], utc.MaxDecl[4]);
}

TEST(MoonMaxDeclinations, LunationTruncatesTowardZero) {
    EXPECT_NEAR(astro::DeclinationCycles(2451545.0), -0.401, 5e-4);
    EngineState viaDate, viaLunation;
    astro::MoonMaxDeclinations(viaDate, testsupport::ZoneOffsets(0, 0), 2451545.0);
    // A count of -0.401 truncates to lunation 0, not -1, so both routes run the same lunation and
    // the whole array must be equal, without a tolerance.
    astro::MoonMaxDeclinationsOfLunation(viaLunation, testsupport::ZoneOffsets(0, 0), 0);
    EXPECT_EQ(viaDate.MaxDecl, viaLunation.MaxDecl);
}

TEST(MoonMaxDeclinations, WhichExtremesAnArgumentSelects) {
    // 2000..2500: the mean northern extreme from 20.7 days before to 7.3
    // after the argument, the southern one 34.3 to 6.4 days before; before
    // 12 January 2000 the northern one 6.5 to 34.0 days after and the
    // southern one from 7.2 days before to 20.3 after.
    for (double jd = 2451556.0; jd < 2634166.0; jd += 9.37) {
        // Truncation acts as a floor for positive counts and as a ceiling for negative ones. The
        // count crosses zero about 0.401 * 27.32 = 11 days after 2451545.0, which is why the
        // ranges are split there and the windows of the second loop lie one cycle later. Only mean
        // instants are compared; the periodic sum is left out.
        const double k = astro::Fix(astro::DeclinationCycles(jd));
        const double north = astro::DeclinationOfLunation(k, true).MeanJDE - jd;
        const double south = astro::DeclinationOfLunation(k, false).MeanJDE - jd;
        ASSERT_GE(north, -20.75) << jd;
        ASSERT_LE(north, 7.35) << jd;
        ASSERT_GE(south, -34.35) << jd;
        ASSERT_LE(south, -6.35) << jd;
    }
    for (double jd = 2415020.5; jd < 2451555.9; jd += 9.37) {
        const double k = astro::Fix(astro::DeclinationCycles(jd));
        const double north = astro::DeclinationOfLunation(k, true).MeanJDE - jd;
        const double south = astro::DeclinationOfLunation(k, false).MeanJDE - jd;
        ASSERT_GE(north, 6.45) << jd;
        ASSERT_LE(north, 34.05) << jd;
        ASSERT_GE(south, -7.25) << jd;
        ASSERT_LE(south, 20.35) << jd;
    }
}

// The published series in the reference file, in dynamical time.
struct DeclKind {
    const char* event;
    bool north;
    double meanJ0;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DeclKind.
void PrintTo(const DeclKind& kind, std::ostream* os) {
    *os << kind.event;
}

class DeclinationSeries : public testing::TestWithParam<DeclKind> {};

TEST_P(DeclinationSeries, DynamicalInstantsMatchThePublishedSeries) {
    const DeclKind kind = GetParam();
    const auto rows = testsupport::ReferenceEvents("published-series", kind.event);
    // An empty or short selection would let the loop below pass without checking anything.
    ASSERT_GT(rows.size(), 40u);
    double worst = 0;
    for (const auto& row : rows) {
        // The periodic sum moves an extreme to either side of its mean instant, so the cycle
        // number must be rounded. A southern extreme at 2447505.4175 gives -4043.5114 /
        // 27.321582241 = -147.997: rounding yields -148, truncation -147.
        const double k = std::round((row.JdTT - kind.meanJ0) / 27.321582241);
        const astro::DeclinationInstant e = astro::DeclinationOfLunation(k, kind.north);
        const double diff = (e.MeanJDE + e.Sum - row.JdTT) / kMinute;
        EXPECT_LT(std::fabs(diff), 0.5) << kind.event << " at JD " << row.JdTT;
        worst = std::max(worst, std::fabs(diff));
    }
    RecordProperty("max_diff_minutes", std::to_string(worst));
    std::printf("%s: largest difference from the published series %.3f min\n", kind.event, worst);
}

// The event string is both the key into the reference file and the test's name suffix, so it may
// hold only letters, digits and underscores and must differ between the kinds.
INSTANTIATE_TEST_SUITE_P(Declination, DeclinationSeries,
                         testing::Values(DeclKind{"max_north_decl", true, 2451562.5897},
                                         DeclKind{"max_south_decl", false, 2451548.9289}),
                         [](const auto& info) { return std::string(info.param.event); });

}  // namespace
