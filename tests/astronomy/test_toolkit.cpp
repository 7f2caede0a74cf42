// The numeric and angle toolkit: range reduction, polynomials, interpolation
// and the inverse trigonometric functions, with the engine's short constants.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "astronomy/toolkit.h"

namespace {

using astro::HalfPi;
using astro::Pi;
using astro::TwoPi;

TEST(Toolkit, ConstantsHaveTheEnginesDigits) {
    EXPECT_EQ(Pi, 3.14159265358979);
    EXPECT_EQ(TwoPi, 6.28318530717958);
    EXPECT_EQ(HalfPi, 1.570796326794895);
    EXPECT_EQ(astro::DegToRad, 0.017453292519943278);
    EXPECT_EQ(astro::RadToDeg, 57.29577951308238);
    EXPECT_NE(Pi, std::numbers::pi);  // deliberately short of full precision
}

TEST(Toolkit, IntIsTheFloorAndFixTruncates) {
    EXPECT_EQ(astro::Int(2.7), 2);
    EXPECT_EQ(astro::Int(-2.3), -3);
    EXPECT_EQ(astro::Int(-3), -3);
    EXPECT_EQ(astro::Fix(-2.3), -2);
    EXPECT_EQ(astro::Sgn(-0.1), -1);
    EXPECT_EQ(astro::Sgn(0.0), 0);
    EXPECT_EQ(astro::Sgn(5.0), 1);
    EXPECT_EQ(astro::RoundHalfEven(2.5), 2);
    EXPECT_EQ(astro::RoundHalfEven(3.5), 4);
}

TEST(Toolkit, Modulo) {
    struct Case {
        const char* name;
        double value, period, want;
    };
    const Case kCases[] = {
        {"25 h", 25, 24, 1},
        {"-1 h", -1, 24, 23},
        {"one period", 24, 24, 0},
        {"minus one period", -24, 24, 0},
        {"minus two periods", -48, 24, 0},
        {"zero", 0, 24, 0},
        {"-0.5 h", -0.5, 24, 23.5},
        {"-370 degrees", -370, 360, 350},
        // Exact negative multiples of the engine's full turn.
        {"-2 Pi", -2 * Pi, TwoPi, 0},
        {"-4 Pi", -4 * Pi, TwoPi, 0},
        {"-8 Pi", -8 * Pi, TwoPi, 0},
        {"-10 days", -240, 24, 0},
        {"-5 turns", -1800, 360, 0},
        {"large positive multiple", 1024 * TwoPi, TwoPi, 0},
        {"-Pi by Pi", -Pi, Pi, 0},
        // A negative value so small that value + period rounds to the period.
        {"-1e-20 h", -1e-20, 24, 0},
        {"-1e-17 rad", -1e-17, TwoPi, 0},
        {"smallest negative", -std::numeric_limits<double>::denorm_min(), 360, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const double got = astro::Modulo(c.value, c.period);
        EXPECT_EQ(got, c.want);
        EXPECT_FALSE(std::signbit(got));  // a zero is never -0
    }
}

// Around every multiple of the engine's periods the quotient value / period
// rounds across a whole number; the result must still lie in [0, period).
TEST(Toolkit, ModuloStaysInsideThePeriodAroundMultiples) {
    const double kPeriods[] = {24, 360, Pi, TwoPi};
    double worst = 0;  // largest distance of a result outside [0, P), if any
    int outside = 0;
    for (double p : kPeriods) {
        for (int k = -2000; k <= 2000; ++k) {
            const double multiple = k * p;
            double v = multiple;
            for (int step = 0; step < 4; ++step)
                v = std::nextafter(v, -1e300);
            for (int step = 0; step < 9; ++step, v = std::nextafter(v, 1e300)) {
                const double r = astro::Modulo(v, p);
                if (!(r >= 0 && r < p)) {
                    ++outside;
                    worst = std::fmax(worst, r < 0 ? -r : r - p);
                }
            }
        }
    }
    RecordProperty("outside", outside);
    EXPECT_EQ(outside, 0) << "largest excess " << worst;
}

TEST(Toolkit, WrapPi) {
    struct Case {
        const char* name;
        double angle, want;
    };
    const Case kCases[] = {
        {"Pi kept", 3.14159265358979, 3.14159265358979},
        {"3.2", 3.2, 3.2 - 6.28318530717958},
        {"-3.2", -3.2, -3.2 + 6.28318530717958},
        {"7", 7, 7 - 6.28318530717958},
        {"0", 0, 0},
        {"-Pi kept in range as Pi", -3.14159265358979, 3.14159265358979},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(astro::WrapPi(c.angle), c.want);
    }
}

TEST(Toolkit, Polynomials) {
    const double c3[] = {1, 2, 3, 4};
    EXPECT_EQ(astro::Polynomial3(c3, 2), 49);
    const double c4[] = {1, 1, 1, 1, 1};
    EXPECT_EQ(astro::Polynomial4(c4, -1), 1);
    const double c4b[] = {2, -1, 0.5, 0.25, 3};
    EXPECT_EQ(astro::Polynomial4(c4b, 2), 2 - 2 + 2 + 2 + 48);
    // Elements beyond the degree are ignored.
    const double c5[] = {1, 2, 3, 4, 100, 1000};
    EXPECT_EQ(astro::Polynomial3(c5, 2), 49);
}

TEST(Toolkit, Interpolate3) {
    struct Case {
        double n, want;
    };
    const Case kCases[] = {{0, 2}, {1, 4}, {-1, 1}, {0.5, 2.875}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(astro::Interpolate3(1, 2, 4, c.n), c.want);
    }
}

TEST(Toolkit, ArcSinAndArcCos) {
    EXPECT_EQ(astro::ArcSin(1), 1.570796326794895);
    EXPECT_NE(astro::ArcSin(1), std::asin(1.0));
    EXPECT_EQ(astro::ArcSin(-1), -1.570796326794895);
    EXPECT_EQ(astro::ArcSin(0.5), std::atan(0.5 / std::sqrt(0.75)));
    EXPECT_EQ(astro::ArcSin(0), 0);
    EXPECT_EQ(astro::ArcCos(1), 0);
    EXPECT_EQ(astro::ArcCos(-1), 3.14159265358979);
    EXPECT_EQ(astro::ArcCos(0), 1.570796326794895);
    EXPECT_NEAR(astro::ArcCos(0.5), std::numbers::pi / 3, 1e-14);
}

// A sine or cosine formed from computed angles may stray past +-1 by a unit
// in the last place; the result is the end of the range, not NaN.
TEST(Toolkit, ArcSinAndArcCosClampStrayArguments) {
    const double above = std::nextafter(1.0, 2.0);
    const double below = std::nextafter(-1.0, -2.0);
    EXPECT_EQ(astro::ArcSin(above), HalfPi);
    EXPECT_EQ(astro::ArcSin(below), -HalfPi);
    EXPECT_EQ(astro::ArcSin(1 + 1e-12), HalfPi);
    EXPECT_EQ(astro::ArcCos(above), 0);
    EXPECT_EQ(astro::ArcCos(below), Pi);
    EXPECT_EQ(astro::ArcCos(-1 - 1e-12), Pi);
}

TEST(Toolkit, Atan2TakesTheAbscissaFirst) {
    const double pi = 4 * std::atan(1.0);
    struct Case {
        const char* name;
        double x, y, want;
    };
    const Case kCases[] = {
        {"first quadrant", 1, 1, pi / 4},
        {"second quadrant", -1, 1, 3 * pi / 4},
        {"third quadrant", -1, -1, -3 * pi / 4},
        {"negative x axis", -1, 0, pi},
        {"positive x axis", 1, 0, 0},
        {"tiny positive x", 0.00004, 1, pi / 2},
        {"tiny negative x: sign ignored", -0.00004, 1, pi / 2},
        {"tiny x, tiny y", 0.00004, 0.00001, pi / 2},
        {"origin", 0, 0, 0},
        {"tiny x, negative y", 0.00001, -3, -pi / 2},
        {"x at the limit", 0.00005, 1, std::atan(20000.0)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(astro::Atan2(c.x, c.y), c.want);
    }
}

}  // namespace

// The fused reduction gives bit for bit the value of fmod's exact remainder,
// moved into [0, period) as the engine does, for values of every size the
// series produce and around every multiple.
TEST(Toolkit, ModuloEqualsTheExactRemainder) {
    const auto exact = [](double v, double p) {
        double r = std::fmod(v, p);
        if (r < 0) {
            r += p;
            if (r >= p) r = 0;
        }
        return r == 0 ? 0.0 : r;
    };
    uint64_t seed = 0x9E3779B97F4A7C15u;
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return static_cast<double>(seed >> 11) / 0x1p53;  // [0, 1)
    };
    int differ = 0;
    for (double p : {24.0, 360.0, Pi, TwoPi}) {
        for (int i = 0; i < 200000; ++i) {
            // Magnitudes from 1e-20 to 1e18, either sign.
            const double v = (next() < 0.5 ? -1 : 1) * std::pow(10.0, -20 + 38 * next());
            differ += astro::Modulo(v, p) != exact(v, p);
            const double near =
                std::nextafter(std::round(v / p) * p, next() < 0.5 ? -1e300 : 1e300);
            differ += astro::Modulo(near, p) != exact(near, p);
        }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_TRUE(std::isnan(astro::Modulo(std::nan(""), 24)));
    EXPECT_TRUE(std::isnan(astro::Modulo(INFINITY, 24)));
}
