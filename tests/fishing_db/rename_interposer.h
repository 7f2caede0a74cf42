#pragma once
// A stand-in for the C library's renameat2 in this test program, which every
// rename of the program and of Qt passes through: a test can make a file
// appear under the target name at the very moment of the rename, or play a
// file system that does not know the no-replace flag.

#include <functional>

namespace fishing_db_test {

struct RenameInterposer {
    // Called with the target path right before each rename.
    std::function<void(const char* target)> beforeRename;
    // Answer every rename with EINVAL, as file systems without the flag do.
    bool flagUnknown = false;
};

// The stand-in's settings; reset them at the end of each test.
RenameInterposer& Interposer();

}  // namespace fishing_db_test
