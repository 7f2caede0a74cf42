#pragma once
// The system's beep behind an interface, so that a test counts the beeps.

namespace ui {

class BeepSeam {
  public:
    virtual ~BeepSeam() = default;
    virtual void Beep() = 0;
};

class SystemBeep : public BeepSeam {
  public:
    void Beep() override;
};

}  // namespace ui
