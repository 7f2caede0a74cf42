#pragma once
// The text forms in which the calendar stores and shows its numbers, and the
// readers of stored texts. Decimals are rounded half away from zero on their
// decimal digits, so a stored "31.255" gives 31.26 whatever its binary value.

#include <QString>
#include <cstdint>
#include <optional>

#include "astronomy/clock_text.h"
#include "astronomy/engine_state.h"

namespace core {

// The number at the start of a text (after blanks): an optional sign, digits
// and an optional point with more digits, "." as the decimal point. Nothing
// when the text does not begin with one.
struct LeadingDecimal {
    bool negative = false;
    QString wholeDigits;     // without leading zeros; may be empty (".5")
    QString fractionDigits;  // may be empty ("5.")
    qsizetype end = 0;       // index just after the number in the text
};
std::optional<LeadingDecimal> ReadLeadingDecimal(const QString& text);

// The leading number rounded to two decimals; nothing when the text has no
// leading number or its magnitude is beyond any stored coordinate (1e15).
std::optional<double> ReadHundredths(const QString& text);

// The leading number as a double, unrounded; nothing as above.
std::optional<double> ReadLeadingNumber(const QString& text);

// A whole text (blanks around it allowed) read as a number and rounded to an
// integer with halves to even; nothing when it is not a number or lies
// outside [min, max].
std::optional<int64_t> ReadWholeNumber(const QString& text, int64_t min, int64_t max);

// "True" or "False" in any letter case; nothing for another text.
std::optional<bool> ReadBoolean(const QString& text);

// value with two decimals, rounded half away from zero, "." as the decimal
// point, never "-0". Without a leading zero (".50", "-80.20", the stored
// form) or with one ("0.50", the shown form).
enum class LeadingZero { kOmit, kKeep };
QString FixedTwo(double value, LeadingZero zero);

// A whole number with one blank before it when not negative (" 6", " 0",
// "-1").
QString SignedWithBlank(int64_t value);

// An angle in radians as the windows show it: whole degrees (halves to
// even) with a blank before a number that is not negative and the degree
// sign after it (" 109°", "-11°"); an angle that rounds to zero from below
// shows " 0°".
QString DegreesText(double radians);

// An engine time as the windows show it: the text astro::TimeText writes for
// the hours in the mode, as a QString.
QString QtTimeText(const astro::LocationState& loc, astro::TimeMode mode, double hours);

}  // namespace core
