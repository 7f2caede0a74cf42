#pragma once
// The program's start: the steps before the first window.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <vector>

#include "core/calendar_state.h"
#include "core/message_box.h"

namespace core {

// What Main reads of the system, passed in so that a test sets each one.
struct StartupSeams {
    MessageBoxes& messages;
    QDate today;              // the local date of the start
    QStringList arguments;    // the command-line arguments, without the program's name
    QString shortDateOf1997;  // the system's short-date text of 31 December 1997
    QTimeZone systemZone;     // the system's time zone
    // The program's data folder (year databases, the city database); empty
    // where a start has none to guard.
    QString dataFolder = {};
};

// The guard against a second running copy: an exclusive lock of the system
// on a file in the settings folder and one in the data folder, held as long
// as this object lives, so that two copies share neither the settings nor
// the year databases and the fishing log. The system drops the locks when
// their holder ends, however it ends, so only a running copy blocks a start;
// what the files hold (left by a crash, by a copy on another host, empty or
// damaged) is never read.
class InstanceLock {
  public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // True when no running copy holds the lock in folder; this one holds it
    // then, beside any it holds in other folders. A folder that cannot hold
    // the file leaves the start unguarded there.
    bool Acquire(const QString& folder);
    // Drops every lock this object holds.
    void Release();

    // The lock file's name in the settings folder.
    static QString FileName();

  private:
    std::vector<int> fds_;
    QStringList folders_;
};

// The order of day and month and the separator of the system's short date,
// from its text of 31 December 1997: "12/31/1997" gives '/' and month first,
// "31.12.1997" '.' and day first. A text that begins with the year
// ("1997-12-31") gives the separator after the year and month first.
struct DateOrder {
    bool monthFirst = true;
    char separator = '/';
};
DateOrder ProbeDateOrder(const QString& shortDateOf1997);

// Main's steps in order: the system zone, the second-instance test ("Program
// Already Running!"), the reset of the stored settings when any argument is
// given, the date-order probe, today as the selected date, LoadSettings and
// the default location as the current one. Returns false when the program
// must end now (another copy runs); true when the main window is to be shown
// next. The lock stays held in `lock` for the program's life.
bool Main(CalendarState& state, const StartupSeams& seams, InstanceLock& lock);

}  // namespace core
