#pragma once
// Modal message boxes behind one small interface, so that a test records what
// would be shown and gives the answer.

#include <QString>

class QWidget;

namespace ui {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageBoxSeam {
  public:
    virtual ~MessageBoxSeam() = default;
    // Shows text with the title (the application's name when empty) and
    // returns the button chosen.
    virtual MessageAnswer Show(const QString& text, const QString& title,
                               MessageButtons buttons = MessageButtons::Ok,
                               MessageIcon icon = MessageIcon::None) = 0;
};

// The real message box, modal over the given window (or the active one).
class QtMessageBox : public MessageBoxSeam {
  public:
    explicit QtMessageBox(QWidget* owner = nullptr) : owner_(owner) {}
    MessageAnswer Show(const QString& text, const QString& title, MessageButtons buttons,
                       MessageIcon icon) override;

  private:
    QWidget* owner_;
};

}  // namespace ui
