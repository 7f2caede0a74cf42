// The Moon's phases against the published worked values and the published
// series of the reference file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "astronomy/delta_t.h"
#include "astronomy/phases.h"
#include "reference_events.h"
#include "support/year_setup.h"

namespace {

using astro::EngineState;
using astro::LocationState;

// One minute as a fraction of a day; a difference of Julian dates divided by it is in minutes.
constexpr double kMinute = 1.0 / 1440;

// Zone hours west and the daylight-saving offset in days.
LocationState Zone(double zoneHours, double dstDays = 0) {
    // The zone is handed on in days: 5 hours west becomes 0.20833, and a zone east of Greenwich is
    // negative. The daylight-saving offset is in days already.
    return testsupport::ZoneOffsets(zoneHours / 24, dstDays);
}

TEST(MoonPhases, DynamicalInstantsOfWorkedLunations) {
    struct Case {
        const char* name;
        double k;
        // Index into the array from MoonPhaseJDEs: 0 new Moon, 1 first quarter, 2 full Moon, 3
        // last quarter. LunationPhaseJD holds the same order one place higher, in 1 to 4.
        int q;
        double jde;
    };
    const Case kCases[] = {
        {"1977 Feb new Moon", -283, 0, 2443192.65117},
        {"1977 Feb first quarter", -283, 1, 2443200.61869},
        {"1977 Mar full Moon", -283, 2, 2443208.21806},
        {"1977 Mar last quarter", -283, 3, 2443214.98285},
        {"2044 Jan last quarter", 544, 3, 2467636.49185},
        {"2000 Jan 6 new Moon", 0, 0, 2451550.26025},
        {"1999 Dec 7 new Moon", -1, 0, 2451520.43939},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // These instants are in dynamical time, so neither Delta T nor a zone enters. The
        // tolerance of 6e-6 day is about half a second, just over half a unit of the fifth
        // decimal.
        EXPECT_NEAR(astro::MoonPhaseJDEs(c.k)[static_cast<size_t>(c.q)], c.jde, 6e-6);
    }
}

TEST(MoonPhases, ArgumentSelectsTheLunation) {
    struct Case {
        const char* name;
        double jd;
        double k;
    };
    // The lunation is the product rounded down, not towards zero: -282.503 gives -283 and -0.508
    // gives -1, where truncation would give -282 and 0. On 2000 Jan 30 the product is 0.996 and
    // still gives 0.
    const Case kCases[] = {
        {"1977 Feb 28, product -282.503", 2443202.5, -283},
        {"J2000, product 0", 2451545.0, 0},
        {"2000 Jan 30", 2451574.4, 0},
        {"1999 Dec 17, product -0.508", 2451530.0, -1},
        {"1999 Nov 17", 2451500.0, -2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(astro::PhaseLunation(c.jd), c.k);
        EngineState viaDate, viaLunation;
        astro::MoonPhases(viaDate, Zone(0), c.jd);
        astro::MoonPhasesOfLunation(viaLunation, Zone(0), c.k);
        // Compares the whole arrays exactly: a date must act only through the lunation it selects.
        EXPECT_EQ(viaDate.LunationPhaseJD, viaLunation.LunationPhaseJD);
    }
    // Checks the product quoted in the first case's name, at 1236.85 lunations a century.
    EXPECT_NEAR((2443202.5 - 2451545.0) / 36525.0 * 100 * 12.3685, -282.503, 5e-4);
}

TEST(MoonPhases, ProductOnAWholeNumberGivesThatNumber) {
    // Near J2000 the lunation steps from -1 to 0 exactly where the product
    // reaches 0; the first double below it still gives -1.
    EXPECT_EQ(astro::PhaseLunation(2451545.0), 0);
    EXPECT_EQ(astro::PhaseLunation(std::nextafter(2451545.0, 0.0)), -1);
    // 36525 / 1236.85 is 29.53066 days, one whole step of the product. The 1e-6 day on either side
    // keeps the rounding of this division from deciding the result.
    EXPECT_EQ(astro::PhaseLunation(2451545.0 + 36525.0 / 1236.85 + 1e-6), 1);
    EXPECT_EQ(astro::PhaseLunation(2451545.0 - 36525.0 / 1236.85 + 1e-6), -1);
    EXPECT_EQ(astro::PhaseLunation(2451545.0 - 36525.0 / 1236.85 - 1e-6), -2);
}

TEST(MoonPhases, LocalTimeTakesOffDeltaTZoneAndDaylightSaving) {
    EngineState s;
    astro::MoonPhases(s, Zone(5), 2443202.5);
    // The dynamical instant 2443192.65117 less 0.00055 day of Delta T and 0.20833 day of zone.
    EXPECT_NEAR(s.LunationPhaseJD[1], 2443192.44229, 6e-6);
    const double jde = astro::MoonPhaseJDEs(-283)[0];
    // With the zone taken off as well, what remains between the two instants is Delta T alone,
    // 47.5 seconds.
    EXPECT_NEAR(jde - s.LunationPhaseJD[1] - 5.0 / 24, 47.5 / 86400, 1e-9);  // Delta T of 1977

    EngineState dst;
    // The offset is subtracted like the zone, so summer time is a negative value: -1/24 day makes
    // each local instant one hour later, .44229 becoming .48396.
    astro::MoonPhases(dst, Zone(5, -1.0 / 24), 2443202.5);
    EXPECT_NEAR(dst.LunationPhaseJD[1], 2443192.48396, 6e-6);
    for (size_t i = 1; i <= 4; ++i) {
        EXPECT_NEAR(dst.LunationPhaseJD[i] - s.LunationPhaseJD[i], 1.0 / 24, 1e-9);
    }
}

TEST(MoonPhases, CallsInOneLunationLeaveTheSameValues) {
    EngineState a, b;
    astro::MoonPhases(a, Zone(-10), 2451545.0);
    // 25 days after J2000 the product is 0.847, so both dates fall in lunation 0 and the results
    // must agree to the last bit.
    astro::MoonPhases(b, Zone(-10), 2451570.0);
    EXPECT_EQ(a.LunationPhaseJD, b.LunationPhaseJD);
    EXPECT_LT(a.LunationPhaseJD[1], a.LunationPhaseJD[2]);
    EXPECT_LT(a.LunationPhaseJD[2], a.LunationPhaseJD[3]);
    EXPECT_LT(a.LunationPhaseJD[3], a.LunationPhaseJD[4]);
}

TEST(MoonPhases, MeanPhaseTermRows) {
    // Lunation 0 at T = 0: the constant terms; k = 1236.85 (one century).
    EXPECT_DOUBLE_EQ(astro::MeanPhaseTerm(0, 0, 0), 2451550.09765);
    EXPECT_DOUBLE_EQ(astro::MeanPhaseTerm(4, 0, 0), 124.7746);
    // At T = 1 every power of T is 1, so the coefficients of the higher powers simply add up.
    EXPECT_NEAR(astro::MeanPhaseTerm(0, 1236.85, 1),
                2451550.09765 + 29.530588853 * 1236.85 + 0.0001337 - 0.00000015 + 0.00000000073,
                1e-8);
    // Here T = -2, so T squared is 4 and the odd power changes sign. The nested form stands for
    // 0.0107438 T^2 + 0.00001239 T^3 - 0.000000058 T^4; an error in the sign of any power shows
    // up.
    EXPECT_NEAR(astro::MeanPhaseTerm(2, 10, -2),
                201.5643 + 3858.1693528 + 4 * (0.0107438 - 2 * (0.00001239 + 2 * 0.000000058)),
                1e-9);
}

// The published series in the reference file, in dynamical time.
struct PhaseKind {
    // Selects the rows of the reference file and also ends the test's name, where GoogleTest
    // accepts only letters, digits and underscores.
    const char* event;
    int q;
};
// GoogleTest finds this overload through the argument's type and prints the event's name in place
// of the struct's raw bytes.
void PrintTo(const PhaseKind& kind, std::ostream* os) {
    *os << kind.event;
}

class PhaseSeries : public testing::TestWithParam<PhaseKind> {};

TEST_P(PhaseSeries, DynamicalInstantsMatchThePublishedSeries) {
    const PhaseKind kind = GetParam();
    const auto rows = testsupport::ReferenceEvents("published-series", kind.event);
    // Without this an empty or cut-short reference series would let the loop pass with little or
    // nothing compared.
    ASSERT_GT(rows.size(), 40u);
    double worst = 0;
    for (const auto& row : rows) {
        // Recovers the lunation from the published instant: mean lunations since the mean new Moon
        // of k = 0, less a quarter for each step of q. For the first quarter at 2443200.61869 this
        // is -282.740 - 0.25 = -282.990, which rounds to -283. Rounding absorbs the distance
        // between true and mean phase.
        const double k = std::round((row.JdTT - 2451550.09765) / 29.530588853 - kind.q / 4.0);
        const double diff =
            (astro::MoonPhaseJDEs(k)[static_cast<size_t>(kind.q)] - row.JdTT) / kMinute;
        EXPECT_LT(std::fabs(diff), 0.5) << kind.event << " at JD " << row.JdTT;
        // Kept by absolute value for the report only; the limit of half a minute is tested row by
        // row above.
        worst = std::max(worst, std::fabs(diff));
    }
    RecordProperty("max_diff_minutes", std::to_string(worst));
    std::printf("%s: largest difference from the published series %.3f min\n", kind.event, worst);
}

INSTANTIATE_TEST_SUITE_P(Phases, PhaseSeries,
                         testing::Values(PhaseKind{"new_moon", 0}, PhaseKind{"first_quarter", 1},
                                         PhaseKind{"full_moon", 2}, PhaseKind{"last_quarter", 3}),
                         [](const auto& info) { return std::string(info.param.event); });

}  // namespace
