/*
 * Turns the shown month's day records into a list of marks placed in twips, then paints that list
 * at a chosen pixel detail. ComputeLunarChart settles the positions and filters the record codes,
 * so PaintLunarChart needs only the chart and the pictures, not the calendar state. Because the
 * layout stays in twips, one computed chart can be painted again at another detail without being
 * computed anew.
 */
#include "calendar_ui/lunar_chart.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/printout.h"
#include "core/month_model.h"
#include "core/text_forms.h"

namespace ui {
namespace {

// Heights of the lines above the baseline, twips: the phase line is the
// tallest, so its picture tops the day's marks.
constexpr double kPhaseLine = 1100;
constexpr double kApsisLine = 700;
constexpr double kDeclinationLine = 400;
constexpr double kTick = 100;
constexpr double kLineOffset = 100;  // lines stand right of the day's base point

}  // namespace

// Writes as well as reads: the leap flag in state.month is set for CalYear before the day count
// below reads it. The day records are taken as they stand in state.month.
LunarChart ComputeLunarChart(core::CalendarState& state, double widthTwips, double heightTwips) {
    const core::Selection& sel = state.selection;
    core::MonthModel& m = state.month;
    core::SetLeapYear(m, sel.CalYear);
    // DaysInMonth gets only the month number, so a leap February's extra day is added here.
    const int n = core::DaysInMonth(sel.CalMonth) + (sel.CalMonth == 2 && m.LeapYear == 1 ? 1 : 0);

    LunarChart chart;
    chart.width = widthTwips;
    chart.height = heightTwips;
    chart.baseline = heightTwips - 300;
    // Taking 20 twips off each step leaves 20 * n free to the right of the last base point: at
    // 9000 wide and 30 days the step is 280 and day 30 stands at 8400.
    chart.step = widthTwips / n - 20;
    const int doy0 = m.MonthFirstDOY[static_cast<size_t>(sel.CalMonth)];
    for (int d = 1; d <= n; ++d) {
        // Day 1 reads the month's first entry itself, hence the - 1: if that entry is 32, day 9
        // reads entry 40.
        const astro::DayRecord& r = m.Year.YearDays.at(static_cast<size_t>(doy0 + d - 1));
        ChartDay day;
        day.day = d;
        day.x = chart.step * d;
        day.dayText = core::SignedWithBlank(d);
        day.phasePicture = PhasePictureIndex(r.Phase, state.settings.HemiSphere);
        day.apsis = r.ApsisType == 1 || r.ApsisType == 2 ? r.ApsisType : 0;
        day.declination = r.DeclType == 1 || r.DeclType == 2 ? r.DeclType : 0;
        chart.days.push_back(day);
    }
    return chart;
}

QString LunarChartCaption(int month, int year) {
    return QStringLiteral("Lunar Events for ") + core::MonthAbbrev(month) + u'/' +
           QString::number(year);
}

// The size is brought to whole screen pixels before it is multiplied, so a finer picture is an
// exact multiple of the screen one.
QSize LunarChartSize(const LunarChart& chart, int detail) {
    return QSize(TwipsToPixels(chart.width), TwipsToPixels(chart.height)) * detail;
}

void PaintLunarChart(PictureSurface& picture, const LunarChart& chart,
                     const PrintPictures& pictures, int detail) {
    const auto at = [detail](double xTwips, double yTwips) {
        return PagePoint(xTwips, yTwips, detail);
    };
    const QColor black(0, 0, 0);
    picture.SetBackColor(QColor(255, 255, 255));
    picture.SetForeColor(black);
    // Lines thicken with the detail and so keep their proportion to the enlarged picture.
    picture.SetDrawWidth(detail);
    picture.Cls();
    const double yb = chart.baseline;
    picture.Line(at(0, yb), at(chart.width, yb), black);

    const QFont labels = DetailFont(FontFace::Sans, 8.25, FontWeight::Bold, detail);
    // The condensed face keeps each day's number within its step.
    const QFont numbers = DetailFont(FontFace::SansCondensed, 8.25, FontWeight::Bold, detail);
    const QFontMetricsF labelMetrics(labels);
    const auto label = [&](const char* text, double x, double y) {
        const QString t = QString::fromLatin1(text);
        const QPointF p = at(x, y);
        // A label of the month's last days would run past the right edge:
        // it ends at the edge instead, whole.
        const double right = picture.Width() - std::ceil(labelMetrics.horizontalAdvance(t));
        picture.SetFont(labels);
        picture.SetPen(std::min(p.x(), right), p.y());
        picture.Print(t, false);
    };
    const auto line = [&](double x, double height) {
        picture.Line(at(x + kLineOffset, yb), at(x + kLineOffset, yb - height), black);
    };
    for (const ChartDay& d : chart.days) {
        const double x = d.x;
        // The test also guards the index: -1 cast to size_t would lie far outside the pictures.
        if (d.phasePicture >= 0) {
            line(x, kPhaseLine);
            picture.PaintPicture(AtDetail(pictures[static_cast<size_t>(d.phasePicture)], detail),
                                 at(x - 100, yb - 1400));
        }
        if (d.apsis == 1) {
            line(x, kApsisLine);
            label("Perigee", x - 200, yb - 850);
        } else if (d.apsis == 2) {
            line(x, kApsisLine);
            label("Apogee", x - 250, yb - 850);
        }
        if (d.declination == 1 || d.declination == 2) {
            line(x, kDeclinationLine);
            label(d.declination == 1 ? "Max N Decl." : "Max S Decl.", x - 250, yb - 575);
        }
        // Drawn for every day, marked or not; the number starts at the base point, 100 twips left
        // of the tick.
        line(x, kTick);
        const QPointF base = at(x, yb);
        picture.SetFont(numbers);
        picture.SetPen(base.x(), base.y());
        picture.Print(d.dayText, false);
    }
}

}  // namespace ui
