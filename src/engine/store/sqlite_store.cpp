#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/store/salvage.h"
#include "engine/store/store_files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Long enough to ride out another program's read, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMs = 100;

// SQLite folds its write-ahead log into the file by itself in the commit that passes a thousand
// pages, during play: 2 to 2.6 ms, one store write in a thousand, a hitch. The game does it at
// its menus instead (Checkpoint), and SQLite at the close.
constexpr const char* kSetUp =
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=0;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
// What PRAGMA table_info gives for the table above: name, declared type, not-null, key; an
// empty text for a new file.
constexpr std::string_view kExpectedLayout = "key TEXT 0 1;value INTEGER 1 0;";
// Tables, indexes, views and triggers that are neither ours nor SQLite's own: another program
// has been at the file.
constexpr const char* kCountForeignTables =
    "SELECT count(*) FROM sqlite_master "
    "WHERE name <> 'prefs' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'";

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

SqliteStatement Prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return SqliteStatement(statement);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text == nullptr ? std::string() : reinterpret_cast<const char*>(text);
}

// The value of a row if the game can use it: an integer within 32 bits.
std::optional<int> StoredInt(sqlite3_stmt* row, int column) {
    // The type is read first: reading the value may convert it.
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(row, column);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// The first column of the first row of `sql` ("" for no row); gives the result code.
int QueryText(sqlite3* db, const char* sql, std::string& text) {
    int rc = SQLITE_OK;
    const SqliteStatement statement = Prepare(db, sql, rc);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    text = rc == SQLITE_ROW ? ColumnText(statement.get(), 0) : std::string();
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int ReadLayout(sqlite3* db, std::string& layout) {
    int rc = SQLITE_OK;
    const SqliteStatement statement = Prepare(db, "PRAGMA table_info(prefs)", rc);
    if (rc != SQLITE_OK) return rc;
    layout.clear();
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        layout += ColumnText(statement.get(), 1) + ' ' + ColumnText(statement.get(), 2) + ' ' +
                  ColumnText(statement.get(), 3) + ' ' + ColumnText(statement.get(), 5) + ';';
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The rows of a damaged file that can still be read, in table order up to the first page that
// cannot. The table is scanned without its index, which is often what broke, and the schema
// is read without its checks, which a lost page fails. A key whose text differs between the
// table and its index is kept under both names: either copy may be the damaged one, and a
// name the game does not know is never read. The connection writes nothing more.
std::vector<std::pair<std::string, int>> SalvageRows(sqlite3* db) {
    std::vector<std::pair<std::string, int>> rows;
    sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    int rc = SQLITE_OK;
    std::map<sqlite3_int64, std::pair<std::string, int>> byRow;
    const SqliteStatement select =
        Prepare(db, "SELECT rowid, key, value FROM prefs NOT INDEXED", rc);
    if (rc != SQLITE_OK) return rows;
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        if (const std::optional<int> value = StoredInt(select.get(), 2)) {
            byRow.emplace(sqlite3_column_int64(select.get(), 0),
                          std::pair(ColumnText(select.get(), 1), *value));
        }
    }
    std::set<std::string, std::less<>> names;
    for (const auto& [row, entry] : byRow) {
        rows.push_back(entry);
        names.insert(entry.first);
    }
    const SqliteStatement index =
        Prepare(db, "SELECT rowid, key FROM prefs INDEXED BY sqlite_autoindex_prefs_1", rc);
    if (rc != SQLITE_OK) return rows;
    while (sqlite3_step(index.get()) == SQLITE_ROW) {
        const auto row = byRow.find(sqlite3_column_int64(index.get(), 0));
        std::string name = ColumnText(index.get(), 1);
        if (row != byRow.end() && !names.contains(name)) {
            rows.emplace_back(name, row->second.second);
            names.insert(std::move(name));
        }
    }
    return rows;
}

// `path` as the path of an SQLite URI.
std::string UriPath(const fs::path& path) {
    std::string uri;
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(c >> 4) & 0xf];
            uri += kHex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

// The values of a store that cannot be written, read without changing the file or its journals:
// with its -wal when that can be read, else from the file alone (a directory at the -wal's
// place, a directory that cannot hold the -shm).
std::vector<std::pair<std::string, int>> ReadWithoutWriting(const fs::path& file) {
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        const std::string uri = "file:" + UriPath(file) + mode;
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        const SqliteDatabase db(raw);
        std::string count;
        if (rc == SQLITE_OK &&
            QueryText(db.get(), "SELECT count(*) FROM prefs", count) == SQLITE_OK) {
            return SalvageRows(db.get());
        }
    }
    return {};
}

// Removes the file and its journals that this start made.
void RemoveSet(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    for (std::string_view suffix : kCompanionSuffixes) fs::remove(WithSuffix(file, suffix), ec);
}

// Why the file at `file` is no store SQLite should open: a directory, a pipe that would block
// the first read for ever, a device, an empty file.
std::optional<std::string> NotARegularFile(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) return std::nullopt;
    if (fs::is_directory(status)) return "a directory is where the file should be";
    if (!fs::is_regular_file(status)) return "it is not a regular file";
    // SQLite would take an empty file for a new store; it is what a truncating program or a
    // crash of another tool leaves, and is kept to be looked at.
    if (fs::file_size(file, ec) == 0 && !ec) return "the file is empty";
    return std::nullopt;
}

}  // namespace

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqliteCloser::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

OpenResult OpenSqliteStore(const fs::path& dir, Log& log, StoreMirror* mirror) {
    const auto unsaved = [&log](const std::string& why) {
        log.Error("progress will not be saved this session: " + why);
        return nullptr;
    };
    if (dir.empty()) return unsaved("no data directory is known (HOME is not set)");
    const fs::path file = dir / SqliteStore::kFileName;
    // What could be read is shown all the same, and stays as it is on disk.
    const auto shown = [&](const std::string& why, const StoreRows& rows) {
        log.Error("progress will not be saved this session: " + why + "; showing the " +
                  std::to_string(rows.size()) + " saved values that could be read");
        return SqliteStore::WithoutSaving(file, log, rows);
    };
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        return unsaved("cannot create the data directory " + Quoted(dir) + ": " +
                       (ec ? ec.message() : "it is not a directory"));
    }
    const std::string stamp = TimeStamp();
    if (!FinishInterruptedSalvage(file, log)) {
        return unsaved("the salvage of a damaged " + Quoted(file) + " cannot be finished");
    }

    // Journals without their main file would be replayed into the fresh one, or deleted by
    // SQLite; they may be all that is left of the progress, so they are kept.
    if (!fs::exists(fs::symlink_status(file, ec)) && AnyCompanionExists(file)) {
        const fs::path aside = UnusedAsidePath(file, stamp);
        if (!MoveAside(file, aside, ec)) {
            return unsaved("journal files of " + Quoted(file) +
                           " lie without it and cannot be moved aside: " + ec.message());
        }
        log.Error("found journal files of " + Quoted(file) + " without the file; moved them to " +
                  Quoted(aside) + "-* and starting from defaults");
    }

    // A mirror that refuses from the start (a browser that gives the page no storage) would keep
    // nothing that is written: the store shows what it has and writes nothing.
    if (mirror) {
        if (const std::string refusal = mirror->Refusal(); !refusal.empty()) {
            return shown(refusal, ReadWithoutWriting(file));
        }
    }
    const auto mirrored = [mirror](OpenResult store) {
        if (store) store->mirror_ = mirror;
        return store;
    };

    SqliteStore::OpenFailure failure;
    const bool existed = fs::exists(fs::symlink_status(file, ec));
    if (std::optional<std::string> why = NotARegularFile(file)) {
        failure = {true, *why, {}};
    } else if (OpenResult store = SqliteStore::TryOpen(file, log, failure)) {
        return mirrored(std::move(store));
    }
    if (!failure.damaged) {
        // The empty file SQLite made would be taken for a damaged one at the next start.
        if (!existed) RemoveSet(file);
        return shown("cannot write " + Quoted(file) + " (" + failure.reason + ")",
                     ReadWithoutWriting(file));
    }
    const fs::path aside = UnusedAsidePath(file, stamp);
    const std::string reason = failure.reason;
    const size_t salvaged = failure.salvaged.size();
    std::string why;
    // A file that is not one SQLite can read holds nothing to salvage and is only moved aside.
    bool replaced = false;
    if (fs::is_regular_file(fs::symlink_status(file, ec))) {
        replaced = ReplaceWithSalvage(file, aside, failure.salvaged, why);
    } else if (!(replaced = MoveAside(file, aside, ec))) {
        why = "cannot move it aside: " + ec.message();
    }
    if (!replaced) {
        return shown(Quoted(file) + " is damaged (" + reason + "): " + why, failure.salvaged);
    }
    const StoreRows rows = std::move(failure.salvaged);
    OpenResult store = SqliteStore::TryOpen(file, log, failure);
    if (!store) return shown("cannot open " + Quoted(file) + ": " + failure.reason, rows);
    log.Error("the saved progress in " + Quoted(file) + " was damaged (" + reason +
              "); kept it with its journal files as " + Quoted(aside) +
              (salvaged == 0 ? std::string(" and starting from defaults")
                             : "; kept the " + std::to_string(salvaged) +
                                   " saved values that could still be read"));
    // The salvaged store replaces the damaged one in the mirror too.
    store = mirrored(std::move(store));
    store->KeepInMirror();
    return store;
}

SqliteStore::SqliteStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {}

OpenResult SqliteStore::WithoutSaving(const fs::path& file, Log& log, const Rows& rows) {
    OpenResult store(new SqliteStore(file, log));
    store->saving_ = false;
    for (const auto& [key, value] : rows) store->MemoryStore::SetInt(key, value);
    return store;
}

SqliteStore::~SqliteStore() = default;

OpenResult SqliteStore::TryOpen(const fs::path& file, Log& log, OpenFailure& failure) {
    OpenResult store(new SqliteStore(file, log));
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store->db_.reset(db);
    const auto fail = [&](bool damaged, std::string reason) {
        failure = {damaged, std::move(reason), damaged ? SalvageRows(db) : Rows{}};
        return nullptr;
    };
    const auto failWith = [&](int code) {
        return fail(IsDamage(code), db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    };
    if (rc != SQLITE_OK) return failWith(rc);
    // Until the file has passed its checks, closing it must not fold its -wal into it or
    // delete it: a damaged file goes aside with the journal that may hold its latest data.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // SQLite replays a journal beside the file on this first read; nothing of ours is written
    // before the file has passed these checks, so a damaged one is moved aside as it was.
    std::string text;
    // The full check, not quick_check: only it compares the index with the table, and a key
    // misspelt in one of them would load as absent while later writes land in the wrong row.
    if ((rc = QueryText(db, "PRAGMA integrity_check", text)) != SQLITE_OK) return failWith(rc);
    if (text != "ok") return fail(true, "integrity_check: " + text);
    // SQLite quietly opens a write-protected file read-only, and a file of a newer format than
    // it writes; it knows the latter once it has read the file.
    if (sqlite3_db_readonly(db, "main") == 1) return fail(false, "it can only be read");
    if ((rc = ReadLayout(db, text)) != SQLITE_OK) return failWith(rc);
    if (!text.empty() && text != kExpectedLayout) {
        return fail(true, "the prefs table has an unexpected layout");
    }
    if ((rc = QueryText(db, kCountForeignTables, text)) != SQLITE_OK) return failWith(rc);
    if (text != "0") return fail(true, "it holds tables, views or triggers of another program");
    if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return failWith(rc);
    if (text != "wal") return fail(false, "cannot use a write-ahead log here");
    if ((rc = sqlite3_exec(db, kSetUp, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return failWith(rc);
    }

    const auto prepare = [&](SqliteStatement& statement, const char* sql) {
        statement = Prepare(db, sql, rc);
        return rc == SQLITE_OK;
    };
    if (!prepare(store->upsert_,
                 "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value") ||
        !prepare(store->deleteAll_, "DELETE FROM prefs") ||
        !prepare(store->begin_, "BEGIN IMMEDIATE") || !prepare(store->commit_, "COMMIT") ||
        !prepare(store->rollback_, "ROLLBACK")) {
        return failWith(rc);
    }
    if ((rc = store->LoadRows()) != SQLITE_OK) return failWith(rc);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    log.Info("progress is saved in " + Quoted(file));
    return store;
}

int SqliteStore::LoadRows() {
    int rc = SQLITE_OK;
    const SqliteStatement select = Prepare(db_.get(), "SELECT key, value FROM prefs", rc);
    if (rc != SQLITE_OK) return rc;
    sqlite3_stmt* row = select.get();
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        if (const std::optional<int> value = StoredInt(row, 1)) {
            MemoryStore::SetInt(ColumnText(row, 0), *value);
        } else {
            log_.Error("skipped the saved value of '" + ColumnText(row, 0) + "' in " +
                       Quoted(file_) + ": '" + ColumnText(row, 1) + "' is not a 32-bit integer");
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStore::SetInt(std::string_view key, int value) {
    const Batch change(*this);
    MemoryStore::SetInt(key, value);
    if (!Saving()) return;
    sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_.get(), 2, value);
    RunWrite(upsert_.get());
}

void SqliteStore::DeleteAll() {
    const Batch change(*this);
    MemoryStore::DeleteAll();
    if (Saving()) RunWrite(deleteAll_.get());
}

bool SqliteStore::SavesProgress() const {
    return saving_ && (!mirror_ || mirror_->Refusal().empty());
}

void SqliteStore::KeepInMirror() {
    if (!mirror_ || !Saving()) return;
    if (!mirror_->Keep({file_, WithSuffix(file_, "-wal")})) {
        const std::string refusal = mirror_->Refusal();
        failure_ = refusal.empty() ? "its copy cannot be kept" : refusal;
    }
}

void SqliteStore::BeginBatch() {
    if (!saving_) return;
    beforeBatch_ = Entries();
    RunWrite(begin_.get());
}

void SqliteStore::Checkpoint() {
    if (!Saving()) return;
    // Whatever becomes of it, the changes stay safe in the log (a full disk leaves the log as it
    // was; the next start replays it), so a failure changes nothing the game holds.
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void SqliteStore::CommitBatch() {
    if (!saving_) return;
    if (Saving()) RunWrite(commit_.get());
    KeepInMirror();
    if (Saving()) return;
    // A commit that failed (a full disk) may leave the transaction open.
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    // The game holds the values of the change in its components and would write them again one
    // by one beside the keys this change rolled back, tearing it. So the file stays at the last
    // whole change, and the copy the game reads agrees with it.
    MemoryStore::DeleteAll();
    for (const auto& [key, value] : beforeBatch_) MemoryStore::SetInt(key, value);
    saving_ = false;
    log_.Error("cannot save progress to " + Quoted(file_) + " (" + failure_ +
               "); the progress saved before this change is kept; nothing more is saved this "
               "session");
}

bool SqliteStore::RunWrite(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) failure_ = sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

}  // namespace engine
