#pragma once
// Steps shared by the whole-file operations on year databases
// (year_files.cpp, year_files_repair.cpp).

#include <QSqlError>
#include <QString>

namespace fishing_db::file_steps {

// Removes a file that holds nothing of the user's (a stale or failed copy,
// an old backup, a leftover of a stopped command) with what SQLite keeps
// beside it: the side files first, so that none outlives the file and waits
// for the next file of the name. True when nothing of it is left.
bool RemoveWithSideFiles(const QString& path);

// The failures the operations report in their own words.
QSqlError InUse(const QString& path);
QSqlError CannotRemove(const QString& path);
QSqlError Missing(const QString& path);

}  // namespace fishing_db::file_steps
