// The Sun's apparent position: the Earth's periodic terms against the data
// file and the published rows, and the published check values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "astronomy/engine_state.h"
#include "astronomy/nutation.h"
#include "astronomy/sun.h"
#include "astronomy/toolkit.h"
#include "support/csv.h"

namespace {

using astro::DegToRad;
using astro::TwoPi;

namespace sunOut = astro::SunApparentPositionResult;

constexpr double kArcsec = DegToRad / 3600;

// Half a unit of the last digit of a printed decimal number.
double HalfLastDigit(const std::string& text) {
    const auto dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// The compiled table is the data file, row by row and digit for digit.
TEST(VsopTerms, EqualTheDataFileRowByRow) {
    const auto rows = testsupport::ReadCsv("engine/vsop87d_earth.csv");
    ASSERT_EQ(rows.size(), astro::VsopTerms.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const astro::VsopTerm& t = astro::VsopTerms[i];
        EXPECT_EQ(std::string(1, t.series), rows[i].at("series"));
        EXPECT_EQ(t.power, std::stoi(rows[i].at("power")));
        EXPECT_EQ(t.a, testsupport::CsvNumber(rows[i], "A"));
        EXPECT_EQ(t.b, testsupport::CsvNumber(rows[i], "B"));
        EXPECT_EQ(t.c, testsupport::CsvNumber(rows[i], "C"));
    }
}

// The published rows that tell the selection, the order and the precision
// apart, to the digits printed.
TEST(VsopTerms, MatchThePublishedTellingRows) {
    struct Row {
        int row;
        char series;
        int power;
        const char *a, *b, *c;
    };
    const Row rows[] = {
        {1, 'L', 0, "1.75347045673", "0", "0"},
        {2, 'L', 0, "0.03341656456", "4.66925680417", "6283.0758499914"},
        {3, 'L', 0, "0.00034894275", "4.62610241759", "12566.1516999828"},
        {65, 'L', 1, "6283.31966747491", "0", "0"},
        {66, 'L', 1, "0.00206058863", "2.67823455584", "6283.0758499914"},
        {99, 'L', 2, "0.0005291887", "0", "0"},
        {119, 'L', 3, "0.00000289226", "5.84384198723", "6283.0758499914"},
        {120, 'L', 3, "0.00000034955", "0", "0"},
        {126, 'L', 4, "0.00000114084", "3.14159265359", "0"},
        {129, 'L', 5, "0.00000000878", "3.14159265359", "0"},
        {130, 'B', 0, "0.0000027962", "3.19870156017", "84334.6615813083"},
        {137, 'R', 0, "1.00013988799", "0", "0"},
        {138, 'R', 0, "0.01670699626", "3.09846350771", "6283.0758499914"},
        {177, 'R', 1, "0.00103018608", "1.10748969588", "6283.0758499914"},
        {195, 'R', 4, "0.00000003858", "2.56384387339", "6283.0758499914"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("row " + std::to_string(r.row));
        const astro::VsopTerm& t = astro::VsopTerms[r.row - 1];
        EXPECT_EQ(t.series, r.series);
        EXPECT_EQ(t.power, r.power);
        EXPECT_NEAR(t.a, std::atof(r.a), HalfLastDigit(r.a));
        EXPECT_NEAR(t.b, std::atof(r.b), HalfLastDigit(r.b));
        EXPECT_NEAR(t.c, std::atof(r.c), HalfLastDigit(r.c));
    }
}

TEST(VsopTerms, CountsAndStartsOfEverySeries) {
    using Table = std::array<std::array<int16_t, 6>, 3>;
    const Table counts = {{{64, 34, 20, 7, 3, 1}, {5, 2, 0, 0, 0, 0}, {40, 10, 6, 2, 1, 0}}};
    const Table starts = {{{1, 65, 99, 119, 126, 129},
                           {130, 135, 137, 137, 137, 137},
                           {137, 177, 187, 193, 195, 196}}};
    EXPECT_EQ(astro::VsopCounts, counts);
    EXPECT_EQ(astro::VsopStarts, starts);

    // The data file's own series and powers give the same counts.
    Table fromFile{};
    for (const auto& row : testsupport::ReadCsv("engine/vsop87d_earth.csv")) {
        const int series = std::string("LBR").find(row.at("series"));
        ++fromFile[series][std::stoi(row.at("power"))];
    }
    EXPECT_EQ(fromFile, counts);
}

// At tau = 0 only the power-0 series count, each term as A cos B.
TEST(SunApparentPosition, AtJ2000) {
    const astro::EarthHeliocentric e = astro::EarthPosition(0);
    EXPECT_NEAR(e.L, 1.7519227026, 5e-11);
    EXPECT_NEAR(e.B, -0.0000033030, 5e-11);
    EXPECT_NEAR(e.R, 0.9833275743, 5e-11);
    const double theta = astro::Modulo(e.L + astro::Pi, TwoPi);
    EXPECT_NEAR(theta, 4.8935153561, 5e-11);
    EXPECT_NEAR(theta / DegToRad, 280.377777, 5e-7);
    EXPECT_NEAR(-e.B / kArcsec, 0.6813, 5e-5);

    astro::EngineState s;
    astro::SunApparentPosition(s, 2451545.0);
    EXPECT_NEAR(s.AstroResult[sunOut::kLatitude] / kArcsec, 0.7269, 5e-5);
    EXPECT_NEAR((s.AstroResult[sunOut::kLatitude] + e.B) / kArcsec, 0.0456, 5e-5);  // the FK5 term
    EXPECT_EQ(s.AstroResult[sunOut::kDistance], e.R);
}

// 1992 October 13.0 TD, the worked example of the higher-accuracy method.
TEST(SunApparentPosition, On1992October13) {
    const double jde = 2448908.5;
    const astro::EarthHeliocentric e = astro::EarthPosition((jde - 2451545.0) / 365250);
    EXPECT_NEAR(e.L, -43.6348479576, 5e-11);
    EXPECT_NEAR(e.B, -0.0000031223, 5e-11);
    EXPECT_NEAR(e.R, 0.9976077458, 5e-11);
    EXPECT_NEAR(astro::Modulo(e.L + astro::Pi, TwoPi) / DegToRad, 199.907372, 5e-7);

    astro::EngineState s;
    astro::SunApparentPosition(s, jde);
    EXPECT_NEAR((s.AstroResult[sunOut::kLatitude] + e.B) / kArcsec, -0.0235, 5e-5);  // the FK5 term
    EXPECT_NEAR(s.AstroResult[sunOut::kLatitude] / kArcsec, 0.6205, 5e-5);
    // The aberration, arcseconds.
    EXPECT_NEAR(20.4898 / s.AstroResult[sunOut::kDistance], 20.5389, 5e-5);
    EXPECT_NEAR(s.NutLon / kArcsec, 15.908, 5e-4);
    // The published radians go with a nutation of exactly +15.908"; the
    // engine's 63-term series gives 15.90768", 1.6e-9 rad less.
    EXPECT_NEAR(s.AstroResult[sunOut::kLongitude], 3.4890189570, 2e-9);
    EXPECT_NEAR(s.AstroResult[sunOut::kLongitude] / DegToRad, 199.906061, 5e-7);
    EXPECT_EQ(s.SunLon, s.AstroResult[sunOut::kLongitude]);
    EXPECT_EQ(s.SunLat, s.AstroResult[sunOut::kLatitude]);
    EXPECT_EQ(s.SunDist, s.AstroResult[sunOut::kDistance]);
    EXPECT_EQ(s.EquRA, s.AstroResult[sunOut::kRightAscension]);
    EXPECT_EQ(s.EquDec, s.AstroResult[sunOut::kDeclination]);
    EXPECT_NEAR(s.TrueObliquity, astro::MeanObliquity(jde) + s.NutObl, 1e-16);
}

// The value for a caller outside the engine, on 1992 October 13.0 TD: the
// worked example's apparent longitude, the routine's place to the last bit,
// the blocks left as they were.
TEST(SunApparentPlace, On1992October13) {
    const double jde = 2448908.5;
    astro::EngineState s;
    s.AstroInput.fill(99);
    s.AstroResult.fill(99);
    const astro::SunPlace p = astro::SunApparentPlace(s, jde);
    EXPECT_NEAR(p.lambda, 3.4890189570, 2e-9);
    for (const double slot : s.AstroInput)
        EXPECT_EQ(slot, 99);
    for (const double slot : s.AstroResult)
        EXPECT_EQ(slot, 99);

    astro::EngineState block;
    astro::SunApparentPosition(block, jde);
    EXPECT_EQ(p.lambda, block.AstroResult[sunOut::kLongitude]);
    EXPECT_EQ(p.beta, block.AstroResult[sunOut::kLatitude]);
    EXPECT_EQ(p.distanceAu, block.AstroResult[sunOut::kDistance]);
    EXPECT_EQ(p.alpha, block.AstroResult[sunOut::kRightAscension]);
    EXPECT_EQ(p.delta, block.AstroResult[sunOut::kDeclination]);
    EXPECT_EQ(s.SunLon, block.SunLon);
    EXPECT_EQ(s.TrueObliquity, block.TrueObliquity);
}

// Across the March equinox the corrected longitude passes 0; it is reduced
// into [0, 2 Pi), values a little below 0 becoming a little below 2 Pi.
TEST(SunApparentPosition, LongitudeStaysInOneTurnAcrossTheEquinox) {
    astro::EngineState s;
    int justBelowTwoPi = 0, justAboveZero = 0;
    for (double jde = 2451623.75; jde < 2451623.85; jde += 0.0001) {
        astro::SunApparentPosition(s, jde);
        const double lambda = s.AstroResult[sunOut::kLongitude];
        ASSERT_GE(lambda, 0) << jde;
        ASSERT_LT(lambda, TwoPi) << jde;
        justBelowTwoPi += lambda > TwoPi - 1e-3;
        justAboveZero += lambda < 1e-3;
        // The right ascension follows the longitude across 0 h.
        EXPECT_EQ(s.AstroResult[sunOut::kRightAscension] > astro::Pi, lambda > astro::Pi) << jde;
    }
    EXPECT_GT(justBelowTwoPi, 0);
    EXPECT_GT(justAboveZero, 0);
}

// The places of three consecutive days computed together equal three single
// calls up to rounding (the sum of the longitude series, about 3000 radians
// away from J2000, carries 5e-13 rad of it), and leave the state as the
// call for the day after does.
TEST(SunApparentPosition, ThreeDaysTogetherEqualThreeCalls) {
    for (double jde : {2415020.5, 2448908.5, 2451545.0, 2460847.5, 2634166.5}) {
        SCOPED_TRACE(jde);
        astro::EngineState together, single;
        std::array<double, 3> ra, dec;
        astro::SunApparentPositionsOfDays(together, jde, ra, dec);
        for (int i = 0; i < 3; ++i) {
            astro::SunApparentPosition(single, jde + i - 1);
            EXPECT_NEAR(ra[i], single.AstroResult[sunOut::kRightAscension], 1e-12);
            EXPECT_NEAR(dec[i], single.AstroResult[sunOut::kDeclination], 1e-12);
        }
        for (int slot = sunOut::kLongitude; slot <= sunOut::kDeclination; ++slot) {
            EXPECT_NEAR(together.AstroResult[slot], single.AstroResult[slot], 1e-12);
        }
        EXPECT_EQ(together.NutLon, single.NutLon);
        EXPECT_EQ(together.NutObl, single.NutObl);
        EXPECT_EQ(together.TrueObliquity, single.TrueObliquity);
    }
}

// The nutation forms each term's sine and cosine from the multiples -3..3 of
// the five fundamental arguments; every multiplier of the series lies there.
TEST(NutationTerms, MultipliersWithinThreeTurns) {
    for (const astro::NutationTerm& k : astro::kNutationTerms) {
        for (int m : {k.d, k.m, k.mp, k.f, k.om}) {
            EXPECT_LE(m, 3);
            EXPECT_GE(m, -3);
        }
    }
}

// The argument, the other result slots and the Moon's Sun are left alone.
TEST(SunApparentPosition, TouchesOnlyItsOwnResults) {
    astro::EngineState s;
    for (int i = sunOut::kDeclination + 1; i <= 20; ++i)
        s.AstroResult[i] = 100 + i;
    s.SunRA = 1.25;
    s.SunDec = -0.5;
    s.AstroJD = 2460000.5;
    astro::SunApparentPosition(s, s.AstroJD);
    EXPECT_EQ(s.AstroJD, 2460000.5);
    for (int i = sunOut::kDeclination + 1; i <= 20; ++i)
        EXPECT_EQ(s.AstroResult[i], 100 + i);
    EXPECT_EQ(s.SunRA, 1.25);
    EXPECT_EQ(s.SunDec, -0.5);
}

}  // namespace
