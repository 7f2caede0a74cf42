#include "fishing_db/year_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <utility>

#include "core/storage_failure.h"
#include "fishing_db/write_ahead_log.h"
#include "fishing_db/year_database.h"
#include "fishing_db/year_files_internal.h"
#include "fishing_db/year_filler.h"

namespace fishing_db {

using namespace file_steps;

namespace {

// The key of a path in the lease table: absolute and cleaned, so that two
// spellings of one file meet.
QString LeaseKey(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QHash<QString, int>& Leases() {
    static QHash<QString, int> leases;
    return leases;
}

}  // namespace

namespace file_steps {

bool RemoveWithSideFiles(const QString& path) {
    for (const QString& side : core::SideFilePaths(path)) {
        if (QFileInfo::exists(side) && !QFile::remove(side)) return false;
    }
    return !QFileInfo::exists(path) || QFile::remove(path);
}

QSqlError InUse(const QString& path) {
    return core::StorageFailure(QStringLiteral("%1 is in use.").arg(core::NativePath(path)));
}

QSqlError CannotRemove(const QString& path) {
    return core::StorageFailure(QStringLiteral("Cannot remove %1.").arg(core::NativePath(path)));
}

QSqlError Missing(const QString& path) {
    return core::StorageFailure(QStringLiteral("%1 does not exist.").arg(core::NativePath(path)));
}

}  // namespace file_steps

bool IsYearFileName(const QString& name) {
    return !name.contains(u'/') && YearOfFileName(name) != 0;
}

QString CompactingFileName(const QString& name) {
    return QStringLiteral("New") + name;
}

QString BackupFileName(const QString& name) {
    return name.left(4) + QStringLiteral(".BAK");
}

YearFileLease::YearFileLease(QString path) : key_(LeaseKey(path)) {
    ++Leases()[key_];
}

YearFileLease::~YearFileLease() {
    auto it = Leases().find(key_);
    if (it != Leases().end() && --it.value() <= 0) Leases().erase(it);
}

bool YearFileInUse(const QString& path) {
    return Leases().contains(LeaseKey(path));
}

void SettleReleasedYearFile(const QString& path) {
    if (YearFileInUse(path) || !QFileInfo(path).isFile()) return;
    SettleYearFile(path);
}

namespace {

// Whether the file at path opens as a sound year database; read only, so that
// nothing is changed in a copy that is left where it is.
bool OpensAsYearDatabase(const QString& path) {
    core::SqliteConnection conn(QStringLiteral("Leftover ") + path);
    return !OpenYearDatabaseForReading(conn, path).isValid();
}

// The names of what commands on the year file `name` may leave beside it
// (see FinishInterruptedCommands).
QStringList LeftoverNames(const QString& name) {
    return {RepairingFileName(name), CompactingFileName(name),
            QFileInfo(FillingFilePath(name)).fileName()};
}

}  // namespace

QSqlError DeleteYearDatabase(const QString& path) {
    if (YearFileInUse(path)) return InUse(path);
    if (!QFileInfo(path).isFile()) return Missing(path);
    // The leftovers of earlier commands on the file go first: once the file
    // is gone, a copy beside its name would take it at the next listing.
    const QDir folder = QFileInfo(path).absoluteDir();
    for (const QString& leftover : LeftoverNames(QFileInfo(path).fileName())) {
        if (!RemoveWithSideFiles(folder.filePath(leftover)))
            return CannotRemove(folder.filePath(leftover));
    }
    // Settled first, so that no journal or log that still holds a commit is
    // thrown away while the file itself stays; then nothing is left beside it.
    if (QSqlError e = SettleYearFile(path); e.isValid()) return e;
    if (!RemoveWithSideFiles(path)) return CannotRemove(path);
    return QSqlError();
}

void FinishInterruptedCommands(const QString& folder) {
    const QDir dir(folder);
    const int repairPrefix = static_cast<int>(RepairingFileName(QString()).size());
    const int compactPrefix = static_cast<int>(CompactingFileName(QString()).size());
    // The year files that leftovers name; any four characters for a repair's
    // copy, as any listed file can be repaired.
    QStringList names;
    for (const QString& copy : dir.entryList({RepairingFileName(QStringLiteral("????.mdb"))},
                                             QDir::Files, QDir::Name | QDir::IgnoreCase))
        names << copy.mid(repairPrefix);
    for (const QString& copy : dir.entryList({CompactingFileName(QStringLiteral("????.mdb"))},
                                             QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (IsYearFileName(copy.mid(compactPrefix))) names << copy.mid(compactPrefix);
    }
    for (const QString& part :
         dir.entryList({QFileInfo(FillingFilePath(QStringLiteral("????.mdb"))).fileName()},
                       QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QString name = part.left(8);
        if (IsYearFileName(name)) names << name;
    }
    names.removeDuplicates();

    for (const QString& name : names) {
        const QString file = dir.filePath(name);
        const QString repaired = dir.filePath(RepairingFileName(name));
        const QString compacted = dir.filePath(CompactingFileName(name));
        // A repair stopped between its renames: the damaged file is kept
        // under its own name and the rebuilt copy, checked before the first
        // rename, takes the year's. One stopped while rebuilding holds part
        // of what the file beside it holds. Likewise a compaction's copy:
        // stopped between its renames it takes the name; beside the file it
        // is what a failed compaction left of days the file holds too.
        for (const QString& copy : {repaired, compacted}) {
            if (!QFileInfo::exists(copy)) continue;
            if (QFileInfo::exists(file)) {
                RemoveWithSideFiles(copy);
            } else if (OpensAsYearDatabase(copy)) {
                MoveYearFile(copy, file);
            }
        }
        // A fill that stopped: computed rows only, never a log.
        RemoveWithSideFiles(FillingFilePath(file));
    }
}

QSqlError CompactYearDatabase(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!IsYearFileName(name)) {
        return core::StorageFailure(QStringLiteral("%1 is not a year database's name.").arg(name));
    }
    const QDir folder(info.absolutePath());
    const QString file = folder.filePath(name);
    const QString compacted = folder.filePath(CompactingFileName(name));
    const QString backup = folder.filePath(BackupFileName(name));
    if (YearFileInUse(file)) return InUse(file);
    if (!info.isFile()) return Missing(file);

    // A copy left by an earlier compaction that stopped half-way.
    if (!RemoveWithSideFiles(compacted)) return CannotRemove(compacted);
    // The log folded in first, so that the copy holds every commit and the
    // file is ready to be renamed; the copy is read without writing to it.
    if (QSqlError e = SettleYearFile(file); e.isValid()) return e;
    {
        core::SqliteConnection conn(QStringLiteral("Compact ") + file);
        if (QSqlError e = OpenYearDatabaseForReading(conn, file); e.isValid()) return e;
        QSqlQuery q(conn.Database());
        QSqlError e;
        // The copy is written to the disk before it takes the file's name.
        if (!q.exec(QStringLiteral("PRAGMA synchronous=FULL")) ||
            !q.prepare(QStringLiteral("VACUUM INTO ?"))) {
            e = q.lastError();
        } else {
            q.addBindValue(compacted);
            if (!q.exec()) e = q.lastError();
        }
        q.finish();
        conn.Close();
        if (e.isValid()) {
            RemoveWithSideFiles(compacted);
            return e;
        }
    }
    if (!RemoveWithSideFiles(backup)) return CannotRemove(backup);
    if (QSqlError e = MoveYearFile(file, backup); e.isValid()) return e;
    if (QSqlError e = MoveYearFile(compacted, file); e.isValid()) {
        // The year file takes its name back; the compacted copy stays beside it.
        MoveYearFile(backup, file);
        return e;
    }
    return QSqlError();
}

}  // namespace fishing_db
