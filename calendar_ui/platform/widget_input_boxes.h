#pragma once
// Input boxes shown with QInputDialog, modal over their owner.

#include "core/input_box.h"

class QWidget;

namespace ui {

class WidgetInputBoxes : public core::InputBoxes {
  public:
    explicit WidgetInputBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    QString Ask(const QString& prompt, const QString& title) override;

  private:
    QWidget* parent_;
};

}  // namespace ui
