#pragma once
// A disk that fills up on demand: an SQLite VFS over the usual one whose writes fail with
// SQLITE_FULL once the test says the disk is full. Installed as the default VFS while it
// lives, so the store under test uses it without knowing.
#include <sqlite3.h>

namespace test_support {

class FullDiskVfs {
public:
    FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;
    ~FullDiskVfs();

    void SetFull(bool full) { full_ = full; }
    bool Full() const { return full_; }
    sqlite3_vfs* Real() const { return real_; }

private:
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    bool full_ = false;
};

}  // namespace test_support
