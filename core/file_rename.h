#pragma once
// Giving a finished file its final name without ever replacing or copying.

#include <QString>

namespace core {

// Renames the file `from` to `to` only while no file of that name exists,
// in one step of the file system: renameat2 with RENAME_NOREPLACE, or, on a
// file system without it, a hard link under the new name and the old name
// removed. A file that appears under `to` meanwhile is kept and the rename
// fails; nothing is ever copied, so no half-written file can be left under
// `to`. Returns an empty text on success, else the system's reason.
QString RenameWithoutReplacing(const QString& from, const QString& to);

}  // namespace core
