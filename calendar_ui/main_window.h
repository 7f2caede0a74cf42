#pragma once
// The main window: one month of rated days as 37 day cells, the info panel of
// the selected day, the moon picture, the hour bar and the year bar, the
// month controls, the status bar and the menus. It owns the selection (in
// the calendar state), runs the month refresh that every change of month,
// year, location or option ends in, and follows the pointer over the day
// cells, the hour bar and the clock.
//
// The window decides nothing itself: cell contents, label texts and colours,
// tooltips, the moon picture, the day line, the hour bar's time, the menu
// tree and what its options change come from the plain functions of
// month_grid.h, info_panel.h, moon_picture.h, day_selection.h and
// main_menus.h; the window applies them.

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "calendar_ui/day_selection.h"
#include "calendar_ui/main_menus.h"
#include "calendar_ui/main_window_layout.h"
#include "calendar_ui/main_window_link.h"
#include "calendar_ui/month_grid.h"
#include "calendar_ui/platform/classic_scroll_bar.h"
#include "calendar_ui/platform/clock.h"
#include "calendar_ui/platform/picture_box.h"
#include "calendar_ui/platform/printer_setup.h"
#include "calendar_ui/platform/status_bar.h"
#include "core/calendar_state.h"
#include "core/location.h"
#include "core/message_box.h"

class QAction;
class QActionGroup;
class QGroupBox;
class QHelpEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace ui {

class ActivationWatcher;
class HelpWindow;

// The menu bar's items, one QAction per command (built from MainMenuTree()).
// The captions and check marks of the option and location items follow the
// settings in force; ApplyLocation brings them up to date. Arrays are indexed
// as the menus number their items (locations 1..10).
struct MainMenus {
    QAction* mnuExit = nullptr;        // "E&xit"
    QAction* RunDataBase = nullptr;    // "DataBase"
    QAction* mnuyearly = nullptr;      // "&Yearly"
    QMenu* functions = nullptr;        // "&Functions"
    QAction* PrintCalendar = nullptr;  // "&Print"
    QAction* AtAGlance = nullptr;      // "@Glance"
    QAction* ShowList = nullptr;       // "&Table"
    QMenu* options = nullptr;          // "&Options"
    QMenu* timeFormats = nullptr;      // "Time Formats"
    QMenu* mice = nullptr;             // "Mouse"
    QMenu* pan = nullptr;              // "PAngle"
    QMenu* locations = nullptr;        // "Locations"
    QMenu* selectLocation = nullptr;   // "Select A Location"
    QMenu* editLocation = nullptr;     // "Edit A Location"
    QMenu* help = nullptr;             // "&Help"
    QAction* HelpContents = nullptr;   // "&Contents"
    QAction* MnuAbout = nullptr;       // "&About"
    std::array<QAction*, 2> DST{};     // "Daylight Savings", "Standard"
    std::array<QAction*, 2> Mouse{};   // "On Move", "On Click"
    std::array<QAction*, 2> Pangle{};  // "Parallactic Off", "Parallactic On"
    std::array<QAction*, 11> DLoc{};   // Select A Location, 1..10
    std::array<QAction*, 11> Loc{};    // Edit A Location, 1..10
    // The exclusive groups of the checked items.
    QActionGroup* dstGroup = nullptr;
    QActionGroup* mouseGroup = nullptr;
    QActionGroup* pangleGroup = nullptr;
    QActionGroup* dlocGroup = nullptr;
};

class FrmCalendar : public QMainWindow, public MainWindowLink {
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

    // The link the companion windows receive (main_window_link.cpp).
    // The month refresh; the info panel and the moon picture of the last
    // figures on this window.
    void ShowMonth() override;
    void DoLabels() override;
    void DrawMoonPhase() override;
    void ApplyLocation() override;
    int YearBar() const override;
    void SetYearBar(int year) override;
    void HourBarToNoon() override;
    // The printer set-up ("Printer Setup") that every printout shows first,
    // the message boxes this window shows, and boxes that stand over another
    // window of the program.
    PrinterSetupSeam& PrintDialog() override;
    core::MessageBoxes& Messages() override;
    std::unique_ptr<core::MessageBoxes> MessagesOver(QWidget& window) override;
    std::unique_ptr<core::InputBoxes> InputsOver(QWidget& window) override;
    void SetMainEnabled(bool enabled) override;
    QRect MainGeometry() const override;
    QWidget* MainWidget() override;

    // The parts of the month refresh.
    void PaintMonthGrid();
    void MarkDayCell(int cell);
    // Takes the selection frame off a cell: the cell's picture as it was
    // before the frame was drawn.
    void UnmarkDayCell(int cell);
    void SetPhaseLegend();

    // The commands that open the companion windows; the menu items of those
    // set are enabled.
    void SetCompanions(CompanionCommands commands);
    const CompanionCommands& Companions() const { return companions_; }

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

    // The day cells (0..36): a click selects the day, a double click asks
    // for its details, a press runs the clock and with the right button on
    // the selected cell asks for the day graph, a move shows the day line
    // and in "On Move" mode the hovered day's figures.
    void txtpic_Click(int cell);
    void txtpic_DblClick(int cell);
    void txtpic_MouseDown(int cell, Qt::MouseButton button);
    void txtpic_MouseMove(int cell);
    // The pointer over the window's own background: the day line goes.
    void Form_MouseMove();
    // A click on a label; the hour label resets the hour bar to noon.
    void Label_Click(int index);
    // Every 10 seconds: on today the hour bar follows the clock's minute.
    void Timer1_Timer();
    // The day recomputation: the day's figures of SelJD at the hour-bar
    // time, the info panel and the moon picture.
    void RecomputeDay();

    // The menu commands.
    void mnuExit_Click();
    void Form_Unload();
    void DST_Click(int index);
    void Mouse_Click(int index);
    void Pangle_Click(int index);
    void DLoc_Click(int index);
    void Loc_Click(int index);
    void RunDataBase_Click();
    void mnuyearly_Click();
    void PrintCalendar_Click();
    void AtAGlance_Click();
    void ShowList_Click();
    void MnuAbout_Click();
    void HelpContents_Click();
    // Shows the help at a help context's topic (0: the top), or a message
    // when the help file is missing.
    void ShowHelp(int helpContext);

    // The window half of ApplyLocation.
    void ShowLocation(const core::CalendarState& state);

    // Its controls, as tests and the program entry reach them.
    ClassicScrollBar* VsbYear() const { return vsbYear_; }
    ClassicScrollBar* VsbHour() const { return vsbHour_; }
    QLabel* Label(MainLabel label) const { return labels_.at(static_cast<size_t>(label)); }
    QGroupBox* Frame(MainFrame frame) const { return frames_.at(static_cast<size_t>(frame)); }
    PictureBox* Txtpic(int cell) const { return txtpic_.at(static_cast<size_t>(cell)); }
    PictureBox* PicM() const { return picM_; }
    PictureBox* ToPict() const { return toPict_; }
    QPushButton* IncMonth() const { return incMonth_; }
    QPushButton* DecMonth() const { return decMonth_; }
    QPushButton* CmdNOW() const { return cmdNow_; }
    PanelStatusBar* StatusBar1() const { return statusBar_; }
    const MainMenus& Menus() const { return menus_; }
    // The help file named at load.
    QString HelpFile() const { return helpFile_; }
    // A test's own printer set-up and message boxes in place of the window's.
    void SetPrintDialog(std::unique_ptr<PrinterSetupSeam> dialog) {
        printDialog_ = std::move(dialog);
    }
    void SetMessageBoxes(std::unique_ptr<core::MessageBoxes> messages) {
        messages_ = std::move(messages);
    }
    // What ends the program once the settings are saved (the event loop's
    // exit); a test puts its own in place.
    void SetProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }
    HelpWindow* Help() const { return help_.get(); }
    QTimer* Timer1() const { return timer1_; }
    // How many times the window has run the engine's day routines for a
    // date (a Sun-and-Moon pass, or the Moon alone at activation).
    int EngineRuns() const { return engineRuns_; }

    bool Loading() const { return loading_; }

  signals:
    // A month refresh ran to its end (not one that SkipRefresh stopped).
    void MonthShown();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void BuildControls();
    void BuildMenus();
    // Keeps an item in its member of menus_ and connects it to its handler,
    // from the command it gives; a submenu is kept by which one it is.
    void BindMenuItem(QAction* action, MenuCommand command, int index);
    void KeepSubmenu(QMenu* menu, Submenu which);
    void ShowOptionChecks();
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The tooltips computed from the current figures; false for other widgets.
    bool ShowComputedTooltip(QObject* watched, QHelpEvent* help);
    bool MenuHelpKey(QObject* menu);
    // The hour bar to noon without its change recomputing the day, for a
    // caller that recomputes right after.
    void HourBarToNoonQuietly();
    void UpdateHourBarUT();
    void SaveAndEnd();
    QDate Today() const { return clock_.Now().date(); }
    QLabel* AddLabel(MainLabel label, QWidget* parent, const QRect& pixels, Qt::Alignment align);

    core::CalendarState& state_;
    const Clock& clock_;
    bool loading_ = false;
    bool quietHourBar_ = false;  // the hour bar's change leaves the day to its caller
    bool ended_ = false;
    int engineRuns_ = 0;
    QString helpFile_;
    HoverMemory hover_;

    std::array<QLabel*, kMainLabelSlots> labels_{};
    std::array<QGroupBox*, kMainFrames> frames_{};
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
    QWidget* client_ = nullptr;
    QTimer* timer1_ = nullptr;
    ActivationWatcher* activation_ = nullptr;
    std::unique_ptr<PrinterSetupSeam> printDialog_;
    std::unique_ptr<core::MessageBoxes> messages_;
    std::function<void()> programEnd_;
    std::unique_ptr<HelpWindow> help_;
    CompanionCommands companions_;

    // The marked cell and its picture from before the frame, which covers
    // part of the day number.
    int unmarkedCell_ = -1;
    QImage unmarkedPicture_;

    // The rating pictures Pic(1..4) and the phase pictures, drawn once.
    std::array<QImage, 5> ratingPictures_;
    CellPictures gridPictures_;
};

}  // namespace ui
