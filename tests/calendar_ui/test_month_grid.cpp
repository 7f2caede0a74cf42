// The day cells of a month: numbers, colours, pictures and marks, the
// selected cell, and the phase legend of each hemisphere.
#include <gtest/gtest.h>

#include "calendar_ui/month_grid.h"
#include "calendar_ui/platform/colors.h"

namespace {

using ui::DayCellView;
using ui::MonthLayout;

// The records are indexed by day of the year starting at 1, as the tests below do with year[151 +
// day] for June, so index 0 belongs to no day.
std::vector<astro::DayRecord> EmptyYear() {
    return std::vector<astro::DayRecord>(368);
}

// The numbers the 37 cells show, other months' cells as negative numbers.
std::vector<int> Numbers(const MonthLayout& m) {
    // Blank records are enough here, since the numbers depend on the layout alone. The minus sign
    // lets one list check both the number and whether the cell belongs to another month.
    const auto year = EmptyYear();
    std::vector<int> out;
    for (int i = 0; i < ui::kDayCells; ++i) {
        const DayCellView v = ui::MonthCellView(i, m, year);
        out.push_back(v.otherMonth ? -v.dayNumber : v.dayNumber);
    }
    return out;
}

// Both ends are included; other gives the numbers the sign that Numbers uses for cells outside the
// month.
std::vector<int> Days(int from, int to, bool other) {
    std::vector<int> v;
    for (int d = from; d <= to; ++d)
        v.push_back(other ? -d : d);
    return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

TEST(MonthGrid, CellNumbersOfThreeMonthShapes) {
    struct Case {
        const char* name;
        MonthLayout layout;
        std::vector<int> cells;
    };
    // A layout holds the cells before the 1st, the days in the month, the days in the previous
    // month and the day of the year of the 1st. For February 2003 six leading cells show 31 - 6 +
    // 1 = 26 up to 31, the month fills cells 6 to 33, and the remaining 37 - 34 = 3 cells show 1
    // to 3.
    const Case kCases[] = {
        // June 2003 starts on a Sunday: no leading cells.
        {"June 2003", {0, 30, 31, 152}, Join({Days(1, 30, false), Days(1, 7, true)})},
        // February 2003 starts on a Saturday and ends in cell 33.
        {"February 2003",
         {6, 28, 31, 32},
         Join({Days(26, 31, true), Days(1, 28, false), Days(1, 3, true)})},
        // A common February starting on a Sunday fills cells 0..27.
        {"February 2015", {0, 28, 31, 32}, Join({Days(1, 28, false), Days(1, 9, true)})},
        // A 31-day month starting on a Saturday needs all 37 cells.
        {"August 2015", {6, 31, 31, 213}, Join({Days(26, 31, true), Days(1, 31, false)})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Numbers(c.layout), c.cells);
    }
}

TEST(MonthGrid, OtherMonthCellsAreBlueWithWhiteNumbers) {
    const auto year = EmptyYear();
    const MonthLayout feb2003{6, 28, 31, 32};
    // Cell 0 lies before the month and cell 36 after it, so both kinds of neighbouring cell are
    // covered. Cell 6 further down is 1 February.
    const DayCellView before = ui::MonthCellView(0, feb2003, year);
    const DayCellView after = ui::MonthCellView(36, feb2003, year);
    for (const DayCellView& v : {before, after}) {
        EXPECT_TRUE(v.otherMonth);
        EXPECT_EQ(v.backColorBgr, ui::kBgrBlue);
        EXPECT_EQ(v.numberColorBgr, ui::kBgrWhite);
    }
    const DayCellView day = ui::MonthCellView(6, feb2003, year);
    EXPECT_FALSE(day.otherMonth);
    EXPECT_EQ(day.backColorBgr, ui::kBgrLightGrey);
    EXPECT_EQ(day.numberColorBgr, ui::kBgrBlack);
}

TEST(MonthGrid, HolidayColourPicturesAndMarks) {
    auto year = EmptyYear();
    const MonthLayout june2003{0, 30, 31, 152};
    // 1 June is day 152 of 2003, so day d of the month is found at 151 + d.
    auto rec = [&](int day) -> astro::DayRecord& { return year[151 + day]; };
    rec(1).Text = " Flag Day ", rec(1).Holiday = -1;
    // Two separate events give two marks: the apsis and the season. The text alone doesn't turn
    // the number red, which needs the holiday flag as well.
    rec(2).Text = " Moon at Perigee ", rec(2).ApsisType = 1, rec(2).SeasonJD = 2452812.3;
    // A negative apsis type adds no mark, while types 1 and 2 add one each.
    rec(3).ApsisType = -1, rec(3).GraphicType = 3;
    rec(4).Text = " Moon at Apogee ", rec(4).ApsisType = 2, rec(4).Phase = 3;
    rec(5).Holiday = -1;  // flagged without a name: not red
    rec(6).DeclType = 2, rec(6).GraphicType = 4;
    struct Case {
        int day;
        uint32_t color;
        int marks, phase, rating;
    };
    const Case kCases[] = {
        {1, ui::kBgrRed, 0, 0, 0},   {2, ui::kBgrBlack, 2, 0, 0}, {3, ui::kBgrBlack, 0, 0, 3},
        {4, ui::kBgrBlack, 1, 3, 0}, {5, ui::kBgrBlack, 0, 0, 0}, {6, ui::kBgrBlack, 1, 0, 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.day);
        // June 2003 has no leading cells, so day d sits in cell d - 1.
        const DayCellView v = ui::MonthCellView(c.day - 1, june2003, year);
        EXPECT_EQ(v.numberColorBgr, c.color);
        EXPECT_EQ(v.marks, c.marks);
        EXPECT_EQ(v.phase, c.phase);
        EXPECT_EQ(v.rating, c.rating);
    }
}

// A cell of the main window's size (67 x 36 pixels less its frame).
ui::PictureSurface Cell() {
    return ui::PictureSurface(QSize(63, 32));
}

ui::CellPictures Pictures() {
    // Pictures are stored at 1 to 4, the same values that a cell's phase and rating take; 0 stands
    // for no picture, so element 0 is left as it is.
    ui::CellPictures p;
    const ui::PhaseLegend legend = ui::PhaseLegendFor(0);
    for (int i = 1; i <= 4; ++i) {
        p.phaseIcons[i] = ui::PhasePicture(legend.icons[i]);
        p.ratings[i] = ui::RatingPicture(i);
    }
    return p;
}

// QRect's bottom and right are the last row and column inside it, so the loops include them.
// Colours are compared as 0xAARRGGBB, unlike the BGR constants of the cell view.
int CountColour(const ui::PictureSurface& s, QRgb c, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += s.Pixel(x, y) == c;
    return n;
}

TEST(MonthGrid, PaintedCellShowsNumberMarksAndPictures) {
    const QRect numberRow(0, 0, 34, 11);
    DayCellView v;
    v.dayNumber = 14, v.backColorBgr = ui::kBgrLightGrey, v.numberColorBgr = ui::kBgrRed;
    ui::PictureSurface cell = Cell();
    ui::PaintDayCell(cell, v, Pictures());
    const int redNumber = CountColour(cell, 0xFFFF0000, numberRow);
    EXPECT_GT(redNumber, 10);

    v.numberColorBgr = ui::kBgrBlack;
    // With the number now black, red pixels in the top strip can come only from the marks.
    v.marks = 1;
    ui::PaintDayCell(cell, v, Pictures());
    const int oneMark = CountColour(cell, 0xFFFF0000, QRect(0, 0, 63, 12));
    EXPECT_GT(oneMark, 3);
    v.marks = 2;
    ui::PaintDayCell(cell, v, Pictures());
    // Exactly double means that the second mark has the same shape as the first and doesn't
    // overlap it.
    EXPECT_EQ(CountColour(cell, 0xFFFF0000, QRect(0, 0, 63, 12)), 2 * oneMark);

    // A full Moon icon at the top right and the whole fish at the bottom left.
    v.marks = 0, v.phase = 3, v.rating = 4;
    ui::PaintDayCell(cell, v, Pictures());
    EXPECT_EQ(cell.Pixel(35 + 14, 14), 0xFFFFFFFF);
    // The area holds 20 * 15 = 300 pixels; fewer than that in the background grey means that
    // something was drawn there.
    EXPECT_NE(CountColour(cell, 0xFFC0C0C0, QRect(10, 15, 20, 15)), 20 * 15);
}

TEST(MonthGrid, OtherMonthCellIsBlue) {
    ui::PictureSurface cell = Cell();
    DayCellView v;
    v.otherMonth = true, v.dayNumber = 3, v.backColorBgr = ui::kBgrBlue;
    v.numberColorBgr = ui::kBgrWhite;
    ui::PaintDayCell(cell, v, Pictures());
    // A point away from the number shows the bare background, here opaque blue.
    EXPECT_EQ(cell.Pixel(40, 25), 0xFF0000FF);
    EXPECT_GT(CountColour(cell, 0xFFFFFFFF, QRect(0, 0, 12, 11)), 5);
}

TEST(MonthGrid, SelectionFrameInsideTheCell) {
    ui::PictureSurface cell = Cell();
    ui::DrawCellFrame(cell, QColor(255, 0, 0));
    const QRgb red = 0xFFFF0000;
    EXPECT_EQ(cell.Pixel(1, 15), red);                  // left edge
    EXPECT_EQ(cell.Pixel(cell.Width() - 2, 15), red);   // right edge, 20 twips in
    EXPECT_EQ(cell.Pixel(30, cell.Height() - 1), red);  // bottom edge, 15 twips in
    EXPECT_EQ(cell.Pixel(30, 15), 0xFFC0C0C0);          // outlined, not filled
    // Drawing the frame again in the cell's grey is how a selection is removed. It works only if
    // both calls cover the same pixels, so not one red pixel may remain.
    ui::DrawCellFrame(cell, QColor(192, 192, 192));
    EXPECT_EQ(CountColour(cell, red, QRect(0, 0, cell.Width(), cell.Height())), 0);
}

TEST(MonthGrid, SelectedCellIsTodayInTodaysMonthElseDayOne) {
    // With six leading cells the 14th is in cell 6 + 14 - 1 = 19. In another month the 1st is
    // chosen, in cell 6. The last case has the same month number in another year, which must not
    // count as today's month.
    EXPECT_EQ(ui::SelectedCell(2003, 2, 14, 2003, 2, 6), 19);
    EXPECT_EQ(ui::SelectedCell(2003, 2, 14, 2003, 3, 6), 6);
    EXPECT_EQ(ui::SelectedCell(2003, 2, 14, 2004, 2, 0), 0);
}

TEST(MonthGrid, SouthernHemisphereSwapsTheQuarters) {
    const ui::PhaseLegend north = ui::PhaseLegendFor(0);
    // Any switch of hemisphere changes only icons 2 and 4, which trade places; new and full Moon
    // look the same in both.
    const ui::PhaseLegend south = ui::PhaseLegendFor(-1);
    EXPECT_EQ(north.icons[1], ui::PhaseImage::NewMoon);
    EXPECT_EQ(north.icons[2], ui::PhaseImage::DarkLeftLitRight);
    EXPECT_EQ(north.icons[3], ui::PhaseImage::FullMoon);
    EXPECT_EQ(north.icons[4], ui::PhaseImage::LitLeftDarkRight);
    EXPECT_EQ(south.icons[1], ui::PhaseImage::NewMoon);
    EXPECT_EQ(south.icons[2], ui::PhaseImage::LitLeftDarkRight);
    EXPECT_EQ(south.icons[3], ui::PhaseImage::FullMoon);
    EXPECT_EQ(south.icons[4], ui::PhaseImage::DarkLeftLitRight);
    EXPECT_EQ(north.pic30Rating, 1);
    EXPECT_EQ(north.pic31Rating, 2);
}

}  // namespace
