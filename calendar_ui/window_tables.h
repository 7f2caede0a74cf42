#pragma once
// Constant tables the windows read: the aspect ratios of the moon picture's
// terminator and the name lists of seasons, phases, weekdays and months.
// Every name list has an empty text at index 0, so a code of 1 or more
// indexes its name directly.

#include <array>
#include <string_view>

namespace ui {

// Aspect ratios of the elliptic arc that draws the terminator of the moon
// picture, by illuminated percentage 0..50: 1 + MoonAspect[i] is roughly
// 1 / |1 - i / 50|, the disc radius over the terminator's half-width.
inline constexpr std::array<double, 51> MoonAspect = {
    0,    0.03, 0.05, 0.07, 0.09, 0.12, 0.14, 0.17, 0.19, 0.22,  //  0..9
    0.25, 0.28, 0.32, 0.35, 0.39, 0.43, 0.47, 0.51, 0.56, 0.61,  // 10..19
    0.66, 0.72, 0.78, 0.84, 0.91, 1.0,  1.09, 1.18, 1.27, 1.37,  // 20..29
    1.47, 1.61, 1.76, 1.91, 2.1,  2.3,  2.52, 2.8,  3.1,  3.5,   // 30..39
    4.0,  4.6,  5.3,  6.2,  7.4,  8.7,  11.0, 17.5, 25,   35,    // 40..49
    45,                                                          // 50
};

// By DayRecord::Season (1 March equinox .. 4 December solstice); each name is
// padded with blanks to 16 characters.
inline constexpr std::array<std::string_view, 5> SeasonNames = {
    "", "Spring Equinox  ", "Summer Solstice ", "Fall Equinox    ", "Winter Solstice ",
};

// By DayRecord::Phase (1 new Moon .. 4 last quarter).
inline constexpr std::array<std::string_view, 5> PhaseNames = {
    "", "New Moon", "First Quarter", "Full Moon", "Last Quarter",
};

// By weekday number, Sunday = 1.
inline constexpr std::array<std::string_view, 8> DayNames = {
    "", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

// By month number, as the windows and printouts show them ("Febuary" as it
// is spelt there).
inline constexpr std::array<std::string_view, 13> MonthNames = {
    "",     "January", "Febuary",   "March",   "April",    "May",      "June",
    "July", "August",  "September", "October", "November", "December",
};

}  // namespace ui
