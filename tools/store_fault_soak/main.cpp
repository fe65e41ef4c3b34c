// The storage-fault soak: plays a scenario on the game's own SQLite store while one write fails,
// as on a disk that is full for a moment, then space returns; once for every write the session
// makes. After each session the file must pass SQLite's integrity check and hold exactly the
// values of the last change saved whole before the failed write: a state the session never
// committed is torn, an earlier one has lost a change that returned, and every value lower
// than it was then has gone back.
//
//   downspire_store_fault_soak SCRIPT [--first N] [--last N]
//
// The writes are counted by an SQLite VFS over the usual one, in the process; the game plays
// headless as `downspire scenario` plays it. Prints one line per fault and a summary; exit code
// 0 when there were none.
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/scenario_runner.h"
#include "engine/core/log.h"
#include "engine/store/full_disk_vfs.h"
#include "engine/store/sqlite_store.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::pair<std::string, int>>;

// The state after each change the game made (a batch, or a write outside one), with the number
// of writes the session had made by then.
struct Change {
    long writes = 0;
    Rows state;
};

// Passes every call to the store under it and notes the state after each change.
class RecordingStore final : public engine::PreferenceStore {
public:
    RecordingStore(engine::PreferenceStore& inner, const test_support::FullDiskVfs& disk)
        : inner_(inner), disk_(disk), start_(disk.Writes()) {}

    int GetInt(std::string_view key, int def) const override { return inner_.GetInt(key, def); }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    void SetInt(std::string_view key, int value) override {
        inner_.SetInt(key, value);
        if (!batch_) Note();
    }
    void DeleteAll() override {
        inner_.DeleteAll();
        if (!batch_) Note();
    }
    Rows Entries() const override { return inner_.Entries(); }

    const std::vector<Change>& Changes() const { return changes_; }

protected:
    void BeginBatch() override { batch_.emplace(inner_); }
    void CommitBatch() override {
        batch_.reset();
        Note();
    }

private:
    void Note() { changes_.push_back({disk_.Writes() - start_, inner_.Entries()}); }

    engine::PreferenceStore& inner_;
    const test_support::FullDiskVfs& disk_;
    long start_;
    std::optional<engine::PreferenceStore::Batch> batch_;
    std::vector<Change> changes_;
};

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// What the file holds, read as a check would, without writing.
struct Reading {
    std::string integrity;
    Rows rows;
};

Reading ReadFile(const fs::path& file) {
    Reading reading;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, Closer> db(raw);
    const auto collect = [](void* out, int columns, char** values, char**) {
        auto& rows = *static_cast<Rows*>(out);
        rows.emplace_back(values[0] ? values[0] : "",
                          columns > 1 && values[1] ? atoi(values[1]) : 0);
        return 0;
    };
    Rows check;
    sqlite3_exec(db.get(), "PRAGMA integrity_check", collect, &check, nullptr);
    reading.integrity = check.empty() ? sqlite3_errmsg(db.get()) : check.front().first;
    sqlite3_exec(db.get(), "SELECT key, value FROM prefs ORDER BY key", collect, &reading.rows,
                 nullptr);
    return reading;
}

struct Session {
    std::vector<Change> changes;
    Reading file;
    std::vector<std::string> failures;  // of the script
};

// One session on a fresh store; `failing` 0 for none.
Session Play(const std::vector<app::scenario::Command>& commands, test_support::FullDiskVfs& disk,
             long failing) {
    Session session;
    test_support::TempDir dir;
    engine::Log log;
    log.SetEchoToStderr(false);
    {
        engine::OpenResult store = engine::OpenSqliteStore(dir.Path(), log);
        if (!store) return session;
        if (failing > 0) disk.FailWrite(static_cast<int>(failing));
        RecordingStore recording(*store, disk);
        for (const app::scenario::Failure& f :
             app::scenario::RunScript(commands, log, {.store = &recording})) {
            session.failures.push_back(std::to_string(f.line) + ": " + f.message);
        }
        session.changes = recording.Changes();
        disk.FailWrite(-1);
    }
    session.file = ReadFile(dir.Path() / engine::SqliteStore::kFileName);
    return session;
}

int Lower(const Rows& expected, const Rows& found) {
    int lower = 0;
    for (const auto& [key, value] : expected) {
        const auto it = std::find_if(found.begin(), found.end(),
                                     [&](const auto& row) { return row.first == key; });
        if (it == found.end() || it->second < value) ++lower;
    }
    return lower;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: downspire_store_fault_soak SCRIPT [--first N] [--last N]\n");
        return 2;
    }
    long first = 1;
    long last = -1;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--first") first = std::atol(argv[i + 1]);
        if (arg == "--last") last = std::atol(argv[i + 1]);
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    const app::scenario::Script script = app::scenario::ParseScript(text.str());
    if (!in || script.error) {
        std::fprintf(stderr, "%s: cannot be read or is malformed\n", argv[1]);
        return 2;
    }
    test_support::FullDiskVfs disk;
    const Session clean = Play(script.commands, disk, 0);
    if (!clean.failures.empty() || clean.changes.empty()) {
        std::fprintf(stderr, "%s does not play cleanly: %s\n", argv[1],
                     clean.failures.empty() ? "no change" : clean.failures.front().c_str());
        return 1;
    }
    const long writes = clean.changes.back().writes;
    if (last < 0 || last > writes) last = writes;
    int multiKey = 0;
    for (size_t i = 1; i < clean.changes.size(); ++i) {
        multiKey += clean.changes[i].writes > clean.changes[i - 1].writes + 1;
    }
    int torn = 0;
    int lost = 0;
    int back = 0;
    for (long n = first; n <= last; ++n) {
        // The change that holds write n, and the state saved whole before it.
        size_t holding = 0;
        while (clean.changes[holding].writes < n) ++holding;
        const Rows& expected = holding == 0 ? Rows{} : clean.changes[holding - 1].state;
        const Session s = Play(script.commands, disk, n);
        const Rows& found = s.file.rows;
        const bool committed = std::any_of(clean.changes.begin(), clean.changes.end(),
                                           [&](const Change& c) { return c.state == found; }) ||
                               found.empty();
        const int lowered = Lower(expected, found);
        if (s.file.integrity != "ok") {
            ++torn;
            std::printf("write %ld: the file fails its check: %s\n", n, s.file.integrity.c_str());
        } else if (!committed) {
            ++torn;
            std::printf("write %ld: the file holds part of a change\n", n);
        } else if (found != expected) {
            ++lost;
            std::printf("write %ld: the file is not at the last whole change\n", n);
        }
        if (lowered > 0) std::printf("write %ld: %d values went back\n", n, lowered);
        back += lowered;
    }
    std::printf(
        "%ld sessions, one failed write each (writes %ld to %ld of %ld; %zu changes, %d of them "
        "multi-key): torn %d, lost %d, values back %d\n",
        last - first + 1, first, last, writes, clean.changes.size(), multiKey, torn, lost, back);
    return torn == 0 && lost == 0 && back == 0 ? 0 : 1;
}
