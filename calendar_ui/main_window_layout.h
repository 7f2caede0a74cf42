#pragma once
// The main window's controls by name and the layout values its parts share:
// the labels of the info panel and the month controls, the five frames, the
// client area and the window's grey.

#include <QColor>
#include <QString>
#include <string>

#include "calendar_ui/platform/colors.h"

namespace ui {

// The main window's labels. The values are the labels' slots, which also
// key their tooltips (InfoPanelTooltip).
enum class MainLabel {
    Major1 = 0,
    WeekdayHeading = 1,
    Major2 = 2,
    DayLine = 3,
    Minor1 = 4,
    Minor2 = 5,
    MinorsSlash = 6,
    DayLength = 7,
    Month = 11,
    Year = 12,
    SunRiseCaption = 13,
    Sunrise = 14,
    HourBar = 15,
    Sunset = 16,
    SunSetCaption = 17,
    MoonLeftCaption = 18,
    MoonLeftTime = 19,
    MoonRightCaption = 21,
    MoonRightTime = 22,
    MajorsSlash = 26,
    MoonLine = 32,
};
inline constexpr int kMainLabelSlots = 33;

// The info panel's frames.
enum class MainFrame { Majors, Minors, DaylightHours, Moon, Sun };
inline constexpr int kMainFrames = 5;

namespace mainwindow {

// The client area (twips) below the menu bar, the status bar's height.
inline constexpr int kClientWidthTwips = 7440;
inline constexpr int kClientHeightTwips = 5730;
inline constexpr int kStatusBarHeightTwips = 330;

inline constexpr int kTimerIntervalMs = 10000;

inline const QColor kFormGrey(192, 192, 192);

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace mainwindow
}  // namespace ui
