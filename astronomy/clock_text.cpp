#include "astronomy/clock_text.h"

#include <cmath>
#include <cstdio>

namespace astro {

namespace {

// The pattern "0#": at least two digits.
std::string TwoDigits(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}

}  // namespace

std::string TimeText(const LocationState& loc, int mode, double hours) {
    if (!std::isfinite(hours)) return "--:--";
    const bool negative = hours < 0;
    // Whole minutes, cut; the allowance of a millionth of a minute keeps
    // 9.35 h (560.99999... minutes in binary) at 09:21.
    const long long minutes = static_cast<long long>(std::floor(std::fabs(hours) * 60 + 1e-6));
    long long hh = minutes / 60;
    const long long mm = minutes % 60;
    std::string suffix;
    if (loc.AMPM && mode != kDuration) {
        if (negative) {
            suffix = " AM";
        } else {
            hh %= 24;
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
