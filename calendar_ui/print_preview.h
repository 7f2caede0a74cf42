#pragma once
// The print preview "Print Calendar": the month page of the shown month in
// a picture, with Close and Print. It leaves the main window enabled, and
// Close only hides it; the next Functions > Print draws the page afresh for
// the month then shown.

#include <QWidget>

#include "calendar_ui/main_window_link.h"
#include "calendar_ui/month_page.h"
#include "calendar_ui/platform/picture_box.h"
#include "calendar_ui/print_pictures.h"
#include "core/calendar_state.h"

class QPushButton;

namespace ui {

class FrmPrint : public QWidget {
    Q_OBJECT
  public:
    FrmPrint(core::CalendarState& state, MainWindowLink& link);

    // Draws the page of the shown month into the picture and shows the
    // window (Functions > Print).
    void PrintACalendar();
    // Close: hides the window, which keeps its drawing.
    void Command1_Click();
    // Print: the printer set-up, then the page enlarged by 1.2 from the
    // top-left corner of the printable area (less where the area is
    // smaller). False when nothing was printed.
    bool Command2_Click();

    PictureBox* PicCal() const { return picCal_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    // The page last drawn.
    const MonthPage& Page() const { return page_; }

  private:
    core::CalendarState& state_;
    MainWindowLink& link_;
    PrintPictures pictures_;
    MonthPage page_;
    PictureBox* picCal_;
    QPushButton* command1_;
    QPushButton* command2_;
};

}  // namespace ui
