/*
 * Computes the Sun and Moon figures of each day in the selected month and formats them as text
 * rows, then puts headings around those rows for the clipboard and the printer. BuildMonthTable
 * runs the day routines on the shared engine state, and MonthTableRow reads the results back from
 * it. The clipboard and print functions take the finished rows and compute nothing again.
 */
#include "calendar_ui/month_table.h"

#include "astronomy/clock_text.h"
#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "calendar_ui/event_texts.h"
#include "core/month_model.h"
#include "core/text_forms.h"

namespace ui {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Header(int index) {
    return QString::fromLatin1(kTableHeaders[static_cast<size_t>(index)]);
}

QString Trimmed(const std::string& text) {
    return core::TrimAmPm(QString::fromStdString(text));
}

}  // namespace

QString PRNTrue(const QString& text) {
    if (text.startsWith(QStringLiteral("****"))) return QStringLiteral(" XX:XX   ");
    return text + u' ';
}

QString ShortTime(const astro::LocationState& loc, double hours) {
    return core::TrimAmPm(core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, hours));
}

// The transit fills the first place under the Majors heading and Major2Text the second; Major1Text
// is not read. For day 7 without a moonrise the row starts with "07", and its third cell is the
// placeholder.
QString MonthTableRow(int day, const astro::EngineState& e, const astro::LocationState& loc) {
    // An event that does not happen on the day is passed as "****": the
    // figures keep a time for it (another day's event, or a stand-in on a
    // day the Sun does not rise or set), which is not this day's.
    const auto onTheDay = [&](double hours, int16_t inDay) {
        return inDay == kOnTheDay ? ShortTime(loc, hours) : QStringLiteral("****");
    };
    QString row = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) + QStringLiteral("  ");
    row += PRNTrue(onTheDay(e.SunTimes[0][1], e.SunTimesInDay[0][1]));
    row += PRNTrue(onTheDay(e.SunTimes[0][3], e.SunTimesInDay[0][3]));
    row += PRNTrue(onTheDay(e.MoonEvents.Rise, e.MoonEvents.RiseFlag));
    row += PRNTrue(onTheDay(e.MoonEvents.Set, e.MoonEvents.SetFlag));
    row += PRNTrue(onTheDay(e.MoonEvents.Transit, e.MoonEvents.TransitFlag));
    row += PRNTrue(Trimmed(e.Major2Text));
    row += PRNTrue(Trimmed(e.Minor1Text));
    row += PRNTrue(Trimmed(e.Minor2Text));
    return row + kCrLf;
}

// The month model is used as it stands: state.month must already be set up for the selected year,
// or MonthJD and LeapYear give the wrong days.
QString BuildMonthTable(core::CalendarState& state,
                        const std::function<void(const QString& row)>& onRow) {
    const core::Selection& sel = state.selection;
    const core::MonthModel& m = state.month;
    const int days =
        core::DaysInMonth(sel.CalMonth) + (sel.CalMonth == 2 && m.LeapYear == 1 ? 1 : 0);
    const double jd0 = m.MonthJD[static_cast<size_t>(sel.CalMonth)];
    QString rows;
    for (int d = 1; d <= days; ++d) {
        const double jd = jd0 + d - 1;
        // Both routines must run before the row is made, because MonthTableRow takes the Sun and
        // Moon figures from the same engine state.
        astro::SunDayFigures(state.engine, state.location, jd);
        astro::MoonDayFigures(state.engine, state.location, sel.HourBarUT, jd);
        const QString row = MonthTableRow(d, state.engine, state.location);
        rows += row;
        if (onRow) onRow(row);
    }
    return rows;
}

QString MonthTableCaption(const core::CalendarState& state) {
    const int slot = state.current.CurLoc;
    // Slots count from 1. A slot outside the range gives an empty name instead of an index past
    // the table.
    const QString name = slot >= 1 && slot <= core::kLocationSlots
                             ? state.settings.Locations.LocName[static_cast<size_t>(slot)]
                             : QString();
    return QStringLiteral("Monthly Data for ") + name;
}

QString MonthTableTitle(int month, int year) {
    return core::MonthAbbrev(month) + u' ' + core::SignedWithBlank(year);
}

QString MonthTableClipboardText(int month, int year, const QString& rows) {
    return MonthTableTitle(month, year) + kCrLf + kCrLf + Header(2) + kCrLf + Header(3) + kCrLf +
           rows;
}

QStringList MonthTablePrintLines(int month, int year, const QString& rows) {
    QStringList lines{QString(), MonthTableTitle(month, year),
                      QString(), QString(),
                      Header(2), QString(),
                      Header(3), QString()};
    // Empty rows split into one empty string, which is removed below, so just the eight heading
    // lines remain. A 31-day month gives 39 lines.
    QStringList rowLines = rows.split(kCrLf);
    // The text ends with a line end, which starts no row of its own.
    if (!rowLines.isEmpty() && rowLines.back().isEmpty()) rowLines.removeLast();
    return lines + rowLines;
}

}  // namespace ui
