// Program entry: the start-up steps, then the main window on today's month.
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <QStyleFactory>
#include <QTimeZone>
#include <memory>

#include "calendar_ui/companion_windows.h"
#include "calendar_ui/main_window.h"
#include "calendar_ui/platform/clock.h"
#include "calendar_ui/platform/widget_message_boxes.h"
#include "core/calendar_state.h"
#include "core/startup.h"
#include "fishing_db/database_window.h"

int main(int argc, char** argv) {
    // Every argument resets the settings, also those Qt takes for itself
    // (-reverse, -style ...): they are read before the application object
    // removes them.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    // The windows are laid out to the pixel; one style draws them alike everywhere.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);

    ui::WidgetMessageBoxes messages;
    const core::StartupSeams seams{
        messages,
        QDate::currentDate(),
        arguments,
        QLocale::system().toString(QDate(1997, 12, 31), QLocale::ShortFormat),
        QTimeZone::systemTimeZone(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
    };
    auto state = std::make_unique<core::CalendarState>();
    core::InstanceLock lock;
    if (!core::Main(*state, seams, lock)) return 0;

    const ui::SystemClock clock;
    ui::FrmCalendar window(*state, clock);
    ui::CompanionWindows companions(*state, window, clock);
    ui::CompanionCommands commands = companions.Commands();
    // The fishing database uses the calendar's windows, so the entry links it
    // in; the main window disables itself around the call.
    commands.RunDataBase = [&state, &window] { fishing_db::RunDataBase(*state, window); };
    window.SetCompanions(commands);
    window.Show();
    return app.exec();
}
