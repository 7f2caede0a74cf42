/*
 * Builds one modal QMessageBox per call from the caller's text, icon and button set, blocks in
 * exec() until it is answered, and translates Qt's result into the core answer. The button set
 * picks one of four paths, each setting its own buttons and returning directly.
 */
#include "calendar_ui/platform/widget_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

core::MessageAnswer WidgetMessageBoxes::Show(const QString& text, const QString& title,
                                             core::MessageButtons buttons, core::MessageIcon icon) {
    QMessageBox box(parent_);
    box.setText(text);
    // An empty title falls back to the application's name.
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    switch (icon) {
        case core::MessageIcon::kNone:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case core::MessageIcon::kInformation:
            box.setIcon(QMessageBox::Information);
            break;
        case core::MessageIcon::kWarning:
            box.setIcon(QMessageBox::Warning);
            break;
        case core::MessageIcon::kCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case core::MessageIcon::kQuestion:
            box.setIcon(QMessageBox::Question);
            break;
    }
    if (buttons == core::MessageButtons::kYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any result other than Yes counts as No, so a caller with this button set gets no third
        // answer to handle.
        return box.exec() == QMessageBox::Yes ? core::MessageAnswer::kYes
                                              : core::MessageAnswer::kNo;
    }
    if (buttons == core::MessageButtons::kYesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Escape and the close box take back the step that asked: never Yes
        // or No.
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
            case QMessageBox::Yes:
                return core::MessageAnswer::kYes;
            case QMessageBox::No:
                return core::MessageAnswer::kNo;
            // Whatever is neither Yes nor No lands here, including Escape through the escape
            // button set above.
            default:
                return core::MessageAnswer::kCancel;
        }
    }
    if (buttons == core::MessageButtons::kOkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? core::MessageAnswer::kOk
                                             : core::MessageAnswer::kCancel;
    }
    // The remaining case has a single button, so exec()'s result is ignored and the answer is kOk
    // however the box was closed.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return core::MessageAnswer::kOk;
}

}  // namespace ui
