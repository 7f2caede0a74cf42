#pragma once
// The month page: a printable calendar of the shown month, a grid of day
// boxes under the weekday names, each box with the day number, the day's
// major and minor solunar times and its phase and rating pictures, and the
// month and year in large type below. The page is a value computed from the
// state; one paint routine draws it for the print preview and the printer.

#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "calendar_ui/platform/picture_surface.h"
#include "calendar_ui/print_pictures.h"
#include "core/calendar_state.h"

namespace ui {

// The page's size, twips.
inline constexpr int kMonthPageWidthTwips = 9405;
inline constexpr int kMonthPageHeightTwips = 6600;
// A day box, twips.
inline constexpr int kPageBoxWidthTwips = 1325;
inline constexpr int kPageBoxHeightTwips = 1000;
inline constexpr int kPageFirstRowTwips = 450;

// The weekday names over the columns, placed by their blanks.
inline constexpr char kMonthPageHeader[] =
    "        Sun               Mon               Tue              Wed                Thu      "
    "         Fri                   Sat";

struct MonthPageBox {
    double x = 0, y = 0;     // top-left corner, twips
    QString dayText;         // the day of the month with a blank for its sign: " 7"
    QString majors, minors;  // "06:12 A/06:37 P"
    int phasePicture = -1;   // index of the print pictures, -1 for none
    int ratingPicture = -1;
};

struct MonthPage {
    std::vector<MonthPageBox> boxes;
    QString title;  // "Feb   2024"
};

// The page of the month the selection shows (CalYear, CalMonth). The month
// model is set up for that month first, so that every box comes from the
// month the title names; then each day's Moon figures are computed for its
// majors and minors, which leaves the last day's Moon figures in the engine
// state.
MonthPage ComputeMonthPage(core::CalendarState& state);

// A majors or minors line: both texts cut before their "M" and joined by "/".
QString PeriodsLine(const std::string& first, const std::string& second);

// The month's abbreviation, two blanks and the year with a blank for its sign.
QString MonthPageTitle(int month, int year);

// The page's size in pixels drawn detail times finer than on the screen.
QSize MonthPageSize(int detail);

// Draws the page on a surface of MonthPageSize(detail): cleared to white,
// the weekday names, the boxes with their pictures and texts, the title.
void PaintMonthPage(PictureSurface& page, const MonthPage& v, const PrintPictures& pictures,
                    int detail);

}  // namespace ui
