#pragma once
// A disk that fills up on demand: an SQLite VFS over the usual one whose writes fail with
// SQLITE_FULL once the test says the disk is full, or only the Nth write from now, as when
// space runs out for a moment and returns. Installed as the default VFS while it lives, so
// the store under test uses it without knowing.
#include <sqlite3.h>

namespace test_support {

class FullDiskVfs {
public:
    FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;
    ~FullDiskVfs();

    void SetFull(bool full) { full_ = full; }
    // The `n`th write from now fails (1: the next one), the others pass.
    void FailWrite(int n) { failAt_ = writes_ + n; }
    // Whether the write being made fails; counts it.
    bool Full() { return ++writes_ == failAt_ || full_; }
    // Writes made so far, failed ones included.
    long Writes() const { return writes_; }
    sqlite3_vfs* Real() const { return real_; }

private:
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    bool full_ = false;
    long writes_ = 0;
    long failAt_ = -1;
};

}  // namespace test_support
