#pragma once
// The main window: one month of rated days as 37 day cells, the info panel of
// the selected day, the moon picture, the hour bar and the year bar, the
// month controls and the status bar. It owns the selection (in the
// calendar state) and runs the month refresh that every change of month,
// year, location or option ends in.
//
// The window decides nothing itself: cell contents, label texts and colours,
// tooltips and the moon picture come from the plain functions of
// month_grid.h, info_panel.h and moon_picture.h; the window applies them.

#include <QImage>
#include <QMainWindow>
#include <array>
#include <memory>

#include "calendar_ui/month_grid.h"
#include "calendar_ui/platform/classic_scroll_bar.h"
#include "calendar_ui/platform/clock.h"
#include "calendar_ui/platform/picture_box.h"
#include "calendar_ui/platform/printer_setup.h"
#include "calendar_ui/platform/status_bar.h"
#include "core/calendar_state.h"
#include "core/location.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace ui {

class ActivationWatcher;

// The menu items whose captions and check marks follow the settings in
// force; ApplyLocation brings them up to date. Arrays are indexed as the
// menus number their items (locations 1..10).
struct MainMenus {
    QMenu* options = nullptr;          // "&Options"
    QMenu* timeFormats = nullptr;      // "Time Formats"
    QMenu* mice = nullptr;             // "Mouse"
    QMenu* pan = nullptr;              // "PAngle"
    QMenu* locations = nullptr;        // "Locations"
    QMenu* selectLocation = nullptr;   // "Select A Location"
    QMenu* editLocation = nullptr;     // "Edit A Location"
    std::array<QAction*, 2> DST{};     // "Daylight Savings", "Standard"
    std::array<QAction*, 2> Mouse{};   // "On Move", "On Click"
    std::array<QAction*, 2> Pangle{};  // "Parallactic Off", "Parallactic On"
    std::array<QAction*, 11> DLoc{};   // Select A Location, 1..10
    std::array<QAction*, 11> Loc{};    // Edit A Location, 1..10
};

class FrmCalendar : public QMainWindow, public core::LocationDisplay {
    Q_OBJECT
  public:
    // The window over the program's state; today comes from the clock.
    FrmCalendar(core::CalendarState& state, const Clock& clock, QWidget* parent = nullptr);
    ~FrmCalendar() override;

    // Loads the window (Form_Load), shows it and runs its first activation.
    void Show();

    // The load and the activation among the program's windows.
    void Form_Load();
    void Form_Activate();

    // The month refresh and its parts.
    void ShowMonth();
    void PaintMonthGrid();
    void MarkDayCell(int cell);
    void SetPhaseLegend();
    void DoLabels();
    // The moon picture of the last figures on this window.
    void DrawMoonPhase();

    // The month and year controls.
    void IncMonth_Click();
    void DecMonth_Click();
    void CmdNOW_Click();
    void VsbYear_Change();
    void VsbYear_Scroll();
    // The hour bar's events.
    void VsbHour_Change();
    void VsbHour_Scroll();
    // A click on the moon picture, plain or turned: the turned view once.
    void PicM_Click();

    // The window half of ApplyLocation.
    void ShowLocation(const core::CalendarState& state) override;

    // What the other windows use of this one.
    core::CalendarState& State() { return state_; }
    ClassicScrollBar* VsbYear() const { return vsbYear_; }
    ClassicScrollBar* VsbHour() const { return vsbHour_; }
    QLabel* Label(int index) const { return labels_.at(static_cast<size_t>(index)); }
    QGroupBox* Frame(int index) const { return frames_.at(static_cast<size_t>(index)); }
    PictureBox* Txtpic(int cell) const { return txtpic_.at(static_cast<size_t>(cell)); }
    PictureBox* PicM() const { return picM_; }
    PictureBox* ToPict() const { return toPict_; }
    PictureBox* Pic(int index) const { return index == 30 ? pic30_ : pic31_; }
    QPushButton* IncMonth() const { return incMonth_; }
    QPushButton* DecMonth() const { return decMonth_; }
    QPushButton* CmdNOW() const { return cmdNow_; }
    PanelStatusBar* StatusBar1() const { return statusBar_; }
    const MainMenus& Menus() const { return menus_; }
    // The phase icons the grid paints, by phase 1..4, as SetPhaseLegend set them.
    const CellPictures& GridPictures() const { return gridPictures_; }
    // The help file named at load.
    QString HelpFile() const { return helpFile_; }
    // The printer set-up ("Printer Setup") that every printout shows first;
    // a test puts its own in place.
    PrinterSetupSeam& PrintDialog() { return *printDialog_; }
    void SetPrintDialog(std::unique_ptr<PrinterSetupSeam> dialog) {
        printDialog_ = std::move(dialog);
    }

    bool Loading() const { return loading_; }
    // 1: the next ShowMonth only resets it to 0 (a month step across a year).
    int SkipRefresh = 0;
    // Day of the month of the selected (or hovered) date.
    int CalDay = 1;

  signals:
    // A month refresh ran to its end (not one that SkipRefresh stopped).
    void MonthShown();

  private:
    void BuildControls();
    void BuildMenus();
    void ShowOptionChecks();
    bool eventFilter(QObject* watched, QEvent* e) override;
    QDate Today() const { return clock_.Now().date(); }
    QLabel* AddLabel(int index, QWidget* parent, const QRect& twips, Qt::Alignment align);

    core::CalendarState& state_;
    const Clock& clock_;
    bool loading_ = false;
    QString helpFile_;

    std::array<QLabel*, 33> labels_{};
    std::array<QGroupBox*, 5> frames_{};
    std::array<PictureBox*, kDayCells> txtpic_{};
    PictureBox* picM_ = nullptr;
    PictureBox* toPict_ = nullptr;
    PictureBox* pic30_ = nullptr;
    PictureBox* pic31_ = nullptr;
    ClassicScrollBar* vsbHour_ = nullptr;
    ClassicScrollBar* vsbYear_ = nullptr;
    QPushButton* decMonth_ = nullptr;
    QPushButton* cmdNow_ = nullptr;
    QPushButton* incMonth_ = nullptr;
    PanelStatusBar* statusBar_ = nullptr;
    MainMenus menus_;
    ActivationWatcher* activation_ = nullptr;
    std::unique_ptr<PrinterSetupSeam> printDialog_;

    // The rating pictures Pic(1..4) and the phase pictures, drawn once.
    std::array<QImage, 5> ratingPictures_;
    CellPictures gridPictures_;
};

}  // namespace ui
