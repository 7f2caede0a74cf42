#pragma once
// Message boxes shown with QMessageBox, modal over their owner.

#include "core/message_box.h"

class QWidget;

namespace ui {

class WidgetMessageBoxes : public core::MessageBoxes {
  public:
    explicit WidgetMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    core::MessageAnswer Show(const QString& text, const QString& title,
                             core::MessageButtons buttons, core::MessageIcon icon) override;

  private:
    QWidget* parent_;
};

}  // namespace ui
