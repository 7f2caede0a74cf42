/*
 * Checks the conversions between text and numbers by tables of input and expected result. The
 * cases pin down where the functions differ: FixedTwo and ReadHundredths round halves away from
 * zero, while ReadWholeNumber and DegreesText round them to even. The readers return an empty
 * optional for text they refuse, so a refusal stays distinct from a real 0 or false.
 */
#include <gtest/gtest.h>

#include "core/text_forms.h"

using core::FixedTwo;
using core::LeadingZero;

// kOmit drops the zero before the point, kKeep leaves it. The sign is decided after rounding:
// -0.005 becomes -.01, but -0.001 rounds to nothing and loses its minus.
TEST(TextForms, FixedTwoRoundsHalfAwayFromZeroOnTheDecimalDigits) {
    struct Case {
        double value;
        LeadingZero zero;
        const char* want;
    };
    const Case kCases[] = {
        {0.5, LeadingZero::kOmit, ".50"},
        {-80.2, LeadingZero::kOmit, "-80.20"},
        {80.2, LeadingZero::kOmit, "80.20"},
        {118.25, LeadingZero::kOmit, "118.25"},
        {0, LeadingZero::kOmit, ".00"},
        {-0.5, LeadingZero::kOmit, "-.50"},
        {1234.5, LeadingZero::kOmit, "1234.50"},
        // Halves as typed, whatever their binary value: 31.255 lies below
        // 31.255 in binary, 0.125 exactly on the half.
        {31.255, LeadingZero::kOmit, "31.26"},
        {0.125, LeadingZero::kOmit, ".13"},
        {-0.005, LeadingZero::kOmit, "-.01"},
        {2.675, LeadingZero::kKeep, "2.68"},
        // Never a negative zero.
        {-0.001, LeadingZero::kOmit, ".00"},
        {-0.004, LeadingZero::kKeep, "0.00"},
        {0.5, LeadingZero::kKeep, "0.50"},
        {5, LeadingZero::kKeep, "5.00"},
        {92.42, LeadingZero::kKeep, "92.42"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FixedTwo(c.value, c.zero), QString::fromLatin1(c.want));
    }
}

// Reading skips leading blanks and stops at the first character that does not fit, so "1e5" gives
// 1 and "12,5" gives 12. The result is rounded to hundredths, -12.345 to -12.35. Twenty
// significant digits are refused, but leading zeros do not count towards the length.
TEST(TextForms, ReadHundredthsTakesTheLeadingNumber) {
    struct Case {
        const char* text;
        bool number;
        double want;
    };
    const Case kCases[] = {
        {"80.2", true, 80.2},
        {"31.256", true, 31.26},
        {"  -12.345x", true, -12.35},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"+3", true, 3},
        {"1e5", true, 1},
        {"12,5", true, 12},
        {"abc", false, 0},
        {"-", false, 0},
        {"", false, 0},
        {"N31", false, 0},
        {"12345678901234567890", false, 0},
        {"000000000000000000012.5", true, 12.5},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const auto v = core::ReadHundredths(QString::fromLatin1(c.text));
        // ASSERT rather than EXPECT, because the value is dereferenced below and an empty optional
        // must not get there.
        ASSERT_EQ(v.has_value(), c.number);
        if (c.number) {
            EXPECT_EQ(*v, c.want);
        }
    }
}

// Unlike ReadHundredths, trailing characters such as in "3x" make the whole text invalid; only
// blanks around it are allowed. Halves go to the even neighbour, 12.5 to 12 and 13.5 to 14. Values
// outside the given bounds are refused, not clamped.
TEST(TextForms, ReadWholeNumberNeedsTheWholeTextInRange) {
    struct Case {
        const char* text;
        bool ok;
        int64_t want;
    };
    const Case kCases[] = {
        {"300", true, 300},  {" 300 ", true, 300}, {"-1", true, -1},    {"12.5", true, 12},
        {"13.5", true, 14},  {"x", false, 0},      {"", false, 0},      {"3x", false, 0},
        {"70000", false, 0}, {"-40000", false, 0}, {"1.2.3", false, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const auto v = core::ReadWholeNumber(QString::fromLatin1(c.text), -32768, 32767);
        ASSERT_EQ(v.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*v, c.want);
        }
    }
}

// Case and surrounding blanks do not matter to ReadBoolean, but other words and numbers are no
// booleans at all. SignedWithBlank puts a blank where a minus would stand, for zero too.
TEST(TextForms, BooleansAndSignedNumbers) {
    EXPECT_EQ(core::ReadBoolean("True"), true);
    EXPECT_EQ(core::ReadBoolean("false"), false);
    EXPECT_EQ(core::ReadBoolean(" TRUE "), true);
    EXPECT_EQ(core::ReadBoolean("yes"), std::nullopt);
    EXPECT_EQ(core::ReadBoolean("-1"), std::nullopt);
    EXPECT_EQ(core::SignedWithBlank(6), " 6");
    EXPECT_EQ(core::SignedWithBlank(0), " 0");
    EXPECT_EQ(core::SignedWithBlank(-1), "-1");
}

// Angles are shown in whole degrees, halves to even, never as "-0°".
TEST(TextForms, DegreesTextRoundsHalvesToEvenWithoutANegativeZero) {
    struct Case {
        const char* name;
        double radians;
        const char* want;
    };
    const double kRadPerDeg = 1 / 57.29577951308238;
    // 1.9 rad is 108.86 degrees and shows as 109; 6.28 rad is 359.82 and shows as 360, not wrapped
    // to 0.
    const Case kCases[] = {
        {"sun azimuth 1.9 rad", 1.9, " 109°"},
        {"altitude -0.2 rad", -0.2, "-11°"},
        {"zero", 0.0, " 0°"},
        {"just below zero", -0.4 * kRadPerDeg, " 0°"},
        {"half to even, down", 0.5 * kRadPerDeg, " 0°"},
        {"half to even, up", 1.5 * kRadPerDeg, " 2°"},
        {"minus a half", -2.5 * kRadPerDeg, "-2°"},
        {"full circle less a bit", 6.28, " 360°"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The degree sign is outside ASCII, so the expected text has to be read as UTF-8.
        EXPECT_EQ(core::DegreesText(c.radians), QString::fromUtf8(c.want));
    }
}
