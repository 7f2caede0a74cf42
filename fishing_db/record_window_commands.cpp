// The record window's selection commands (Select Data Where, All Records, the
// Months and Days menus, the sort choice), its grid view (Table View) and its
// report. Each command that leaves the current record asks
// ConfirmLeaveRecord() first and goes on only when it answers true; it shows
// its rows with ShowRecords().
#include <QComboBox>
#include <QLabel>

#include "calendar_ui/platform/busy_pointer.h"
#include "fishing_db/criteria_panel.h"
#include "fishing_db/grid_view.h"
#include "fishing_db/record_window.h"
#include "fishing_db/report_window.h"
#include "fishing_db/selection_queries.h"

namespace fishing_db {

void frmTable1::cmdSelect_Click() {
    const SelectionPlan plan = PlanSelection(CriteriaPanel()->Criteria(), SortOrder);
    if (!plan.refusal.isEmpty()) {
        Messages().Show(plan.refusal, QString(), core::MessageButtons::kOk,
                        core::MessageIcon::kNone);
        return;
    }
    if (!ConfirmLeaveRecord()) return;
    // The record set holds its rows in memory and no statement on the file,
    // so the steps can replace the working tables under the view, on its
    // connection; on failure they are rolled back and the view stays as it
    // was.
    QSqlError error;
    {
        ui::BusyPointer busy;
        error = data1_.RunTableSteps(plan.steps);
    }
    if (error.isValid()) {
        Data1_Error(error);
        return;
    }
    SortOrder = plan.sortOrder;
    Label9()->setText(plan.sortLabel);
    ShowRecords(plan.recordSource);
}

void frmTable1::Command1_Click() {
    if (!ConfirmLeaveRecord()) return;
    // A file that cannot be read for the view cannot be copied either: its
    // failure is told once.
    if (!ShowRecords(QLatin1String(kAllRecordsSource))) return;
    QSqlError error;
    {
        ui::BusyPointer busy;
        error = data1_.RunTableSteps(AllRecordsSteps());
    }
    if (error.isValid()) Data1_Error(error);
}

void frmTable1::mnuMonths_Click(int index) {
    if (index < 0 || index > 11) return;
    if (!ConfirmLeaveRecord()) return;
    CriteriaPanel()->Command2_Click();
    CriteriaPanel()->Command3_Click();
    CriteriaPanel()->ClearMonthBoxes();
    ShowRecords(MonthRecordSource(index + 1));
}

void frmTable1::mnuYears_Click(int index) {
    if (index < 0 || index >= static_cast<int>(kDaysQueries.size())) return;
    if (!ConfirmLeaveRecord()) return;
    ShowRecords(QLatin1String(kDaysQueries[static_cast<size_t>(index)].recordSource));
}

void frmTable1::SortByCombo_Click() {
    SortOrder = SortOrderForEntry(SortByCombo()->currentText(), SortOrder);
}

void frmTable1::mnutableview_Click() {
    {
        frmTable2 grid(state_, Data1().RecordSource(), givenMessages_);
        grid.exec();
    }
    // Back in this window: its activation finds a picked row.
    Form_Activate();
}

void frmTable1::Command4_Click() {
    if (!ConfirmLeaveRecord()) return;
    {
        frmReport report(state_, link_, Data1().RecordSource(), ReportProgressBar(), geometry());
        report.exec();
    }
    Form_Activate();
}

}  // namespace fishing_db
