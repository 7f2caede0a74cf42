// Nutation in longitude and obliquity (IAU 1980, 63 terms) and the mean
// obliquity of the ecliptic (Laskar).
#include <gtest/gtest.h>

#include <string>

#include "astronomy/engine_state.h"
#include "astronomy/nutation.h"
#include "astronomy/toolkit.h"
#include "support/csv.h"

namespace {

using astro::DegToRad;
using testsupport::CsvNumber;

// One arcsecond in radians, about 4.848e-6. Dividing a radian result by it gives arcseconds;
// multiplying an arcsecond tolerance by it gives radians.
constexpr double kArcsec = DegToRad / 3600;

// Sexagesimal to decimal degrees. The three parts are added with their own signs, so a negative
// angle needs the minus on each of them. Dms(23, 26, 27.407) is 23 + 0.4333333 + 0.0076131 =
// 23.4409464.
double Dms(double deg, double min, double sec) {
    return deg + min / 60 + sec / 3600;
}

TEST(Nutation, ObliquityCoefficientsAsPublished) {
    // Arcseconds, the constant first, then the factors of rising powers of U. The comparison is
    // exact, so a table rescaled or converted to radians fails.
    const double kPrinted[11] = {84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67,
                                 -39.05,    7.12,     27.87, 5.79,    2.45};
    // The size must match before the loop, which indexes both tables by the same i.
    ASSERT_EQ(astro::ObliquityCoef.size(), std::size(kPrinted));
    for (size_t i = 0; i < std::size(kPrinted); ++i) {
        EXPECT_EQ(astro::ObliquityCoef[i], kPrinted[i]) << "U^" << i;
    }
}

// The compiled series is the coefficient file, row for row and value for value.
TEST(Nutation, SeriesEqualsTheCoefficientFile) {
    const auto rows = testsupport::ReadCsv("engine/nutation_terms.csv");
    // An assertion, not an expectation: the loop reads kNutationTerms at every row index, so a
    // longer file must end the test here.
    ASSERT_EQ(rows.size(), astro::kNutationTerms.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const auto& r = rows[i];
        const astro::NutationTerm& k = astro::kNutationTerms[i];
        // The file's columns are looked up by name. Equality is exact for the integer multipliers
        // and for the amplitudes alike.
        EXPECT_EQ(k.d, CsvNumber(r, "D"));
        EXPECT_EQ(k.m, CsvNumber(r, "M"));
        EXPECT_EQ(k.mp, CsvNumber(r, "Mprime"));
        EXPECT_EQ(k.f, CsvNumber(r, "F"));
        EXPECT_EQ(k.om, CsvNumber(r, "Omega"));
        EXPECT_EQ(k.s, CsvNumber(r, "S_arcsec"));
        EXPECT_EQ(k.st, CsvNumber(r, "Sprime_arcsec"));
        EXPECT_EQ(k.c, CsvNumber(r, "C_arcsec"));
        EXPECT_EQ(k.ct, CsvNumber(r, "Cprime_arcsec"));
    }
}

TEST(Nutation, SeriesBeginsWithThePrintedRows) {
    struct Row {
        int d, m, mp, f, om;
        double s, st, c, ct;
    };
    // Written out here and not read from the coefficient file, so a mistake shared by the file and
    // the compiled series still shows in these five rows.
    const Row kPrinted[] = {
        {0, 0, 0, 0, 1, -17.1996, -0.01742, 9.2025, 0.00089},
        {-2, 0, 0, 2, 2, -1.3187, -0.00016, 0.5736, -0.00031},
        {0, 0, 0, 2, 2, -0.2274, -0.00002, 0.0977, -0.00005},
        {0, 0, 0, 0, 2, 0.2062, 0.00002, -0.0895, 0.00005},
        {0, 1, 0, 0, 0, 0.1426, -0.00034, 0.0054, -0.00001},
    };
    for (size_t i = 0; i < std::size(kPrinted); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const Row& p = kPrinted[i];
        const astro::NutationTerm& k = astro::kNutationTerms[i];
        EXPECT_EQ(k.d, p.d);
        EXPECT_EQ(k.m, p.m);
        EXPECT_EQ(k.mp, p.mp);
        EXPECT_EQ(k.f, p.f);
        EXPECT_EQ(k.om, p.om);
        EXPECT_EQ(k.s, p.s);
        EXPECT_EQ(k.st, p.st);
        EXPECT_EQ(k.c, p.c);
        EXPECT_EQ(k.ct, p.ct);
    }
}

// 63 sine terms and 38 cosine terms, the published 101; no cosine rate
// without a cosine amplitude.
TEST(Nutation, SeriesHas38CosineRows) {
    // A row counts as a cosine term by its constant amplitude c alone. That is only sound if ct is
    // zero wherever c is, which the else branch checks.
    int cosineRows = 0;
    for (const astro::NutationTerm& k : astro::kNutationTerms) {
        if (k.c != 0) {
            ++cosineRows;
        } else {
            EXPECT_EQ(k.ct, 0);
        }
    }
    EXPECT_EQ(astro::kNutationTerms.size(), 63u);
    EXPECT_EQ(cosineRows, 38);
}

TEST(Nutation, MeanObliquityAtJ2000) {
    // At J2000 the time argument is zero, so all powers of U vanish and only the constant
    // 84381.448" remains.
    EXPECT_NEAR(astro::MeanObliquity(2451545.0) / kArcsec, 84381.448, 1e-9);
    // The same angle in radians. Doubles near 0.409 lie 5.6e-17 apart, so the tolerance lets the
    // result be off by one step, not two.
    EXPECT_NEAR(astro::MeanObliquity(2451545.0), 0.4090928042223286, 1e-16);
}

// Delta psi, delta epsilon and the mean obliquity. 1987 April 10, 0 h TD is
// Meeus's worked example (Astronomical Algorithms, example 22.a).
TEST(Nutation, PublishedValues) {
    struct Case {
        const char* name;
        double jd;
        // The tolerance below is 0.0005", half a unit of the last digit given.
        double dpsiArcsec, depsArcsec;  // to 0.001"
        double meanObl;                 // degrees, to 0.001"
        // The same obliquity as meanObl but held tighter: 5e-11 rad against 0.0005", which is
        // 2.4e-9 rad.
        double meanOblRad;              // to 1e-10 rad
    };
    const Case kCases[] = {
        {"1987-04-10 0h TD", 2446895.5, -3.788, 9.443, Dms(23, 26, 27.407), 0.4091216926},
        {"1900-01-01 0h", 2415020.5, 17.426, -2.293, Dms(23, 27, 8.255), 0.4093197286},
        {"2500-01-01 0h", 2634166.5, -1.194, -9.892, Dms(23, 22, 27.652), 0.4079593273},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        astro::Nutation(s, c.jd);
        const double meanObl = astro::MeanObliquity(c.jd);
        EXPECT_NEAR(s.NutLon / kArcsec, c.dpsiArcsec, 0.0005);
        EXPECT_NEAR(s.NutObl / kArcsec, c.depsArcsec, 0.0005);
        EXPECT_NEAR(meanObl, c.meanObl * DegToRad, 0.0005 * kArcsec);
        EXPECT_NEAR(meanObl, c.meanOblRad, 5e-11);
    }
}

// The 1987 example again in radians: 5e-11 rad is about 0.00001", some fifty times finer than the
// arcsecond check above.
TEST(Nutation, RadiansOf1987) {
    astro::EngineState s;
    astro::Nutation(s, 2446895.5);
    EXPECT_NEAR(s.NutLon, -1.83644e-5, 5e-11);
    EXPECT_NEAR(s.NutObl, 4.57786e-5, 5e-11);
}

TEST(Nutation, SameInstantGivesTheSameValuesWhateverCameBetween) {
    astro::EngineState s;
    astro::Nutation(s, 2446895.5);
    const double lon = s.NutLon, obl = s.NutObl;
    astro::Nutation(s, 2634166.5);
    // Shows that the call for the other date did replace the stored values, without which the
    // comparison below would prove nothing.
    EXPECT_NE(s.NutLon, lon);
    // Overwrites both results with a value no nutation reaches, so the next call passes only if it
    // writes them again, even for a date it has already handled.
    s.NutLon = s.NutObl = 1;
    astro::Nutation(s, 2446895.5);
    EXPECT_EQ(s.NutLon, lon);
    EXPECT_EQ(s.NutObl, obl);
}

}  // namespace
