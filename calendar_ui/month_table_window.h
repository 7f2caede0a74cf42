#pragma once
// The month table window "Monthly Data for <location>": the shown month's
// rows, rebuilt on every activation, with Print, ClipBoard and Close.
// Functions > Table disables the main window and shows it; however it is
// closed, it enables the main window again, re-applies the location and
// refreshes the month, which puts back the figures of the selected day that
// building the table replaced.

#include <QWidget>
#include <array>

#include "calendar_ui/main_window_link.h"
#include "core/calendar_state.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {

class FrmList : public QWidget {
    Q_OBJECT
  public:
    FrmList(core::CalendarState& state, MainWindowLink& link);

    // Loads the window when it is not loaded (centred on the screen), shows
    // it and runs its activation.
    void Open();
    void Form_Load();
    // Rebuilds the whole table for the shown month.
    void Form_Activate();
    // Close: unloads the window (see Form_Unload).
    void Command1_Click();
    // ClipBoard: the title, the wide headings and the rows, CR LF line ends.
    void Command2_Click();
    // Print: PrintTheTable.
    void Command3_Click();
    // The main window enabled, the location re-applied, the month refreshed.
    void Form_Unload();
    // The printer set-up, then the title, the wide headings and the rows in
    // one serif font (the condensed face when the rows would not fit the
    // page's width, and smaller still as a whole when they would not fit
    // the page). False when nothing was printed.
    bool PrintTheTable();

    // The table text as built: every row with its CR LF.
    const QString& TableText() const { return table_; }
    QLabel* Label(int index) const { return labels_.at(static_cast<size_t>(index)); }
    QPlainTextEdit* Text1() const { return text1_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command3() const { return command3_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    core::CalendarState& state_;
    MainWindowLink& link_;
    bool loaded_ = false;
    QString table_;
    std::array<QLabel*, 4> labels_{};
    QPlainTextEdit* text1_;
    QGroupBox* frame1_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
};

}  // namespace ui
