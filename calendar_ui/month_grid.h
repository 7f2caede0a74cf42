#pragma once
// The month grid of the main window: what each of the 37 day cells shows,
// how a cell is painted, the selection frame, the selected cell and the
// phase legend. Plain functions over the month model, so tests call them
// without a window.

#include <array>
#include <cstdint>
#include <vector>

#include <QImage>

#include "astronomy/year_model.h"
#include "calendar_ui/pictures.h"
#include "calendar_ui/platform/picture_surface.h"

namespace ui {

inline constexpr int kDayCells = 37;

// The layout of the shown month, as the month set-up leaves it.
struct MonthLayout {
    int firstCell = 0;         // cell of day 1, Sunday = 0
    int monthDays = 31;        // days of the month, leap day included
    int prevMonthLength = 31;  // days of the month before
    int monthFirstDoy = 1;     // day of year of day 1
};

struct DayCellView {
    bool otherMonth = false;      // a day of the month before or after: blue and disabled
    int dayNumber = 0;            // the number printed at the top left
    uint32_t backColorBgr = 0;    // &HBBGGRR
    uint32_t numberColorBgr = 0;  // white for other months, red for a named holiday, else black
    int phase = 0;                // 1..4: the phase icon of the day
    int rating = 0;               // 1..4: the rating picture of the day
    int marks = 0;                // how many "^^" follow the number (apsis, declination, season)
};

// Cell i (0..36) of the month, its day's record taken from yearDays.
DayCellView MonthCellView(int cell, const MonthLayout& m,
                          const std::vector<astro::DayRecord>& yearDays);

// The pictures a cell paints: the phase icons by phase 1..4 and the rating
// pictures by rating 1..4 (index 0 unused).
struct CellPictures {
    std::array<QImage, 5> phaseIcons;
    std::array<QImage, 5> ratings;
};

// Paints one cell from its view on its cleared surface: background, phase
// icon at (520, 1) twips, rating picture at (1, 200) twips, then the number
// and the marks from the top-left corner.
void PaintDayCell(PictureSurface& cell, const DayCellView& v, const CellPictures& pictures);

// The selection frame of a cell: a 3-pixel outline from (5, 5) twips to the
// cell's inner width less 20 and height less 15 twips, in the given colour.
// It covers the top-left pixels of the day number, so the window takes it
// off by putting back the cell's picture from before, not by drawing over
// it.
void DrawCellFrame(PictureSurface& cell, QColor color);

// The cell to select after painting: today's cell when the shown month is
// today's, else day 1.
int SelectedCell(int todayYear, int todayMonth, int todayDay, int calYear, int calMonth,
                 int firstCell);

// The phase icons for the hemisphere, by phase 1..4 (first and last quarter
// swapped in the south, where the lit side is mirrored), and the two rating
// pictures the legend beside the hour bar shows.
struct PhaseLegend {
    std::array<PhaseImage, 5> icons{};  // index 1 new .. 4 last quarter
    int pic30Rating = 1;
    int pic31Rating = 2;
};
PhaseLegend PhaseLegendFor(int southernHemisphere);

}  // namespace ui
