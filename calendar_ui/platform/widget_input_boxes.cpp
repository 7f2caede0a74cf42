/*
 * Asks for one line of text in a modal Qt dialog and returns a null string on cancel.
 */
#include "calendar_ui/platform/widget_input_boxes.h"

#include <QInputDialog>

namespace ui {

QString WidgetInputBoxes::Ask(const QString& prompt, const QString& title) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, {}, &ok);
    return ok ? text : QString();
}

}  // namespace ui
