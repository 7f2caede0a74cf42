#pragma once
// The failures the program's own storage code finds (a file that is gone, a
// name that is no year, a check that fails), given as database errors so
// that the windows show them as they show SQLite's, and paths as the user's
// system writes them.

#include <QDir>
#include <QSqlError>
#include <QString>

namespace core {

inline QSqlError StorageFailure(const QString& text) {
    return QSqlError(text, QString(), QSqlError::UnknownError);
}

inline QString NativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace core
