/*
 * Computes a year's four equinox and solstice instants in dynamical time and stores them in the
 * engine's result slots. SeasonOfYear gets a mean instant from one row's polynomial, then shifts
 * it by a scaled sum of cosines; EquinoxesSolstices runs it for the four rows. Rows and slots are
 * matched by position alone, so both lists must keep the same order.
 */
#include "astronomy/seasons.h"

#include <cmath>

#include "astronomy/toolkit.h"

namespace astro {

const std::array<std::array<double, 5>, 4> SeasonMeanCoef = {{
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},  // March equinox
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},   // June solstice
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},   // September equinox
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},  // December solstice
}};

const std::array<SeasonTerm, 24> SeasonTerms = {{
    {485, 324.96, 1934.136},   // 1
    {203, 337.23, 32964.467},  // 2
    {199, 342.08, 20.186},     // 3
    {182, 27.85, 445267.112},  // 4
    {156, 73.14, 45036.886},   // 5
    {136, 171.52, 22518.443},  // 6
    {77, 222.54, 65928.934},   // 7
    {74, 296.72, 3034.906},    // 8
    {70, 243.58, 9037.513},    // 9
    {58, 119.81, 33718.147},   // 10
    {52, 297.17, 150.678},     // 11
    {50, 21.02, 2281.226},     // 12
    {45, 247.54, 29929.562},   // 13
    {44, 325.15, 31555.956},   // 14
    {29, 60.93, 4443.417},     // 15
    {18, 155.12, 67555.328},   // 16
    {17, 288.79, 4562.452},    // 17
    {16, 198.04, 62894.029},   // 18
    {14, 199.76, 31436.921},   // 19
    {12, 95.39, 14577.848},    // 20
    {12, 287.11, 31931.756},   // 21
    {12, 320.81, 34777.259},   // 22
    {9, 227.73, 1222.114},     // 23
    {8, 15.45, 16859.074},     // 24
}};

SeasonInstant SeasonOfYear(double year, int row) {
    const double y = (year - 2000) / 1000;
    SeasonInstant r;
    r.MeanJDE = Polynomial4(SeasonMeanCoef[static_cast<size_t>(row)], y);
    // Counted from the mean instant, not the year's start: row 0 of 2000 gives 78.80984 / 36525,
    // about 0.00216.
    r.T = (r.MeanJDE - 2451545) / 36525;
    const double w = (35999.373 * r.T - 2.47) * DegToRad;
    r.DeltaLambda = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    for (const SeasonTerm& term : SeasonTerms)
        r.Sum += term.A * std::cos((term.B + term.C * r.T) * DegToRad);
    // DeltaLambda stays within 0.9673 to 1.0341, so it cannot be zero; with amplitudes totalling
    // 1978 the shift stays under 0.021 day, about half an hour.
    r.JDE = r.MeanJDE + 0.00001 * r.Sum / r.DeltaLambda;
    return r;
}

// No Delta T is taken off here, so a caller wanting universal time must subtract it.
void EquinoxesSolstices(EngineState& s, double year) {
    namespace out = EquinoxesSolsticesResult;
    // The slot of each row of SeasonMeanCoef.
    constexpr int kSlots[] = {out::kMarchEquinox, out::kJuneSolstice, out::kSeptemberEquinox,
                              out::kDecemberSolstice};
    for (int row = 0; row < 4; ++row)
        s.AstroResult[kSlots[row]] = SeasonOfYear(year, row).JDE;
}

}  // namespace astro
