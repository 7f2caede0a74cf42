/*
 * Defines renameat2 in the test program itself, so that renames run the test's hook before they
 * fail on request or reach the C library.
 */
#include "rename_interposer.h"

#include <dlfcn.h>
#include <stdio.h>

#include <cerrno>

namespace fishing_db_test {

// Built on first use, so a rename during static initialisation finds it ready.
RenameInterposer& Interposer() {
    static RenameInterposer interposer;
    return interposer;
}

}  // namespace fishing_db_test

extern "C" int renameat2(int oldDir, const char* oldPath, int newDir, const char* newPath,
                         unsigned int flags) {
    using Rename = int (*)(int, const char*, int, const char*, unsigned int);
    // RTLD_NEXT looks past this definition to the library's own; a call by name would recurse
    // without end.
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat2"));
    fishing_db_test::RenameInterposer& i = fishing_db_test::Interposer();
    // Runs before the flag check, so the hook sees renames that are then made to fail as well.
    if (i.beforeRename) i.beforeRename(newPath);
    if (i.flagUnknown) {
        errno = EINVAL;
        return -1;
    }
    return real(oldDir, oldPath, newDir, newPath, flags);
}
