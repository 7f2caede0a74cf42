#pragma once
// FrmSelectDB, "Database Functions": the entry to the fishing database. It
// lists the year databases of the data folder and opens, deletes, creates,
// compacts and repairs them. Open, a double click and Create set DbPath and
// close the window; the record window then shows that file (RunDataBase).

#include <QDialog>
#include <QString>

#include "calendar_ui/main_window_link.h"
#include "core/calendar_state.h"
#include "fishing_db/year_files.h"

class QListWidget;
class QProgressBar;
class QPushButton;

namespace fishing_db {

class FrmSelectDB : public QDialog {
    Q_OBJECT
  public:
    FrmSelectDB(core::CalendarState& state, ui::MainWindowLink& link);
    ~FrmSelectDB() override;

    // After the window has closed: whether it asked for the record window on
    // DbPath (Open, a double click, Create).
    bool RecordWindowWanted() const { return recordWindowWanted_; }

    // The handlers, named after their control and its event.
    void DBFiles_Click();
    void DBFiles_DblClick();
    void OpenDBFile_Click();
    void DeleteDBFile_Click();
    void CloseSelectDB_Click();
    void CmdCreate_Click();
    void CmdRepair_Click();
    void CmdCompact_Click();
    // Makes and fills the year's database unless it exists; DbPath names it
    // in both cases. False when the file could not be made (the failure has
    // been shown). The rows take the illumination at the hour-bar time of
    // the call.
    bool CreateDB(int year);

    // The file list's folder (the data folder) and its selected name, empty
    // while none is selected.
    const QString& Folder() const { return folder_; }
    QString SelectedName() const;
    // Re-reads the folder into the file list; nothing is selected after it.
    void RefreshFiles();

    QListWidget* DBFiles() const { return dbFiles_; }
    QPushButton* OpenDBFile() const { return openDBFile_; }
    QPushButton* DeleteDBFile() const { return deleteDBFile_; }
    QPushButton* CloseSelectDB() const { return closeSelectDB_; }
    QPushButton* CmdCreate() const { return cmdCreate_; }
    QPushButton* CmdRepair() const { return cmdRepair_; }
    QPushButton* CmdCompact() const { return cmdCompact_; }
    QProgressBar* PBar1() const { return pBar1_; }

  private:
    void Form_Load();
    // CreateDB with the illumination at hourBarUT for every row.
    bool CreateDB(int year, double hourBarUT);
    // Closes the window for the record window on DbPath, when DbPath names a
    // file that is there; else says what is wrong and stays.
    void OpenRecordWindow();
    bool NoFileSelected();
    core::MessageAnswer Message(const QString& text, const QString& title,
                                core::MessageButtons buttons, core::MessageIcon icon);

    core::CalendarState& state_;
    ui::MainWindowLink& link_;
    QString folder_;
    bool recordWindowWanted_ = false;

    QListWidget* dbFiles_ = nullptr;
    QPushButton* openDBFile_ = nullptr;
    QPushButton* deleteDBFile_ = nullptr;
    QPushButton* closeSelectDB_ = nullptr;
    QPushButton* cmdCreate_ = nullptr;
    QPushButton* cmdRepair_ = nullptr;
    QPushButton* cmdCompact_ = nullptr;
    QProgressBar* pBar1_ = nullptr;
};

// The DataBase menu's command: the database window, modal, and after it the
// record window on the file it chose, modal too.
void RunDataBase(core::CalendarState& state, ui::MainWindowLink& link);

// What Open says of a listed file that is gone.
QString MissingYearFileMessage(const QString& name);

// What Repair says of the file `name` once the repair has not failed:
// "Repair Completed!", and when the rebuilt file lacks days of its year, how
// many of them it holds and the name the damaged file is kept under.
QString RepairCompletedMessage(const QString& name, const RepairOutcome& outcome);

}  // namespace fishing_db
