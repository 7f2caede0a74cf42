/*
 * Turns a cell number of the month grid into what the cell shows, and paints it. MonthCellView
 * works out number, colors, phase, rating and marks from the layout and the year's day records,
 * without drawing; PaintDayCell then draws that view. The remaining functions draw a cell's frame,
 * choose the cell selected at first and match the phase icons to the hemisphere.
 */
#include "calendar_ui/month_grid.h"

#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/twips.h"

namespace ui {

DayCellView MonthCellView(int cell, const MonthLayout& m,
                          const std::vector<astro::DayRecord>& yearDays) {
    DayCellView v;
    const int end = m.firstCell + m.monthDays;
    if (cell < m.firstCell || cell >= end) {
        v.otherMonth = true;
        v.backColorBgr = kBgrBlue;
        v.numberColorBgr = kBgrWhite;
        // With firstCell 3 after a month of 31 days, cells 0 to 2 show 29 to 31. If the month has
        // 30 days, cell 33 shows 1.
        v.dayNumber =
            cell < m.firstCell ? m.prevMonthLength - m.firstCell + 1 + cell : cell - end + 1;
        return v;
    }
    v.backColorBgr = kBgrLightGrey;
    v.dayNumber = cell - m.firstCell + 1;
    const size_t doy = static_cast<size_t>(m.monthFirstDoy + cell - m.firstCell);
    // A day without a record keeps its number and background but gets no phase, rating or marks.
    if (doy >= yearDays.size()) return v;
    const astro::DayRecord& d = yearDays[doy];
    v.numberColorBgr = d.Holiday == -1 && !d.Text.empty() ? kBgrRed : kBgrBlack;
    if (d.Phase >= 1 && d.Phase <= 4) v.phase = d.Phase;
    if (d.GraphicType >= 1 && d.GraphicType <= 4) v.rating = d.GraphicType;
    // A perigee or apogee (not the -1 of the days beside a perigee), a
    // declination extreme and an equinox or solstice each add one mark.
    v.marks = (d.ApsisType > 0) + (d.DeclType > 0) + (d.SeasonJD > 0);
    return v;
}

void PaintDayCell(PictureSurface& cell, const DayCellView& v, const CellPictures& pictures) {
    cell.SetBackColor(BgrColor(v.backColorBgr));
    cell.Cls();
    cell.SetForeColor(BgrColor(v.numberColorBgr));
    if (v.otherMonth) {
        cell.Print(QString::number(v.dayNumber), true);
        return;
    }
    // Zero means no picture; valid phases and ratings start at 1.
    if (v.phase)
        cell.PaintPicture(pictures.phaseIcons[v.phase], {TwipsToPixelsF(520), TwipsToPixelsF(1)});
    if (v.rating)
        cell.PaintPicture(pictures.ratings[v.rating], {TwipsToPixelsF(1), TwipsToPixelsF(200)});
    cell.SetPen(0, 0);
    cell.Print(QString::number(v.dayNumber) + " ", false);
    cell.SetForeColor(BgrColor(kBgrRed));
    for (int i = 0; i < v.marks; ++i)
        cell.Print("^^", false);
    cell.SetForeColor(BgrColor(kBgrBlack));
}

void DrawCellFrame(PictureSurface& cell, QColor color) {
    const double w = PixelsToTwips(cell.Width()), h = PixelsToTwips(cell.Height());
    cell.SetDrawWidth(3);
    cell.Box({TwipsToPixelsF(5), TwipsToPixelsF(5)},
             {TwipsToPixelsF(w - 20), TwipsToPixelsF(h - 15)}, color);
}

int SelectedCell(int todayYear, int todayMonth, int todayDay, int calYear, int calMonth,
                 int firstCell) {
    // With firstCell 3, the 15th is cell 17. Any other month starts on its first day.
    if (todayYear == calYear && todayMonth == calMonth) return todayDay + firstCell - 1;
    return firstCell;
}

PhaseLegend PhaseLegendFor(int southernHemisphere) {
    PhaseLegend l;
    l.icons[1] = PhaseImage::NewMoon;
    l.icons[3] = PhaseImage::FullMoon;
    // The two quarter icons swap sides south of the equator; new and full moon stay the same.
    const bool north = southernHemisphere == 0;
    l.icons[2] = north ? PhaseImage::DarkLeftLitRight : PhaseImage::LitLeftDarkRight;
    l.icons[4] = north ? PhaseImage::LitLeftDarkRight : PhaseImage::DarkLeftLitRight;
    return l;
}

}  // namespace ui
