/*
 * Runs Qt's modal print dialog on the caller's printer, which takes the accepted settings
 * directly.
 */
#include "calendar_ui/platform/printer_setup.h"

#include <QPrintDialog>
#include <QPrinter>

namespace ui {

bool QtPrinterSetup::ShowPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, owner_);
    dialog.setWindowTitle("Printer Setup");
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace ui
