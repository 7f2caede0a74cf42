#include "core/file_rename.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace core {

QString RenameWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return QString();
    }
    // Some file systems (and older kernels) do not know the flag; a hard
    // link fails as well when the name is taken.
    if (errno == EINVAL || errno == ENOSYS) {
        if (link(source.constData(), target.constData()) == 0) {
            // The file is in place under its name; a leftover under the old
            // name is only a second name of the same file.
            unlink(source.constData());
            return QString();
        }
    }
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace core
