#pragma once
// Delta T = dynamical time - universal time, seconds.

#include <array>
#include <cstdint>

namespace astro {

// Delta T in tenths of a second for the even years 1620 (entry 0) to 2000
// (entry 190).
extern const std::array<int16_t, 191> DeltaTTable;

// Delta T in seconds for a Julian Day on any of the engine's scales: the
// table up to the year 2000 (one value per year, odd years the mean of their
// neighbours), then 67 + 123.5 T + 32.5 T^2. Years before 1620 take 1620's.
double DeltaT(double jd);

}  // namespace astro
