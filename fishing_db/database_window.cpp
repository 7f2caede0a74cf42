/*
 * Runs the dialog that lists the year files of the data folder and opens, creates, deletes,
 * compacts or repairs them. The commands meet in state_.db.DbPath: selecting a file or creating
 * one sets it, and OpenRecordWindow checks that path, not the selection. The dialog does not show
 * the records itself; it notes the wish and closes, and RunDataBase then opens the record window.
 */
#include "fishing_db/database_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "calendar_ui/platform/busy_pointer.h"
#include "calendar_ui/platform/twips.h"
#include "fishing_db/record_window.h"
#include "fishing_db/year_database.h"
#include "fishing_db/year_files.h"
#include "fishing_db/year_filler.h"

namespace fishing_db {

namespace {

const QString kNoFileSelected = QStringLiteral("No File Selected! ");
const QString kCompactTitle = QStringLiteral("Compact DataBases");
const QString kRepairTitle = QStringLiteral("Repair DataBases");

// The controls in twips within the client area of 3975 by 1710.
struct ButtonSpec {
    const char* caption;
    const char* tip;
    int left, top;
};
constexpr int kButtonWidth = 1035, kButtonHeight = 315;
constexpr int kClientWidth = 3975, kClientHeight = 1710;

}  // namespace

QString MissingYearFileMessage(const QString& name) {
    return QStringLiteral("The DataBase file %1 no longer exists!").arg(name);
}

QString RepairCompletedMessage(const QString& name, const RepairOutcome& outcome) {
    const QString completed = QStringLiteral("Repair Completed!");
    // The short text serves a repair without a rebuild and a rebuild that kept the whole year. A
    // rebuild holding 200 of 365 days adds the second paragraph with both counts.
    if (!outcome.rebuilt || outcome.daysHeld >= outcome.yearDays) return completed;
    return completed +
           QStringLiteral("\n\n%1 holds %2 of the year's %3 days. The damaged file is kept as %4.")
               .arg(name)
               .arg(outcome.daysHeld)
               .arg(outcome.yearDays)
               .arg(outcome.damagedName);
}

FrmSelectDB::FrmSelectDB(core::CalendarState& state, ui::MainWindowLink& link)
    : QDialog(nullptr), state_(state), link_(link) {
    setWindowTitle(QStringLiteral("Database Functions"));
    setFixedSize(ui::TwipsRect(0, 0, kClientWidth, kClientHeight).size());

    dbFiles_ = new QListWidget(this);
    dbFiles_->setGeometry(ui::TwipsRect(60, 180, 1300, 1065));
    dbFiles_->setToolTip(QStringLiteral(" DoubleClick on Year of Interest "));
    dbFiles_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Follows the selection rather than the click, so moving through the list with the keyboard
    // sets DbPath too.
    connect(dbFiles_, &QListWidget::itemSelectionChanged, this, &FrmSelectDB::DBFiles_Click);
    connect(dbFiles_, &QListWidget::itemDoubleClicked, this, [this] { DBFiles_DblClick(); });

    auto button = [this](const ButtonSpec& s) {
        auto* b = new QPushButton(QLatin1String(s.caption), this);
        b->setGeometry(ui::TwipsRect(s.left, s.top, kButtonWidth, kButtonHeight));
        if (s.tip) b->setToolTip(QLatin1String(s.tip));
        // Push buttons in a dialog are auto-default otherwise, and Enter would press one of them.
        b->setAutoDefault(false);
        return b;
    };
    openDBFile_ = button({"Open", " Open Selected File ", 1600, 180});
    deleteDBFile_ = button({"Delete", " Delete Selected File ", 2700, 180});
    closeSelectDB_ = button({"Close", " Close and Exit ", 1600, 540});
    cmdCreate_ = button({"Create", nullptr, 2700, 540});
    cmdRepair_ = button({"Repair", nullptr, 1600, 900});
    cmdCompact_ = button({"Compact", nullptr, 2700, 900});
    connect(openDBFile_, &QPushButton::clicked, this, &FrmSelectDB::OpenDBFile_Click);
    connect(deleteDBFile_, &QPushButton::clicked, this, &FrmSelectDB::DeleteDBFile_Click);
    connect(closeSelectDB_, &QPushButton::clicked, this, &FrmSelectDB::CloseSelectDB_Click);
    connect(cmdCreate_, &QPushButton::clicked, this, &FrmSelectDB::CmdCreate_Click);
    connect(cmdRepair_, &QPushButton::clicked, this, &FrmSelectDB::CmdRepair_Click);
    connect(cmdCompact_, &QPushButton::clicked, this, &FrmSelectDB::CmdCompact_Click);

    pBar1_ = new QProgressBar(this);
    pBar1_->setGeometry(ui::TwipsRect(0, 1395, kClientWidth, 315));
    pBar1_->setTextVisible(false);
    // Hidden until CreateDB starts a fill.
    pBar1_->setVisible(false);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        // The left and top of the available area are added because it need not begin at 0: with an
        // area 1000 wide starting at 50, a window 400 wide goes to 350.
        move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
    }
    // Has to come last, as it fills dbFiles_, which must exist by then.
    Form_Load();
}

FrmSelectDB::~FrmSelectDB() = default;

void FrmSelectDB::Form_Load() {
    folder_ = DataFolder();
    // Creates the folder with its missing parents and leaves an existing one alone, so the listing
    // that follows has a folder to read.
    QDir().mkpath(folder_);
    RefreshFiles();
}

void FrmSelectDB::RefreshFiles() {
    // Done before the listing, so that the list shows the files as this call leaves them.
    FinishInterruptedCommands(folder_);
    dbFiles_->clear();
    dbFiles_->addItems(ListYearDatabases(folder_));
    // Clears the current row as well as the selection, so the next command needs a fresh choice.
    // DbPath keeps its value, because DBFiles_Click ignores an empty name.
    dbFiles_->setCurrentRow(-1);
    dbFiles_->clearSelection();
}

QString FrmSelectDB::SelectedName() const {
    // Single selection gives at most one item; an empty name stands for none.
    const QList<QListWidgetItem*> selected = dbFiles_->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

core::MessageAnswer FrmSelectDB::Message(const QString& text, const QString& title,
                                         core::MessageButtons buttons, core::MessageIcon icon) {
    return link_.Messages().Show(text, title, buttons, icon);
}

// Returns true after telling the user that nothing is selected, and the calling command then
// stops. The answer to the message is not used.
bool FrmSelectDB::NoFileSelected() {
    if (!SelectedName().isEmpty()) return false;
    Message(kNoFileSelected, QString(), core::MessageButtons::kOkCancel,
            core::MessageIcon::kWarning);
    return true;
}

void FrmSelectDB::DBFiles_Click() {
    const QString name = SelectedName();
    // An emptied selection leaves the last path in place, and CmdCreate_Click can still open it
    // after a No.
    if (!name.isEmpty()) state_.db.DbPath = QDir(folder_).filePath(name);
}

void FrmSelectDB::DBFiles_DblClick() {
    OpenDBFile_Click();
}

void FrmSelectDB::OpenRecordWindow() {
    // Taken from the shared state and not from the list, because after a creation the list has no
    // selection while DbPath names the new file.
    const QString path = state_.db.DbPath;
    if (path.isEmpty()) {
        Message(kNoFileSelected, QString(), core::MessageButtons::kOkCancel,
                core::MessageIcon::kWarning);
        return;
    }
    // The file may have gone since the folder was listed. The refresh then drops it from the list,
    // and the dialog stays open for another choice.
    if (!QFileInfo(path).isFile()) {
        Message(MissingYearFileMessage(QFileInfo(path).fileName()), QString(),
                core::MessageButtons::kOk, core::MessageIcon::kWarning);
        RefreshFiles();
        return;
    }
    // accept() ends the exec() in RunDataBase, which reads this flag next.
    recordWindowWanted_ = true;
    accept();
}

void FrmSelectDB::OpenDBFile_Click() {
    if (NoFileSelected()) return;
    // CreateDB writes DbPath too, so it may differ from the selected row; this sets it from the
    // selection again.
    DBFiles_Click();
    OpenRecordWindow();
}

void FrmSelectDB::DeleteDBFile_Click() {
    if (NoFileSelected()) return;
    const core::MessageAnswer a =
        Message(QStringLiteral("Confirm to Delete Selected File "), QString(),
                core::MessageButtons::kYesNo, core::MessageIcon::kQuestion);
    if (a != core::MessageAnswer::kNo) {
        // A file in use or already gone stays as it is, without a message.
        DeleteYearDatabase(QDir(folder_).filePath(SelectedName()));
    }
    // Runs after a No as well and clears the selection. DbPath may still name the deleted file,
    // which the isFile test in OpenRecordWindow catches.
    RefreshFiles();
}

void FrmSelectDB::CloseSelectDB_Click() {
    reject();
}

void FrmSelectDB::CmdCreate_Click() {
    // Read once, so the year in the question is the year that gets created even if the selection
    // changes meanwhile.
    const int year = state_.selection.CalYear;
    // The time the main window showed when Create was pressed: its clock
    // timer may move the hour bar while the question is up.
    const double hourBarUT = state_.selection.HourBarUT;
    const core::MessageAnswer a =
        Message(QStringLiteral("Create DataBase for ") + QString::number(year), QString(),
                core::MessageButtons::kYesNo, core::MessageIcon::kQuestion);
    // Just a failed creation stops here. After a Yes the new or already existing file of that year
    // is opened; after a No, whatever DbPath held before, such as the file selected last, or the
    // no-file message if it is empty.
    if (a == core::MessageAnswer::kYes && !CreateDB(year, hourBarUT)) return;
    OpenRecordWindow();
}

bool FrmSelectDB::CreateDB(int year) {
    // Takes the hour bar as it stands at the call; CmdCreate_Click passes the value it saved
    // before its question instead.
    return CreateDB(year, state_.selection.HourBarUT);
}

bool FrmSelectDB::CreateDB(int year, double hourBarUT) {
    const QString path = YearFilePath(folder_, year);
    // Set before the existence test, so that the caller opens this year's file in both cases that
    // return true: newly filled or already there.
    state_.db.DbPath = path;
    if (QFileInfo::exists(path)) {
        Message(QStringLiteral("DataBase already exists for ") + QString::number(year), QString(),
                core::MessageButtons::kOkCancel, core::MessageIcon::kInformation);
        return true;
    }
    QSqlError error;
    {
        // The inner block ends the life of busy before a message can be shown below.
        ui::BusyPointer busy;
        pBar1_->setVisible(true);
        error = FillYearDatabase(state_, path, hourBarUT, [this](int day, int dayCount) {
            // The range comes first because a progress bar ignores values outside it. With 1 to
            // 365, day 1 shows an empty bar and day 365 a full one.
            pBar1_->setRange(1, dayCount);
            pBar1_->setValue(day);
            // Lets the bar repaint during the fill while clicks and keys are held back, so no
            // second command can start in the middle. Timers still run and may move the hour bar,
            // which is why hourBarUT comes in as a value.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    // Done on failure too, so the list matches the folder before the error is reported. It clears
    // the selection but not DbPath, which the caller opens next.
    RefreshFiles();
    if (error.isValid()) {
        Message(QStringLiteral("Error Creating Database!\n") + error.text(), QString(),
                core::MessageButtons::kOk, core::MessageIcon::kCritical);
        return false;
    }
    return true;
}

void FrmSelectDB::CmdCompact_Click() {
    if (NoFileSelected()) return;
    DBFiles_Click();
    QSqlError error;
    {
        ui::BusyPointer busy;
        error = CompactYearDatabase(state_.db.DbPath);
    }
    Message(error.isValid() ? QStringLiteral("Error Compacting Database!")
                            : QStringLiteral("Compacting Completed!"),
            kCompactTitle, core::MessageButtons::kOk,
            error.isValid() ? core::MessageIcon::kCritical : core::MessageIcon::kInformation);
}

void FrmSelectDB::CmdRepair_Click() {
    if (NoFileSelected()) return;
    DBFiles_Click();
    const RepairOutcome outcome = RepairYearDatabase(state_.db.DbPath);
    const bool failed = outcome.error.isValid();
    // A rebuild can succeed and still lack days, say 300 of 365. That case gets a warning icon
    // with the longer text; an error takes precedence over it.
    const bool daysMissing = outcome.rebuilt && outcome.daysHeld < outcome.yearDays;
    Message(failed ? QStringLiteral("Error Repairing Database!")
                   : RepairCompletedMessage(QFileInfo(state_.db.DbPath).fileName(), outcome),
            kRepairTitle, core::MessageButtons::kOk,
            failed        ? core::MessageIcon::kCritical
            : daysMissing ? core::MessageIcon::kWarning
                          : core::MessageIcon::kInformation);
}

void RunDataBase(core::CalendarState& state, ui::MainWindowLink& link) {
    // Copied out of the dialog before the block destroys it, so the dialog and its widgets are
    // gone when the record window opens. Close ends exec() through reject(), which does not set
    // the flag.
    bool openRecords = false;
    {
        FrmSelectDB window(state, link);
        window.exec();
        openRecords = window.RecordWindowWanted();
    }
    if (!openRecords) return;
    frmTable1 records(state, link);
    records.exec();
}

}  // namespace fishing_db
