#pragma once
// A disk that fills up on demand: an SQLite VFS over the usual one whose writes fail with
// SQLITE_FULL once the test says the disk is full, or only the Nth write from now, as when
// space runs out for a moment and returns. Installed as the default VFS while it lives, so
// the store under test uses it without knowing. It can also kill the process at the Nth step
// that changes a file (a write, a sync, a truncation, a removal), as a crash would.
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
    // SIGKILL at the `n`th step from now (1: the next one).
    void KillAtStep(long n) { killAt_ = steps_ + n; }
    // Counts a step; kills the process at the chosen one.
    void Step();
    long Steps() const { return steps_; }
    sqlite3_vfs* Real() const { return real_; }

private:
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    bool full_ = false;
    long writes_ = 0;
    long failAt_ = -1;
    long steps_ = 0;
    long killAt_ = -1;
};

}  // namespace test_support
