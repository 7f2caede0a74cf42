/*
 * Checks the mean obliquity at J2000, in radians, almost to rounding.
 */
#include <gtest/gtest.h>

#include "astronomy/nutation.h"

TEST(Smoke, MeanObliquityAtJ2000) {
    EXPECT_NEAR(astro::MeanObliquity(2451545.0), 0.4090928042223286, 1e-15);
}
