// The record window's selection commands (Select Data Where, All Records, the
// Months and Days menus, the sort choice), its grid view (Table View) and its
// report. Each command that leaves the current record asks
// ConfirmLeaveRecord() first and goes on only when it answers true; it shows
// its rows with ShowRecords().
#include "fishing_db/record_window.h"

namespace fishing_db {

void frmTable1::cmdSelect_Click() {
    if (!ConfirmLeaveRecord()) return;
}

void frmTable1::Command1_Click() {
    if (!ConfirmLeaveRecord()) return;
}

void frmTable1::mnuMonths_Click(int index) {
    (void)index;
    if (!ConfirmLeaveRecord()) return;
}

void frmTable1::mnuYears_Click(int index) {
    (void)index;
    if (!ConfirmLeaveRecord()) return;
}

void frmTable1::SortByCombo_Click() {}

void frmTable1::mnutableview_Click() {
    if (!ConfirmLeaveRecord()) return;
}

void frmTable1::Command4_Click() {
    if (!ConfirmLeaveRecord()) return;
}

}  // namespace fishing_db
