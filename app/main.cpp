// Program entry: the start-up steps, then the main window. The calendar
// window is not built yet: until it is, the program says so and ends.
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QTimeZone>
#include <cstdio>
#include <memory>

#include "app/message_boxes.h"
#include "core/calendar_state.h"
#include "core/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));

    WidgetMessageBoxes messages;
    const core::StartupSeams seams{
        messages,
        QDate::currentDate(),
        QApplication::arguments().mid(1),
        QLocale::system().toString(QDate(1997, 12, 31), QLocale::ShortFormat),
        QTimeZone::systemTimeZone(),
    };
    auto state = std::make_unique<core::CalendarState>();
    core::InstanceLock lock;
    if (!core::Main(*state, seams, lock)) return 0;

    std::puts("Tarnwick: start-up done; the calendar window is not built yet.");
    return 0;
}
