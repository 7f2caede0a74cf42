#include "astronomy/clock_text.h"

#include <cmath>
#include <cstdio>

namespace astro {

namespace {

// The pattern "0#" of a whole, non-negative number held in a double: at least
// two digits, all of them from 100 on.
std::string TwoDigits(double v) {
    // Times of day and the minutes take this path; it writes what the
    // pattern below writes, without the cost of formatting a double.
    if (v >= 0 && v < 100 && v == std::floor(v)) {
        const int n = static_cast<int>(v);
        return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    }
    char buf[400];  // room for the digits of the largest double
    std::snprintf(buf, sizeof buf, "%02.0f", v);
    return buf;
}

}  // namespace

std::string TimeText(const LocationState& loc, TimeMode mode, double hours) {
    if (!std::isfinite(hours)) return "--:--";
    const bool negative = hours < 0;
    // Whole minutes, cut; the allowance of a millionth of a minute keeps
    // 9.35 h (560.99999... minutes in binary) at 09:21. The arithmetic stays
    // in doubles so that no value overflows a whole-number type.
    const double minutes = std::floor(std::fabs(hours) * 60 + 1e-6);
    const double mm = std::fmod(minutes, 60);
    double hh = (minutes - mm) / 60;
    std::string suffix;
    if (loc.AMPM && mode != TimeMode::kDuration) {
        if (negative) {
            suffix = " AM";
        } else {
            hh = std::fmod(hh, 24);
            if (hh > 12) {
                hh -= 12;
                suffix = " PM";
            } else if (hh == 12) {
                suffix = " PM";
            } else if (hh == 0) {
                hh = 12;
                suffix = " AM";
            } else {
                suffix = " AM";
            }
        }
    }
    std::string text = negative ? "-" : "";
    text.append(TwoDigits(hh)).append(":").append(TwoDigits(mm)).append(suffix);
    return text;
}

}  // namespace astro
