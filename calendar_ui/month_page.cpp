/*
 * Works out the selected month as a list of day boxes with a title, then draws that list on a
 * picture surface. ComputeMonthPage does the calculation and changes the calendar state on the
 * way; PaintMonthPage reads just the finished page and the pictures, so one page can be drawn at
 * different scales. Positions stay in twips until painting, where the detail factor is applied.
 */
#include "calendar_ui/month_page.h"

#include "astronomy/moon_day.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/printout.h"
#include "core/month_model.h"
#include "core/text_forms.h"

namespace ui {

MonthPage ComputeMonthPage(core::CalendarState& state) {
    core::SetupMonth(state);
    const core::MonthModel& m = state.month;
    const core::Selection& sel = state.selection;
    const auto month = static_cast<size_t>(sel.CalMonth);
    const double jd0 = m.MonthJD[month];
    const int doy0 = m.MonthFirstDOY[month];

    MonthPage page;
    page.title = MonthPageTitle(sel.CalMonth, sel.CalYear);
    // FirstCell shifts only the first row. With FirstCell 4, days 1 to 3 fill columns 4 to 6, and
    // day 4 starts the next row at column 0, 1450 twips down.
    int column = m.FirstCell;
    double rowTop = kPageFirstRowTwips;
    for (int k = 0; k < m.MonthDays; ++k) {
        const astro::DayRecord& r = m.Year.YearDays.at(static_cast<size_t>(doy0 + k));
        MonthPageBox box;
        box.x = static_cast<double>(kPageBoxWidthTwips) * column;
        box.y = rowTop;
        box.phasePicture = PhasePictureIndex(r.Phase, state.settings.HemiSphere);
        box.ratingPicture = RatingPictureIndex(r.GraphicType);
        // Each call replaces the figures in the one shared engine state, so the texts go into the
        // box before the next day is computed. Day 1 is jd0 itself, day 7 is jd0 + 6.
        astro::MoonDayFigures(state.engine, state.location, sel.HourBarUT, jd0 + k);
        const astro::EngineState& e = state.engine;
        box.dayText = core::SignedWithBlank(k + 1);
        box.majors = PeriodsLine(e.Major1Text, e.Major2Text);
        box.minors = PeriodsLine(e.Minor1Text, e.Minor2Text);
        page.boxes.push_back(box);
        // Seven boxes to a row, Sunday first.
        if (++column == 7) {
            column = 0;
            rowTop += kPageBoxHeightTwips;
        }
    }
    return page;
}

QString PeriodsLine(const std::string& first, const std::string& second) {
    return core::TrimAmPm(QString::fromStdString(first)) + u'/' +
           core::TrimAmPm(QString::fromStdString(second));
}

QString MonthPageTitle(int month, int year) {
    return core::MonthAbbrev(month) + QStringLiteral("  ") + core::SignedWithBlank(year);
}

QSize MonthPageSize(int detail) {
    // The size becomes whole pixels before it is multiplied, so a finer page is an exact multiple
    // of the screen page.
    return QSize(TwipsToPixels(kMonthPageWidthTwips), TwipsToPixels(kMonthPageHeightTwips)) *
           detail;
}

void PaintMonthPage(PictureSurface& page, const MonthPage& v, const PrintPictures& pictures,
                    int detail) {
    const auto at = [detail](double xTwips, double yTwips) {
        return PagePoint(xTwips, yTwips, detail);
    };
    const QColor black(0, 0, 0);
    page.SetBackColor(QColor(255, 255, 255));
    page.SetForeColor(black);
    page.SetDrawWidth(detail);
    page.Cls();

    // The condensed face keeps each weekday name over its own column.
    page.SetFont(DetailFont(FontFace::SansCondensed, 10, FontWeight::Bold, detail));
    page.SetPen(0, 0);
    page.Print(QString::fromLatin1(kMonthPageHeader), true);

    const QFont number = DetailFont(FontFace::Sans, 10, FontWeight::Bold, detail);
    // The condensed face fits the longest majors line ("*12:00 A*/12:00 P")
    // into a box.
    const QFont periods = DetailFont(FontFace::SansCondensed, 7, FontWeight::Regular, detail);
    for (const MonthPageBox& b : v.boxes) {
        page.Box(at(b.x, b.y), at(b.x + kPageBoxWidthTwips, b.y + kPageBoxHeightTwips), black);
        // The test must come before the cast: -1 as a size_t would be a huge index.
        if (b.phasePicture >= 0)
            page.PaintPicture(AtDetail(pictures[static_cast<size_t>(b.phasePicture)], detail),
                              at(b.x + 850, b.y + 550));
        if (b.ratingPicture >= 0)
            page.PaintPicture(AtDetail(pictures[static_cast<size_t>(b.ratingPicture)], detail),
                              at(b.x + 50, b.y + 600));
        page.SetFont(number);
        const QPointF corner = at(b.x, b.y);
        page.SetPen(corner.x(), corner.y());
        page.Print(b.dayText, false);
        page.SetFont(periods);
        const QPointF majors = at(b.x + 10, b.y + 250);
        page.SetPen(majors.x(), majors.y());
        page.Print(b.majors, false);
        const QPointF minors = at(b.x + 10, b.y + 425);
        page.SetPen(minors.x(), minors.y());
        page.Print(b.minors, true);
    }

    page.SetFont(DetailFont(FontFace::Sans, 24, FontWeight::Bold, detail));
    // Five rows end at 5450 twips, just above the title. A sixth row holds at most two boxes
    // (FirstCell 6 with 31 days) and ends at x 2650, so it stays left of the title.
    const QPointF title = at(4500, 5500);
    page.SetPen(title.x(), title.y());
    page.Print(v.title, true);
}

}  // namespace ui
