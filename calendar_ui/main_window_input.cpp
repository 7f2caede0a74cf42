// The main window's input: the month and year controls, the hour bar, the
// day cells with their clicks, presses and hover, the labels, the clock, and
// the tooltips computed from the current figures.
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>

#include "astronomy/clock_text.h"
#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "calendar_ui/info_panel.h"
#include "calendar_ui/main_window.h"
#include "calendar_ui/main_window_layout.h"
#include "calendar_ui/moon_picture.h"
#include "calendar_ui/platform/busy_pointer.h"
#include "core/month_navigation.h"
#include "core/text_forms.h"

namespace ui {

using namespace mainwindow;

// Crossing a year runs ShowMonth twice: the year bar's change goes through VsbYear_Change into a
// ShowMonth that only clears SkipRefresh, and the call at the end does the drawing. The flag must
// therefore be set only when the bar is about to change, or the last call would use it up and draw
// nothing.
void FrmCalendar::IncMonth_Click() {
    BusyPointer busy;
    core::Selection& sel = state_.selection;
    // Across a year the year bar's change would refresh a second time.
    if (core::StepMonthForward(sel)) sel.SkipRefresh = core::kSkipNextRefresh;
    vsbYear_->SetValue(sel.CalYear);
    // The hour bar goes to noon before ShowMonth, which computes the Moon from the HourBarUT that
    // the bar's change stores.
    vsbHour_->SetValue(kHourBarNoon);
    ShowMonth();
}

void FrmCalendar::DecMonth_Click() {
    BusyPointer busy;
    core::Selection& sel = state_.selection;
    if (core::StepMonthBack(sel)) {
        sel.SkipRefresh = core::kSkipNextRefresh;
        vsbYear_->SetValue(sel.CalYear);
    }
    vsbHour_->SetValue(kHourBarNoon);
    ShowMonth();
}

void FrmCalendar::CmdNOW_Click() {
    BusyPointer busy;
    core::Selection& sel = state_.selection;
    // The selection moves before the bar, because VsbYear_Change copies the bar's value back into
    // CalYear.
    core::SelectMonthOfToday(sel, Today());
    vsbYear_->SetValue(sel.CalYear);
    vsbHour_->SetValue(kHourBarNoon);
    ShowMonth();
}

void FrmCalendar::VsbYear_Change() {
    state_.selection.CalYear = static_cast<int16_t>(vsbYear_->Value());
    BusyPointer busy;
    vsbHour_->SetValue(kHourBarNoon);
    ShowMonth();
}

void FrmCalendar::VsbYear_Scroll() {
    // Nothing is redrawn until the change at the end of the drag.
    state_.selection.CalYear = static_cast<int16_t>(vsbYear_->Value());
}

// The bar counts minutes of the day, so 750 is shown as 12.5 hours, half past twelve. The label
// and HourBarUT follow every change; the quiet flag and loading then stop the costlier steps at
// different points.
void FrmCalendar::VsbHour_Change() {
    const int minutes = vsbHour_->Value();
    astro::LocationState& loc = state_.location;
    core::Selection& sel = state_.selection;
    Label(MainLabel::HourBar)
        ->setText(core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, minutes / 60.0));
    UpdateHourBarUT();
    // A quiet change leaves before SelJD is touched, so a hovered day placed there survives.
    if (quietHourBar_) return;
    const core::MonthModel& m = state_.month;
    // Hovering or pressing another cell moves SelJD without moving SelCell, so the date is taken
    // from the selected cell again before computing.
    sel.SelJD = core::CellJulianDay(m, sel.CalMonth, sel.SelCell);
    if (loading_) return;
    astro::MoonDayFigures(state_.engine, loc, sel.HourBarUT, sel.SelJD);
    astro::SunDayFigures(state_.engine, loc, sel.SelJD);
    ++engineRuns_;
    DoLabels();
    DrawMoonPhase();
}

// The stored value depends on both the bar and ZoneDays, so it goes stale when either changes
// without this call.
void FrmCalendar::UpdateHourBarUT() {
    const astro::LocationState& loc = state_.location;
    state_.selection.HourBarUT = HourBarUT(vsbHour_->Value(), loc.ZoneDays);
}

// Relies on VsbHour_Change running inside SetValue, while the flag is up. The label and HourBarUT
// still reach noon; the caller must recompute the day itself.
void FrmCalendar::HourBarToNoonQuietly() {
    quietHourBar_ = true;
    vsbHour_->SetValue(kHourBarNoon);
    quietHourBar_ = false;
}

// During a drag only the label follows; HourBarUT and the day's figures wait for VsbHour_Change.
void FrmCalendar::VsbHour_Scroll() {
    Label(MainLabel::HourBar)
        ->setText(core::QtTimeText(state_.location, astro::TimeMode::kTimeOfDay,
                                   vsbHour_->Value() / 60.0));
}

// Draws the turned Moon once by lending DrawMoonPhase the option it reads. The option is put back
// at once, so the menus and saved settings keep the user's choice, while the turned picture stays
// until the next drawing.
void FrmCalendar::PicM_Click() {
    if (state_.settings.ParallacticAngle) return;
    state_.settings.ParallacticAngle = true;
    DrawMoonPhase();
    state_.settings.ParallacticAngle = false;
}

// Works on whatever SelJD and HourBarUT hold, so callers set both first. The figures land in the
// engine state, from which the labels and the picture are then drawn.
void FrmCalendar::RecomputeDay() {
    core::Selection& sel = state_.selection;
    astro::SunDayFigures(state_.engine, state_.location, sel.SelJD);
    astro::MoonDayFigures(state_.engine, state_.location, sel.HourBarUT, sel.SelJD);
    ++engineRuns_;
    DoLabels();
    DrawMoonPhase();
}

void FrmCalendar::txtpic_Click(int cell) {
    core::Selection& sel = state_.selection;
    const core::MonthModel& m = state_.month;
    const int previous = sel.SelCell;
    sel.SelCell = static_cast<int16_t>(cell);
    sel.SelJD = core::CellJulianDay(m, sel.CalMonth, cell);
    // Unmarking comes first, so that clicking the cell already selected leaves it marked.
    UnmarkDayCell(previous);
    MarkDayCell(cell);
    if (companions_.DayDetailsShown && companions_.DayDetailsShown() && companions_.HideDayDetails)
        companions_.HideDayDetails();
    // With this option off a click computes nothing here, since the figures follow the hover in
    // txtpic_MouseMove.
    if (state_.settings.MouseClick) {
        // One computation of the clicked day at noon, not one more from the bar.
        HourBarToNoonQuietly();
        RecomputeDay();
    }
}

void FrmCalendar::txtpic_DblClick(int cell) {
    const core::MonthModel& m = state_.month;
    core::Selection& sel = state_.selection;
    sel.SelJD = core::CellJulianDay(m, sel.CalMonth, cell);
    if (companions_.DisplayDetails) companions_.DisplayDetails(cell);
}

void FrmCalendar::txtpic_MouseDown(int cell, Qt::MouseButton button) {
    const core::MonthModel& m = state_.month;
    core::Selection& sel = state_.selection;
    sel.SelJD = core::CellJulianDay(m, sel.CalMonth, cell);
    // This may move the hour bar, whose change recomputes the selected day and sets SelJD back to
    // the selected cell.
    Timer1_Timer();
    if (button == Qt::RightButton && cell == sel.SelCell) {
        // ShowDayGraph takes no argument, so the day is left in the shared selection before it is
        // called.
        sel.GraphDOY =
            CellDOY(m.MonthFirstDOY[static_cast<size_t>(sel.CalMonth)], cell, m.FirstCell);
        if (companions_.ShowDayGraph) companions_.ShowDayGraph();
    }
}

// Hovering moves SelJD, SelDOY and CalDay but never SelCell, so the selected day can be restored
// from its cell.
void FrmCalendar::txtpic_MouseMove(int cell) {
    if (companions_.DayDetailsShown && companions_.DayDetailsShown()) return;
    const core::MonthModel& m = state_.month;
    core::Selection& sel = state_.selection;
    const size_t month = static_cast<size_t>(sel.CalMonth);
    sel.SelJD = core::CellJulianDay(m, sel.CalMonth, cell);
    sel.SelDOY = CellDOY(m.MonthFirstDOY[month], cell, m.FirstCell);
    // With FirstCell 3, cell 3 is day 1 and cell 10 is day 8.
    sel.CalDay = cell - m.FirstCell + 1;
    if (cell != sel.LastHoverCell) {
        Label(MainLabel::DayLine)->setText(Q(DayLineText(sel.SelDOY, m.Year.YearLength)));
        sel.LastHoverCell = cell;
    }
    const std::vector<astro::DayRecord>& days = m.Year.YearDays;
    // SelDOY indexes YearDays from zero, so a value equal to the size is already outside; the cell
    // then keeps its previous tooltip.
    if (sel.SelDOY >= 0 && static_cast<size_t>(sel.SelDOY) < days.size())
        Txtpic(cell)->setToolTip(Q(days[static_cast<size_t>(sel.SelDOY)].Text));
    // NewDate stands first so that it is asked on every move, even while MouseClick is on.
    if (hover_.NewDate(sel.CalYear, sel.CalMonth, sel.CalDay) && !state_.settings.MouseClick) {
        // The hovered day's figures at noon: the bar goes to noon without
        // recomputing the selected day, which would take the hovered day's
        // place.
        HourBarToNoonQuietly();
        RecomputeDay();
    }
}

// The -1 makes the next cell entered write its day line again, even if it is the same cell, and
// keeps ShowMonth from refilling the line.
void FrmCalendar::Form_MouseMove() {
    Label(MainLabel::DayLine)->clear();
    state_.selection.LastHoverCell = -1;
}

void FrmCalendar::Label_Click(int index) {
    if (index != static_cast<int>(MainLabel::HourBar)) return;
    vsbHour_->SetValue(kHourBarNoon);
    vsbHour_->update();
}

void FrmCalendar::Timer1_Timer() {
    const core::Selection& sel = state_.selection;
    const std::optional<int> minute = ClockHourBarValue(clock_.Now(), sel.CalYear, sel.CalMonth,
                                                        sel.SelCell - state_.month.FirstCell + 1);
    // Without a value the bar stays where the user put it.
    if (minute) vsbHour_->SetValue(*minute);
}

// Only F1 on a menu and the computed tooltips are consumed; everything else goes on to
// QMainWindow, even after it has been acted on here.
bool FrmCalendar::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 &&
                (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched)))
                return MenuHelpKey(watched);
            break;
        case QEvent::MouseMove:
            if (watched == client_) {
                // The background, or a cell of another month, which takes no hover.
                const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
                QWidget* under = client_->childAt(pos);
                const bool dayCell =
                    std::find(txtpic_.begin(), txtpic_.end(), under) != txtpic_.end();
                // Over a label or another control the day line stays as it is.
                if (!under || (dayCell && !under->isEnabled())) Form_MouseMove();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (const QVariant index = watched->property("labelIndex"); index.isValid()) {
                // A release goes to the widget the press went to: a click.
                auto* me = static_cast<QMouseEvent*>(e);
                auto* label = static_cast<QWidget*>(watched);
                // Qt sends the release to the pressed label even when the pointer has left it, so
                // the position check drops a press that was dragged away.
                if (me->button() == Qt::LeftButton &&
                    label->rect().contains(me->position().toPoint()))
                    Label_Click(index.toInt());
            }
            break;
        case QEvent::ToolTip:
            // On false the event continues, and a widget's own tooltip, such as a day cell's text,
            // can appear.
            if (ShowComputedTooltip(watched, static_cast<QHelpEvent*>(e))) return true;
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, e);
}

// True means the request is settled, even when the text is empty and nothing is shown; false
// leaves it to the default handling.
bool FrmCalendar::ShowComputedTooltip(QObject* watched, QHelpEvent* help) {
    QString text;
    if (watched == picM_ || watched == toPict_) {
        text = Q(MoonPictureTooltip(state_.settings.ParallacticAngle));
    } else if (const QVariant index = watched->property("labelIndex"); index.isValid()) {
        // The labels whose tooltips come from the current figures; the two
        // moon-event times have none, which hides any tooltip shown.
        static constexpr MainLabel kComputed[] = {
            MainLabel::Major1, MainLabel::Major2,       MainLabel::Minor1,
            MainLabel::Minor2, MainLabel::DayLength,    MainLabel::Sunrise,
            MainLabel::Sunset, MainLabel::MoonLeftTime, MainLabel::MoonRightTime,
        };
        const auto label = static_cast<MainLabel>(index.toInt());
        // Slot 14, Sunrise, is in the list and goes on; slot 15, HourBar, is not and returns
        // false.
        if (std::find(std::begin(kComputed), std::end(kComputed), label) == std::end(kComputed))
            return false;
        text = Q(InfoPanelTooltip(static_cast<int>(label), state_.engine, state_.location));
    } else {
        return false;
    }
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), text, static_cast<QWidget*>(watched));
    }
    return true;
}

}  // namespace ui
