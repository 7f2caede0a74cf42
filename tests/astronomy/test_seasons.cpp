// Equinoxes and solstices against the published worked values and the
// published series of the reference file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "astronomy/seasons.h"
#include "reference_events.h"

namespace {

// Length of one minute in days; dividing a difference of two Julian Days by it gives minutes.
constexpr double kMinute = 1.0 / 1440;

// Each tolerance is slightly more than half a unit of the last printed digit, such as 6e-6 for
// five decimals.
TEST(EquinoxesSolstices, StepsOfTheJuneSolsticeOf1962) {
    const astro::SeasonInstant e = astro::SeasonOfYear(1962, 1);
    EXPECT_NEAR(e.MeanJDE, 2437837.38589, 6e-6);
    EXPECT_NEAR(e.T, -0.375294, 6e-7);
    EXPECT_NEAR(e.DeltaLambda, 0.968064, 6e-7);
    EXPECT_NEAR(e.Sum, 635.357, 6e-4);
    EXPECT_NEAR(e.JDE, 2437837.39245, 6e-6);  // 21 June 1962, 21:25 TD
}

TEST(EquinoxesSolstices, FourInstantsIntoTheResultBlock) {
    struct Case {
        const char* name;
        double year;
        double jde[4];  // NaN where the worked values give none
    };
    const double n = std::nan("");
    const Case kCases[] = {
        {"2003", 2003, {2452719.54272, 2452812.29984, 2452905.95006, 2452995.79518}},
        {"1900", 1900, {2415099.56883, n, n, n}},
        {"2500", 2500, {2634245.01480, n, n, n}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        // The fill value is far from the Julian Days expected here, so a write outside the four
        // event slots shows in the checks below.
        s.AstroResult.fill(-7);
        astro::EquinoxesSolstices(s, c.year);
        namespace out = astro::EquinoxesSolsticesResult;
        // The order must follow the event numbers 0 to 3, because e indexes this array and c.jde
        // and is also the event passed to SeasonOfYear.
        const int slots[] = {out::kMarchEquinox, out::kJuneSolstice, out::kSeptemberEquinox,
                             out::kDecemberSolstice};
        for (size_t e = 0; e < 4; ++e) {
            if (!std::isnan(c.jde[e])) {
                EXPECT_NEAR(s.AstroResult[slots[e]], c.jde[e], 6e-6) << slots[e];
            }
            // Exact equality also covers the events whose worked value is NaN.
            EXPECT_EQ(s.AstroResult[slots[e]],
                      astro::SeasonOfYear(c.year, static_cast<int>(e)).JDE);
        }
        EXPECT_EQ(s.AstroResult[0], -7);
        for (size_t i = out::kDecemberSolstice + 1; i < s.AstroResult.size(); ++i) {
            EXPECT_EQ(s.AstroResult[i], -7);
        }
    }
    // Each event counts its centuries from its own mean instant.
    EXPECT_NE(astro::SeasonOfYear(2003, 0).T, astro::SeasonOfYear(2003, 3).T);
}

// The published series in the reference file, in dynamical time.
struct SeasonKind {
    const char* event;
    int row;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// SeasonKind.
void PrintTo(const SeasonKind& kind, std::ostream* os) {
    *os << kind.event;
}

class SeasonSeries : public testing::TestWithParam<SeasonKind> {};

TEST_P(SeasonSeries, DynamicalInstantsMatchThePublishedSeries) {
    const SeasonKind kind = GetParam();
    const auto rows = testsupport::ReferenceEvents("published-series", kind.event);
    // With no rows the loop below would pass without comparing anything.
    ASSERT_GE(rows.size(), 3u);
    double worst = 0;
    // For example, 2452812.3 gives 2000 + 1267.8 / 365.2425 = 2003.47, floored to 2003.
    for (const auto& row : rows) {
        // The calendar year of the instant (the seasons lie far from its ends).
        const double year = std::floor(2000 + (row.JdTT - 2451544.5) / 365.2425);
        // Signed minutes: 0.0003 day is 0.432 and passes the half-minute limit, 0.00035 day is
        // 0.504 and fails.
        const double diff = (astro::SeasonOfYear(year, kind.row).JDE - row.JdTT) / kMinute;
        EXPECT_LT(std::fabs(diff), 0.5) << kind.event << " of " << year;
        worst = std::max(worst, std::fabs(diff));
    }
    RecordProperty("max_diff_minutes", std::to_string(worst));
    std::printf("%s: largest difference from the published series %.3f min\n", kind.event, worst);
}

// The event string is both the lookup key and the test name suffix, so it must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Seasons, SeasonSeries,
                         testing::Values(SeasonKind{"march_equinox", 0},
                                         SeasonKind{"june_solstice", 1},
                                         SeasonKind{"september_equinox", 2},
                                         SeasonKind{"december_solstice", 3}),
                         [](const auto& info) { return std::string(info.param.event); });

}  // namespace
