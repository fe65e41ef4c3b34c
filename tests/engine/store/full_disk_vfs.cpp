#include "engine/store/full_disk_vfs.h"

#include <signal.h>

#include <cstddef>

namespace test_support {

namespace {

// Our file handle, followed in the same allocation by the real VFS's handle.
struct ShimFile {
    // Must stay the first member: SQLite passes a pointer to this base, and the functions below
    // cast it back to ShimFile.
    sqlite3_file base;
    sqlite3_file* real;
    FullDiskVfs* owner;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }
FullDiskVfs& Owner(sqlite3_file* file) { return *reinterpret_cast<ShimFile*>(file)->owner; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    Owner(f).Step();
    if (Owner(f).Full()) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Owner(f).Step();
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    Owner(f).Step();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

// Version 2: the shared-memory calls WAL needs, without memory mapping.
const sqlite3_io_methods kMethods = {
    2,
    &Close,
    &Read,
    &Write,
    &Truncate,
    &Sync,
    &FileSize,
    &Lock,
    &Unlock,
    &CheckReservedLock,
    &FileControl,
    &SectorSize,
    &DeviceCharacteristics,
    &ShmMap,
    &ShmLock,
    &ShmBarrier,
    &ShmUnmap,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* owner = static_cast<FullDiskVfs*>(vfs->pAppData);
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file is open.
    shim->base.pMethods = nullptr;
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->owner = owner;
    const int rc = owner->Real()->xOpen(owner->Real(), name, shim->real, flags, outFlags);
    if (rc == SQLITE_OK) shim->base.pMethods = &kMethods;
    return rc;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    auto* owner = static_cast<FullDiskVfs*>(vfs->pAppData);
    owner->Step();
    return owner->Real()->xDelete(owner->Real(), name, syncDir);
}

}  // namespace

void FullDiskVfs::Step() {
    if (++steps_ == killAt_) raise(SIGKILL);
}

FullDiskVfs::FullDiskVfs() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
    vfs_.zName = "downspire-full-disk";
    vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    vfs_.xDelete = &Delete;
    // Versions above 2 add system-call overrides that belong to the real VFS alone.
    vfs_.iVersion = 2;
    sqlite3_vfs_register(&vfs_, 1);
}

FullDiskVfs::~FullDiskVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

}  // namespace test_support
