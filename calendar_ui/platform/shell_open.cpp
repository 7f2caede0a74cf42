#include "calendar_ui/platform/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

void DesktopShell::ShellOpen(const QString& verb, const QString& file) {
    // The desktop knows one action for an address, its opening.
    if (verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) return;
    QDesktopServices::openUrl(QUrl::fromUserInput(file));
}

}  // namespace ui
