/*
 * Writes a month as a run of spaced day numbers and reads such a run back into a starting cell and
 * a list of days, so both directions rely on the same blanks per cell. The month text takes its
 * weekday from QDate and its length from the core. DecemberModel stands apart: it keeps the last
 * computed December and copies it back while its key still matches.
 */
#include "calendar_ui/year_calendar.h"

#include <QDate>
#include <algorithm>

#include "core/month_model.h"
#include "core/month_navigation.h"
#include "core/text_forms.h"

namespace ui {
namespace {

constexpr char kDayString[] =
    "1   2   3   4   5   6   7   8   9   10 11 12 13 14 15 16 17 "
    "18 19 20 21 22 23 24 25 26 27 28 29 30 31";

constexpr int kBlanksPerCell = 5;

}  // namespace

QString YearCalDayText(int firstCell, int days) {
    // A 1st on Wednesday, cell 3, gets 15 blanks; the clamp holds the count within 0..30.
    const int blanks = std::clamp(firstCell, 0, 6) * kBlanksPerCell;
    const QString text = QString(blanks, u' ') + QLatin1String(kDayString);
    // The block ends at the last digit of the month's last day, the first
    // place where a blank precedes that number.
    const QString last = u' ' + QString::number(days);
    const qsizetype at = text.indexOf(last);
    // A day count that the text lacks, such as 32, gives the whole block.
    return at < 0 ? text : text.left(at + last.size());
}

QString YearCalMonthText(int year, int month) {
    // Qt counts Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves the others
    // alone.
    const int firstCell = QDate(year, month, 1).dayOfWeek() % 7;
    return YearCalDayText(firstCell, core::MonthLength(year, month));
}

YearCalBlockCells YearCalBlockCellsOf(const QString& blockText) {
    YearCalBlockCells cells;
    qsizetype blanks = 0;
    while (blanks < blockText.size() && blockText[blanks] == u' ')
        ++blanks;
    // Thirty blanks give cell 6; empty text gives cell 0 and no days.
    cells.firstCell = static_cast<int>(blanks / kBlanksPerCell);
    for (const QString& word : blockText.mid(blanks).split(u' ', Qt::SkipEmptyParts))
        cells.days.push_back(word.toInt());
    return cells;
}

QStringList YearCalHeadingLetters() {
    return QString::fromLatin1(kYearCalHeading).split(u' ', Qt::SkipEmptyParts);
}

QString YearCalCaption(int year) {
    return QStringLiteral("  ") + core::SignedWithBlank(year);
}

DecemberModel::Key DecemberModel::KeyOf(const core::CalendarState& state) {
    const astro::LocationState& loc = state.location;
    Key k;
    k.year = state.selection.CalYear;
    k.curLong = loc.CurLong;
    k.curLat = loc.CurLat;
    k.zoneDays = loc.ZoneDays;
    k.dstDays = loc.DstDays;
    k.zoneHours = loc.ZoneHours;
    k.dstChoice = loc.DstChoice;
    k.southern = loc.SouthernHemisphere;
    k.systemZone = state.startup.SystemZone.id();
    return k;
}

void DecemberModel::SetUp(core::CalendarState& state) {
    const Key key = KeyOf(state);
    // The doubles are compared exactly, so the slightest change of location forces a new set-up.
    if (valid_ && key == key_) {
        state.month = model_;
        return;
    }
    core::Selection& sel = state.selection;
    const int16_t kept = sel.CalMonth;
    // SetupMonth works on the selection's month, so December stands in for the call and the user's
    // month is put back after it.
    sel.CalMonth = 12;
    core::SetupMonth(state);
    sel.CalMonth = kept;
    model_ = state.month;
    key_ = key;
    valid_ = true;
    ++setUps_;
}

}  // namespace ui
