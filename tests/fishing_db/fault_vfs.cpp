/*
 * Wraps SQLite's default file layer in one that can fail chosen operations. SQLite allocates one
 * block per open file; Open puts this layer's header at its start and the wrapped file behind it,
 * and the functions in kMethods step from one to the other. Opens, reads, writes, syncs and index
 * mappings first ask Injected, which consults the fault set in Faults(); other calls go straight
 * through. The first call of Faults() builds the layer before registering it, so MakeVfs still
 * finds the layer to wrap.
 */
#include "fault_vfs.h"

#include <sqlite3.h>

#include <fstream>

#include "fishing_db/year_database.h"

namespace fishing_db_test {

namespace {

// A file of this layer: its own header, then the wrapped layer's file.
struct FaultFile {
    // Must stay the first member: SQLite hands back a pointer to this base, and Of casts it to the
    // whole FaultFile.
    sqlite3_file base;
    const char* path;  // SQLite keeps the name valid until the file is closed
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
// Real() starts right behind this struct, so a multiple of 8 keeps the wrapped file aligned; two
// 8-byte pointers give 16.
static_assert(sizeof(FaultFile) % 8 == 0);

sqlite3_vfs* RealVfs();

FaultFile* Of(sqlite3_file* f) {
    return reinterpret_cast<FaultFile*>(f);
}

// A null path becomes an empty string, since std::string cannot be built from null. The count
// rises only after the fault has answered, so a fault that checks for failed == 0 strikes once and
// then lets everything pass.
int Injected(FileOp op, const char* path) {
    FaultVfs& faults = Faults();
    if (!faults.fault) return SQLITE_OK;
    const int rc = faults.fault(op, path ? std::string(path) : std::string());
    if (rc != SQLITE_OK) ++faults.failed;
    return rc;
}

// The entries are positional and must keep the order of sqlite3_io_methods. Version 3 tells SQLite
// that the shared-memory entries, which write-ahead logging needs, and the two fetch entries are
// present.
const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) {
        sqlite3_file* real = Of(f)->Real();
        return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    },
    [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
        if (int rc = Injected(FileOp::Read, Of(f)->path); rc != SQLITE_OK) return rc;
        return Of(f)->Real()->pMethods->xRead(Of(f)->Real(), buf, n, at);
    },
    [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
        if (int rc = Injected(FileOp::Write, Of(f)->path); rc != SQLITE_OK) return rc;
        return Of(f)->Real()->pMethods->xWrite(Of(f)->Real(), buf, n, at);
    },
    [](sqlite3_file* f, sqlite3_int64 size) {
        return Of(f)->Real()->pMethods->xTruncate(Of(f)->Real(), size);
    },
    [](sqlite3_file* f, int flags) {
        if (int rc = Injected(FileOp::Sync, Of(f)->path); rc != SQLITE_OK) return rc;
        return Of(f)->Real()->pMethods->xSync(Of(f)->Real(), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* size) {
        return Of(f)->Real()->pMethods->xFileSize(Of(f)->Real(), size);
    },
    [](sqlite3_file* f, int level) { return Of(f)->Real()->pMethods->xLock(Of(f)->Real(), level); },
    [](sqlite3_file* f, int level) {
        return Of(f)->Real()->pMethods->xUnlock(Of(f)->Real(), level);
    },
    [](sqlite3_file* f, int* reserved) {
        return Of(f)->Real()->pMethods->xCheckReservedLock(Of(f)->Real(), reserved);
    },
    [](sqlite3_file* f, int op, void* arg) {
        return Of(f)->Real()->pMethods->xFileControl(Of(f)->Real(), op, arg);
    },
    [](sqlite3_file* f) { return Of(f)->Real()->pMethods->xSectorSize(Of(f)->Real()); },
    [](sqlite3_file* f) { return Of(f)->Real()->pMethods->xDeviceCharacteristics(Of(f)->Real()); },
    [](sqlite3_file* f, int region, int size, int extend, void volatile** p) {
        if (int rc = Injected(FileOp::ShmMap, Of(f)->path); rc != SQLITE_OK) return rc;
        return Of(f)->Real()->pMethods->xShmMap(Of(f)->Real(), region, size, extend, p);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return Of(f)->Real()->pMethods->xShmLock(Of(f)->Real(), offset, n, flags);
    },
    [](sqlite3_file* f) { Of(f)->Real()->pMethods->xShmBarrier(Of(f)->Real()); },
    [](sqlite3_file* f, int deleteFlag) {
        return Of(f)->Real()->pMethods->xShmUnmap(Of(f)->Real(), deleteFlag);
    },
    [](sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
        return Of(f)->Real()->pMethods->xFetch(Of(f)->Real(), at, n, p);
    },
    [](sqlite3_file* f, sqlite3_int64 at, void* p) {
        return Of(f)->Real()->pMethods->xUnfetch(Of(f)->Real(), at, p);
    },
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultFile* f = Of(file);
    f->base.pMethods = nullptr;
    f->path = name;
    f->Real()->pMethods = nullptr;
    // Asked before the wrapped open, so a refused open makes no file. The method pointers are
    // already null here, which keeps SQLite from calling xClose on it.
    if (int rc = Injected(FileOp::Open, name); rc != SQLITE_OK) return rc;
    const int rc = RealVfs()->xOpen(RealVfs(), name, f->Real(), flags, outFlags);
    // SQLite closes a file whose methods are set, also after a failed open.
    if (f->Real()->pMethods) f->base.pMethods = &kMethods;
    return rc;
}

sqlite3_vfs MakeVfs() {
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    // Plain fields such as the path limit are taken over, but the functions are all replaced
    // below: the copied ones would be handed this layer, whose pAppData is not theirs.
    sqlite3_vfs v = *real;
    // SQLite allocates this many bytes per file: a 16-byte header and a wrapped size of 120 would
    // make 136.
    v.szOsFile = static_cast<int>(sizeof(FaultFile)) + real->szOsFile;
    v.zName = "tarnwick-test-faults";
    v.pNext = nullptr;
    v.pAppData = real;
    v.xOpen = Open;
    v.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
        return RealVfs()->xDelete(RealVfs(), name, syncDir);
    };
    v.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
        return RealVfs()->xAccess(RealVfs(), name, flags, out);
    };
    v.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
        return RealVfs()->xFullPathname(RealVfs(), name, n, out);
    };
    v.xDlOpen = [](sqlite3_vfs*, const char* name) { return RealVfs()->xDlOpen(RealVfs(), name); };
    v.xDlError = [](sqlite3_vfs*, int n, char* out) { RealVfs()->xDlError(RealVfs(), n, out); };
    v.xDlSym = [](sqlite3_vfs*, void* lib, const char* sym) {
        return RealVfs()->xDlSym(RealVfs(), lib, sym);
    };
    v.xDlClose = [](sqlite3_vfs*, void* lib) { RealVfs()->xDlClose(RealVfs(), lib); };
    v.xRandomness = [](sqlite3_vfs*, int n, char* out) {
        return RealVfs()->xRandomness(RealVfs(), n, out);
    };
    v.xSleep = [](sqlite3_vfs*, int us) { return RealVfs()->xSleep(RealVfs(), us); };
    v.xCurrentTime = [](sqlite3_vfs*, double* t) { return RealVfs()->xCurrentTime(RealVfs(), t); };
    v.xGetLastError = [](sqlite3_vfs*, int n, char* out) {
        return RealVfs()->xGetLastError(RealVfs(), n, out);
    };
    v.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* t) {
        return RealVfs()->xCurrentTimeInt64(RealVfs(), t);
    };
    v.xSetSystemCall = [](sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
        return RealVfs()->xSetSystemCall(RealVfs(), name, call);
    };
    v.xGetSystemCall = [](sqlite3_vfs*, const char* name) {
        return RealVfs()->xGetSystemCall(RealVfs(), name);
    };
    v.xNextSystemCall = [](sqlite3_vfs*, const char* name) {
        return RealVfs()->xNextSystemCall(RealVfs(), name);
    };
    return v;
}

sqlite3_vfs& Vfs() {
    // Static because SQLite keeps the pointer given at registration.
    static sqlite3_vfs vfs = MakeVfs();
    return vfs;
}

sqlite3_vfs* RealVfs() {
    return static_cast<sqlite3_vfs*>(Vfs().pAppData);
}

}  // namespace

bool RowsBeingWritten(const std::string& path) {
    // The header's user_version, big-endian at bytes 60 to 63.
    std::ifstream f(path, std::ios::binary);
    char header[64] = {};
    // A missing file or one shorter than 64 bytes counts as not yet there. The plain stream
    // bypasses SQLite, so a fault can call this without setting off another injected read.
    if (!f.read(header, sizeof header)) return false;
    const auto byte = [&header](int i) { return static_cast<unsigned char>(header[i]); };
    // Unsigned bytes keep values from 128 up from turning negative; 0, 0, 1, 2 gives 258.
    const long version = (long{byte(60)} << 24) | (byte(61) << 16) | (byte(62) << 8) | byte(63);
    return version == fishing_db::kSchemaVersion;
}

FaultVfs& Faults() {
    static FaultVfs faults;
    // Runs once; assigning an empty FaultVfs later clears the fault and the count but leaves the
    // layer registered.
    static const bool registered = sqlite3_vfs_register(&Vfs(), 1) == SQLITE_OK;
    (void)registered;
    return faults;
}

}  // namespace fishing_db_test
