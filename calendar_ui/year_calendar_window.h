#pragma once
// The year calendar, FrmYearCal: the twelve months of one year as blocks of
// day numbers with a year bar over 1900..2500. A click picks a month (shown
// in white) and enables "Done-Exit"; a double click picks and leaves at once.
// The main window, disabled while the year calendar is open, is enabled
// again on leaving and shows the chosen month of the year on the bar. The
// window has no close box and ignores the window manager's close, so it is
// left only through a month choice.

#include <QMainWindow>
#include <array>

#include "calendar_ui/main_window_link.h"
#include "calendar_ui/year_calendar.h"
#include "core/calendar_state.h"

class QAction;
class QLabel;

namespace ui {

class ClassicScrollBar;

class FrmYearCal : public QMainWindow {
    Q_OBJECT
  public:
    FrmYearCal(core::CalendarState& state, MainWindowLink& link);

    // Opens the window (the main window is already disabled), the year bar
    // with the input focus, and fills it for CalYear.
    void ShowYearCalendar();
    // The twelve blocks of CalYear; leaves the month model on December of
    // that year and the bar on CalYear.
    void FillYearCalendar();

    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Labmonth_Click(int month);
    void Labmonth_DblClick(int month);
    void vsbyearcal_Change();
    void vsbyearcal_Scroll();
    void cmdexit_Click();

    // A month has been chosen since the last year change.
    bool YearCalChanged() const { return yearCalChanged_; }
    // Loaded and not left since.
    bool Loaded() const { return loaded_; }
    const DecemberModel& YearModel() const { return december_; }

    // Months are 1..12.
    QLabel* Labmonth(int month) const { return labmonth_.at(static_cast<size_t>(month)); }
    QLabel* Labcaption(int month) const { return labcaption_.at(static_cast<size_t>(month)); }
    QLabel* Labname(int month) const { return labname_.at(static_cast<size_t>(month)); }
    ClassicScrollBar* Vsbyearcal() const { return vsbyearcal_; }
    QAction* Cmdexit() const { return cmdexit_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void BuildControls();
    void ColourMonths();
    void Leave();

    core::CalendarState& state_;
    MainWindowLink& link_;
    DecemberModel december_;
    bool loaded_ = false;
    bool yearCalChanged_ = false;
    std::array<QLabel*, 13> labmonth_{};
    std::array<QLabel*, 13> labcaption_{};
    std::array<QLabel*, 13> labname_{};
    ClassicScrollBar* vsbyearcal_ = nullptr;
    QAction* cmdexit_ = nullptr;
};

}  // namespace ui
