#pragma once
// Modal message boxes, behind an interface so that a test records what
// would be shown and gives the answer.

#include <QString>

namespace core {

enum class MessageButtons { kOk, kYesNo, kOkCancel, kYesNoCancel };
enum class MessageIcon { kNone, kInformation, kWarning, kCritical, kQuestion };
enum class MessageAnswer { kOk, kYes, kNo, kCancel };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows text with the title and buttons given and returns the button the
    // user chose; an empty title stands for the application's title.
    virtual MessageAnswer Show(const QString& text, const QString& title, MessageButtons buttons,
                               MessageIcon icon) = 0;
};

}  // namespace core
