#include "core/startup.h"

#include "core/settings.h"

namespace core {

bool InstanceLock::Acquire(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("/Tarnwick.lock"));
    // The lock is held for the program's whole run, so it never goes stale by
    // age; one left by a copy that died is still taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return true;
    }
    // Only a lock held by a running copy stops the start; a folder that
    // cannot hold a lock file leaves the program unguarded rather than unusable.
    return lock->error() != QLockFile::LockFailedError;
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
    if (!lock.Acquire(store.Folder())) {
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
