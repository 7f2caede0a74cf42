#pragma once
// frmReport, "Tarnwick Database": the record window's current rows as the
// fixed-width report text, printed in numbered pages through the main
// window's printer set-up (to a PDF file where the system has no printer).

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "calendar_ui/main_window_link.h"
#include "core/calendar_state.h"
#include "fishing_db/database_report.h"

class QAction;
class QPlainTextEdit;
class QPrinter;

namespace fishing_db {

// Prints the pages on printer, one printed page per report page, in the
// report's bold fixed-width face at 10 points; the lines are spaced so that
// a full page fits the paper. False when the printer cannot be drawn on.
bool PrintReportPages(QPrinter& printer, const std::vector<ReportPage>& pages);

// Where the printout goes when the system has no printer: "Tarnwick DataBase
// Report.pdf" among the user's documents (or in the home folder).
QString ReportPdfPath();

// Told while the report's text is made: once with 0 before the first line,
// then after each line with the lines made so far, 1 to rowCount. The record
// window's progress bar takes it.
using ReportProgress = std::function<void(int lines, int rowCount)>;

class frmReport : public QDialog {
    Q_OBJECT
  public:
    // Builds the text from the rows of recordSource on the record window's
    // database, telling progress how far it is. The window lies at the
    // record window's left edge, 350 twips below its top.
    frmReport(core::CalendarState& state, ui::MainWindowLink& link, const QString& recordSource,
              const ReportProgress& progress, const QRect& recordWindow);

    void mnuPrint_Click();
    void mnuExit_Click();

    // The report text with its CR LF line ends, as it is printed.
    const QString& Text() const { return text_; }
    QPlainTextEdit* R1() const { return r1_; }
    QAction* mnuPrint() const { return mnuPrint_; }
    QAction* mnuExit() const { return mnuExit_; }

  private:
    // The column headings on client, above the text box, each over the
    // first column of its piece of the report line.
    void PlaceHeadings(QWidget* client);
    void ShowText();

    core::CalendarState& state_;
    ui::MainWindowLink& link_;
    QString text_;
    QPlainTextEdit* r1_ = nullptr;
    QAction* mnuPrint_ = nullptr;
    QAction* mnuExit_ = nullptr;
};

}  // namespace fishing_db
