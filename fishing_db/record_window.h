#pragma once
// frmTable1, "Tarnwick DataBase": the record window of the fishing database.
// It browses the rows of the year database that DbPath names one at a time,
// shows each day's figures in their display forms with the day's fish picture
// and a drawn Moon, and keeps the fishing log of four fields in the row.
//
// What the selection commands, the grid view and the report build on:
// - Data1() is the data control: its record source is the current query,
//   which the grid view and the report read; ShowRecords() sets a new one,
//   refreshes and shows its first row (how every command re-reads).
// - ConfirmLeaveRecord() is asked first by every command that would leave a
//   record being edited (a selection, the Months and Days menus, the report).
// - The handlers of the selection menus and buttons, the sort choice, Table
//   View and Report live in record_window_commands.cpp; CriteriaPanel() is
//   the room for the criteria, Label9() and SortByCombo() the controls
//   those commands drive, and ReportProgressBar() the report's progress.

#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "calendar_ui/main_window_link.h"
#include "core/calendar_state.h"
#include "fishing_db/record_set.h"
#include "fishing_db/record_view.h"
#include "fishing_db/report_window.h"

class QAction;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ui {
class DataControlBar;
class PictureBox;
}  // namespace ui

namespace fishing_db {

// The record view's first query, and the one the selections start from.
inline constexpr const char* kTable1ByDate = "Select * from table1 order by juliandate";

class SelectionCriteriaPanel;

// The window's boxes, by what they show: the day's computed figures, the
// rating and the Moon's age (read-only), and the two log boxes typed into.
enum class RecordBox {
    Date,                  // txtFields(1), the date as stored
    DayOfYear,             // Text3
    SunRise,               // FakeTextBox(2)
    SunSet,                // FakeTextBox(3)
    DaylightHours,         // Text5
    CivilTwilight,         // txtFields(4)
    NauticalTwilight,      // txtFields(5)
    AstronomicalTwilight,  // txtFields(6)
    MoonRise,              // txtFields(7)
    MoonSet,               // txtFields(8)
    Major1,                // FakeTextBox(0)
    Major2,                // FakeTextBox(1)
    Minor1,                // txtFields(11)
    Minor2,                // txtFields(12)
    Rating,                // txtFields(14)
    MoonAge,               // txtFields(15)
    TotalTaken,            // txtFields(17), filled from Combo4
    TakenWith,             // txtFields(18)
};
inline constexpr int kRecordBoxCount = static_cast<int>(RecordBox::TakenWith) + 1;

// The buttons under the navigation bar, left to right.
enum class RecordButton { Edit, Update, Report, AllRecords };
inline constexpr int kRecordButtonCount = static_cast<int>(RecordButton::AllRecords) + 1;

class frmTable1 : public QDialog {
    Q_OBJECT
  public:
    // messages: where the window's message boxes go; null for boxes of its
    // own, owned by this window, so that the main window stays behind it.
    frmTable1(core::CalendarState& state, ui::MainWindowLink& link,
              core::MessageBoxes* messages = nullptr);
    ~frmTable1() override;

    core::CalendarState& State() { return state_; }
    ui::MainWindowLink& Link() { return link_; }
    core::MessageBoxes& Messages() { return *messages_; }
    RecordSet& Data1() { return data1_; }

    // Sets the record source, refreshes, moves to the last row and back to the
    // first and shows it; a failure shows the data error message and gives
    // false.
    bool ShowRecords(const QString& recordSource);
    // Whether a record is being edited (after Edit, until Update).
    bool Editing() const { return editing_; }
    // Asked before a command leaves the record being edited: Yes saves it
    // (true when the save worked), No drops the typed text and leaves edit
    // mode (true), Cancel keeps the record in edit mode with the typed text
    // (false). True at once when no record is being edited.
    bool ConfirmLeaveRecord();

    // The handlers of the window, named after their control and its event.
    void Form_Activate();
    void Data1_Reposition();
    void Data1_Error(const QSqlError& error);
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void mnuExit_Click();
    // The selection commands, the grid view and the report.
    void cmdSelect_Click();
    void Command1_Click();
    void mnuMonths_Click(int index);
    void mnuYears_Click(int index);
    void SortByCombo_Click();
    void mnutableview_Click();
    void Command4_Click();

    void DisableControl(QWidget* control) { SetControl(control, false); }
    void EnableControl(QWidget* control) { SetControl(control, true); }
    void DisableControl(QAction* control) { SetControl(control, false); }
    void EnableControl(QAction* control) { SetControl(control, true); }

    // The controls, for the commands and for tests.
    QLineEdit* Box(RecordBox box) const { return boxes_[static_cast<size_t>(box)]; }
    // The boxes by the numbers of their control arrays: txtFields 1, 4 to 8,
    // 11, 12, 14, 15, 17 and 18 (null for any other), FakeTextBox 0 to 3.
    QLineEdit* txtFields(int index) const;
    QLineEdit* FakeTextBox(int index) const;
    QLabel* Label3() const { return label3_; }
    QLineEdit* Text3() const { return Box(RecordBox::DayOfYear); }
    QLineEdit* Text5() const { return Box(RecordBox::DaylightHours); }
    QLabel* Label7() const { return label7_; }
    QLabel* Label8() const { return label8_; }
    QLabel* Label9() const { return label9_; }
    // QuarterFish, HalfFish, ThreeQuarterfish, WholeFish: ratings 1..4.
    QLabel* Fish(int rating) const { return fish_[static_cast<size_t>(rating - 1)]; }
    ui::PictureBox* PicM() const { return picM_; }
    QComboBox* PeakTimeCombo() const { return peakTimeCombo_; }
    QComboBox* Combo4() const { return combo4_; }
    QComboBox* SortByCombo() const { return sortByCombo_; }
    QPlainTextEdit* Text7() const { return text7_; }
    QPushButton* Button(RecordButton b) const { return buttons_[static_cast<size_t>(b)]; }
    QPushButton* cmdEdit() const { return Button(RecordButton::Edit); }
    QPushButton* cmdUpdate() const { return Button(RecordButton::Update); }
    QPushButton* Command4() const { return Button(RecordButton::Report); }
    QPushButton* Command1() const { return Button(RecordButton::AllRecords); }
    QPushButton* cmdSelect() const { return cmdSelect_; }
    QAction* mnuExit() const { return mnuExit_; }
    QAction* mnutableview() const { return mnutableview_; }
    QMenu* mnuMonths() const { return mnuMonths_; }
    QMenu* mnuYears() const { return mnuYears_; }
    QProgressBar* ProgressBar1() const { return progressBar1_; }
    // The report's progress on ProgressBar1: shown with the report's rows as
    // its range from the first line and hidden after the last.
    ReportProgress ReportProgressBar() const;
    SelectionCriteriaPanel* CriteriaPanel() const { return criteriaPanel_; }
    QWidget* Data1Bar() const;
    QString Data1Caption() const;

    // The sort choice for the next selection, 0..5.
    int SortOrder = 0;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  public slots:
    void reject() override;

  private:
    void Form_Load();
    // The controls, part by part, in the order of the window's tab chain.
    void BuildMenus();
    QLayout* BuildFigures();
    QLayout* BuildMoonAndLog();
    QLayout* BuildSelection();
    void BuildNavigation(QBoxLayout* outer);
    QLineEdit* MakeBox(RecordBox box, int widthPx);
    // A caption or a text label of the window.
    QLabel* MakeLabel(const char* text);
    void ApplyView(const RecordView& v);
    void DrawMoon(int waxing, int percent);
    // The controls that take input only while a record is edited: Update
    // and the log's boxes and lists.
    std::vector<QWidget*> EditModeControls() const;
    void SetLogEditing(bool on);
    // The texts of the four log boxes.
    struct LogBoxTexts {
        QString TotalTaken, TakenWith, PeakTime, Notes;
    };
    LogBoxTexts CurrentLogBoxTexts() const;
    // The log fields whose boxes differ from what the record view put in.
    LogEntry TypedLog() const;
    void SetControl(QWidget* control, bool enabled);
    void SetControl(QAction* control, bool enabled);
    void Navigate(bool (RecordSet::*move)());

    core::CalendarState& state_;
    ui::MainWindowLink& link_;
    // The messages given to the window, passed on to the grid view; null
    // when the window shows boxes of its own.
    core::MessageBoxes* givenMessages_;
    std::unique_ptr<core::MessageBoxes> ownMessages_;
    core::MessageBoxes* messages_;
    RecordSet data1_;
    bool needLoad_ = true;
    bool editing_ = false;
    bool closing_ = false;
    int lastWaxing_ = 0;
    LogBoxTexts shownLog_;

    ui::DataControlBar* data1Bar_ = nullptr;
    std::array<QLineEdit*, kRecordBoxCount> boxes_{};
    QLabel* label3_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    std::array<QLabel*, 4> fish_{};
    ui::PictureBox* picM_ = nullptr;
    QComboBox* peakTimeCombo_ = nullptr;
    QComboBox* combo4_ = nullptr;
    QComboBox* sortByCombo_ = nullptr;
    QPlainTextEdit* text7_ = nullptr;
    std::array<QPushButton*, kRecordButtonCount> buttons_{};
    QPushButton* cmdSelect_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnutableview_ = nullptr;
    QMenu* mnuMonths_ = nullptr;
    QMenu* mnuYears_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    SelectionCriteriaPanel* criteriaPanel_ = nullptr;
};

}  // namespace fishing_db
