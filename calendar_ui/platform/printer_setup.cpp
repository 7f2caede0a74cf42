#include "calendar_ui/platform/printer_setup.h"

#include <QPrintDialog>
#include <QPrinter>

#include "calendar_ui/platform/activation.h"

namespace ui {

bool QtPrinterSetup::ShowPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, owner_);
    dialog.setWindowTitle("Printer Setup");
    MarkAsPassingDialog(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace ui
