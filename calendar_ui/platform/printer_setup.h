#pragma once
// The printer set-up dialog ("Printer Setup") behind one small interface, so
// that a test answers it. Every printout shows it first and prints only when
// the user accepts it.

class QPrinter;
class QWidget;

namespace ui {

class PrinterSetupSeam {
  public:
    virtual ~PrinterSetupSeam() = default;
    // Lets the user choose and set up the printer; false when cancelled.
    virtual bool ShowPrinter(QPrinter& printer) = 0;
};

class QtPrinterSetup : public PrinterSetupSeam {
  public:
    explicit QtPrinterSetup(QWidget* owner) : owner_(owner) {}
    bool ShowPrinter(QPrinter& printer) override;

  private:
    QWidget* owner_;
};

}  // namespace ui
