#pragma once
// A file layer for SQLite in this test program that fails one operation on
// one file the way a failing or full disk does. It wraps SQLite's own layer
// and becomes the default for every connection opened after the first call
// of Faults(), Qt's included; while no fault is set it only passes the calls
// on.

#include <functional>
#include <string>

namespace fishing_db_test {

enum class FileOp {
    Open,    // the file is opened or made
    Read,    // bytes are read from it
    Write,   // bytes are written to it
    Sync,    // it is written to the disk
    ShmMap,  // the write-ahead log's index is mapped or grown
};

struct FaultVfs {
    // Asked before each operation with the file's full path (empty for
    // SQLite's nameless temporary files): an SQLite result code other than
    // SQLITE_OK (0) fails the operation with that code.
    std::function<int(FileOp op, const std::string& path)> fault;
    // How many operations the fault has failed.
    int failed = 0;
};

// The layer's settings; reset them at the end of each test.
FaultVfs& Faults();

// Whether the year database being made at path has its schema version on the
// disk: its rows are written after that, so a fault from then on hits them.
bool RowsBeingWritten(const std::string& path);

}  // namespace fishing_db_test
