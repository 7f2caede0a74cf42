#pragma once
// The lunar events chart: the shown month as one strip, a baseline with a
// tick and the number of every day, and above the day on which they happen
// the principal phases (a line with a phase picture), the perigee and
// apogee and the Moon's greatest northern and southern declination (each a
// line of its own height with a label). The chart reads the month's day
// records and computes nothing; one paint routine draws it for the window
// and the printer.

#include <QSize>
#include <QString>
#include <vector>

#include "calendar_ui/platform/picture_surface.h"
#include "calendar_ui/print_pictures.h"
#include "core/calendar_state.h"

namespace ui {

// The chart picture's size, twips.
inline constexpr int kChartWidthTwips = 9000;
inline constexpr int kChartHeightTwips = 1935;

// The marks of one day. x is the day's base point on the baseline; its
// lines stand 100 twips to the right of it.
struct ChartDay {
    int day = 0;
    double x = 0;           // twips
    QString dayText;        // the day with a blank for its sign: " 9"
    int phasePicture = -1;  // index of the print pictures, -1 for no phase
    int apsis = 0;          // 1 perigee, 2 apogee, else none (also the -1 beside a perigee)
    int declination = 0;    // 1 greatest northern, 2 greatest southern, else none
};

struct LunarChart {
    double width = 0, height = 0;  // twips
    double baseline = 0;           // y of the baseline: 300 twips above the bottom
    double step = 0;               // twips from one day to the next
    std::vector<ChartDay> days;    // 1..N in order
};

// The chart of the shown month (CalYear, CalMonth) on a picture of the size
// given in twips: N days (February's leap day by CalYear), day d at
// x = d * (width / N - 20).
LunarChart ComputeLunarChart(core::CalendarState& state, double widthTwips, double heightTwips);

// "Lunar Events for Feb/2024".
QString LunarChartCaption(int month, int year);

// The chart picture's size in pixels drawn detail times finer than on the screen.
QSize LunarChartSize(const LunarChart& chart, int detail);

// Draws the chart on a surface of LunarChartSize(chart, detail): cleared to
// white, the baseline, then day by day the phase line and picture, the
// apsis line and label, the declination line and label, the tick and the
// day number.
void PaintLunarChart(PictureSurface& picture, const LunarChart& chart,
                     const PrintPictures& pictures, int detail);

}  // namespace ui
