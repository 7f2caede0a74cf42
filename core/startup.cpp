#include "core/startup.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "core/settings.h"

namespace core {

InstanceLock::~InstanceLock() {
    Release();
}

void InstanceLock::Release() {
    // Closing the file drops the lock; the file stays, so that a copy that
    // starts right now never locks a name about to be removed.
    for (int fd : fds_)
        close(fd);
    fds_.clear();
    folders_.clear();
}

QString InstanceLock::FileName() {
    return QStringLiteral("Tarnwick.lock");
}

bool InstanceLock::Acquire(const QString& folder) {
    if (folders_.contains(folder)) return true;  // held already
    const QByteArray path = QFile::encodeName(folder + u'/' + FileName());
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    // flock locks belong to the open file, not to the process: a second
    // opening, here or in another process, is refused while this one holds.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fds_.push_back(fd);
        folders_.push_back(folder);
        return true;
    }
    const bool heldByAnother = errno == EWOULDBLOCK;
    close(fd);
    // A file system without locks leaves the program unguarded rather than
    // unusable.
    return !heldByAnother;
}

DateOrder ProbeDateOrder(const QString& shortDateOf1997) {
    DateOrder order;
    const QString& t = shortDateOf1997;
    auto toSeparator = [&](QChar c) {
        if (c.unicode() < 0x80) order.separator = static_cast<char>(c.unicode());
    };
    if (t.size() < 3) return order;
    if (t.startsWith(u"31") || t.startsWith(u"12")) {
        order.monthFirst = !t.startsWith(u"31");
        toSeparator(t[2]);
        return order;
    }
    // A format that begins with the year: the first mark after the year
    // separates, and the order of "12" and "31" after it gives the order.
    qsizetype i = 0;
    while (i < t.size() && t[i].isDigit())
        ++i;
    if (i == 0 || i == t.size()) return order;
    toSeparator(t[i]);
    const qsizetype month = t.indexOf(u"12", i);
    const qsizetype day = t.indexOf(u"31", i);
    order.monthFirst = !(day >= 0 && (month < 0 || day < month));
    return order;
}

bool Main(CalendarState& state, const StartupSeams& seams, InstanceLock& lock) {
    // The daylight bias of each year comes from the zone's rules for that
    // year, at its month set-up.
    state.startup.SystemZone = seams.systemZone;

    IniSettingsStore store;
    // A copy with other settings but the same data folder would change the
    // year databases under this one's record window.
    if (!seams.dataFolder.isEmpty()) QDir().mkpath(seams.dataFolder);
    if (!lock.Acquire(store.Folder()) ||
        (!seams.dataFolder.isEmpty() && !lock.Acquire(seams.dataFolder))) {
        lock.Release();
        seams.messages.Show(QStringLiteral("Program Already Running!"),
                            QStringLiteral("Error Loading"), MessageButtons::kOk,
                            MessageIcon::kNone);
        return false;
    }

    // Any argument starts from the defaults: the stored section goes first.
    state.startup.CommandLine = seams.arguments.join(u' ');
    if (!seams.arguments.isEmpty()) store.DeleteSection();

    const DateOrder order = ProbeDateOrder(seams.shortDateOf1997);
    state.location.MonthFirst = order.monthFirst;
    state.location.DateSep = order.separator;

    // Local 0 h of today: QDate's Julian Day number counts from noon.
    state.selection.SelJD = static_cast<double>(seams.today.toJulianDay()) - 0.5;

    LoadSettings(store, state.settings, state.location);
    state.current.CurLoc = state.settings.DefLoc;
    return true;
}

}  // namespace core
