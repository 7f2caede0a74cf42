#pragma once
// The lunar events chart window "Lunar Events for Mmm/yyyy": the chart of
// the shown month with Close and Print. Functions > @Glance disables the
// main window and shows it; the main window is enabled again however the
// chart window is closed. Every activation redraws the chart from the month
// the main window shows.

#include <QWidget>

#include "calendar_ui/lunar_chart.h"
#include "calendar_ui/main_window_link.h"
#include "calendar_ui/platform/picture_box.h"
#include "calendar_ui/print_pictures.h"
#include "core/calendar_state.h"

class QPushButton;

namespace ui {

class FrmGlance : public QWidget {
    Q_OBJECT
  public:
    FrmGlance(core::CalendarState& state, MainWindowLink& link);

    // Loads the window when it is not loaded (centred on the screen), shows
    // it and runs its activation.
    void Open();
    void Form_Load();
    // Sets the caption and redraws the whole chart.
    void Form_Activate();
    // 0 Close: the main window enabled, the window unloaded; 1 Print.
    void Cmd_Click(int index);
    // The printer set-up, then the chart enlarged by 1.3 below a title line
    // (less where the printable area is smaller). False when nothing was
    // printed.
    bool PrintChart();

    PictureBox* Pic() const { return pic_; }
    QPushButton* Cmd(int index) const { return index == 0 ? cmd0_ : cmd1_; }
    const LunarChart& Chart() const { return chart_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    core::CalendarState& state_;
    MainWindowLink& link_;
    PrintPictures pictures_;
    LunarChart chart_;
    bool loaded_ = false;
    PictureBox* pic_;
    QPushButton* cmd0_;
    QPushButton* cmd1_;
};

}  // namespace ui
