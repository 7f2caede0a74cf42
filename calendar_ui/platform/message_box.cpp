/*
 * Translates the interface's icon and button choices into a QMessageBox, runs it modally and
 * translates the pressed button back. The box lives on the stack, so it is gone when the answer is
 * returned.
 */
#include "calendar_ui/platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "calendar_ui/platform/activation.h"

namespace ui {

MessageAnswer QtMessageBox::Show(const QString& text, const QString& title, MessageButtons buttons,
                                 MessageIcon icon) {
    // Without an owner the box goes over whichever window is active; if none is, it has no parent.
    QMessageBox box(owner_ ? owner_ : QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(text);
    switch (icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // Set before exec(), because the box takes the focus inside that call and the focus watchers
    // ask for the mark then.
    MarkAsPassingDialog(&box);
    // Escape answers with the button Qt picks as the escape button: Cancel where there is one, No
    // for a Yes/No box, and OK when it stands alone.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        // With the button sets above, only OK is left for this case.
        default:
            return MessageAnswer::Ok;
    }
}

}  // namespace ui
