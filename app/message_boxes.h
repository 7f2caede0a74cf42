#pragma once
// Message boxes shown with QMessageBox.

#include "core/message_box.h"

class QWidget;

class WidgetMessageBoxes : public core::MessageBoxes {
  public:
    explicit WidgetMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    core::MessageAnswer Show(const QString& text, const QString& title,
                             core::MessageButtons buttons, core::MessageIcon icon) override;

  private:
    QWidget* parent_;
};
