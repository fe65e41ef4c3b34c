#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Long enough to ride out another instance's write, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMs = 100;

constexpr const char* kSetUp =
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
// What PRAGMA table_info gives for the table above: name, declared type, not-null, key; an
// empty text for a new file.
constexpr std::string_view kExpectedLayout = "key TEXT 0 1;value INTEGER 1 0;";

// A non-empty file must start with SQLite's magic string. Checked before SQLite sees the file,
// because closing a connection to a foreign file deletes the -wal beside it.
bool LooksLikeSqlite(const fs::path& file) {
    constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::error_code ec;
    if (!fs::exists(file, ec) || fs::file_size(file, ec) == 0) return true;
    std::array<char, kMagic.size()> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(header.data(), header.size());
    return std::string_view(header.data(), header.size()) == kMagic;
}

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

std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// A path in single quotes, for the log.
std::string Quoted(const fs::path& path) {
    std::string text;
    text += '\'';
    text += path.string();
    text += '\'';
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

constexpr std::array<std::string_view, 3> kFileSuffixes = {"", "-wal", "-shm"};

bool AnyExists(const fs::path& file) {
    for (std::string_view suffix : kFileSuffixes) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(WithSuffix(file, suffix), ec))) return true;
    }
    return false;
}

// Moves the store file and its journal files together: a journal left beside a fresh file
// would be replayed into it.
bool MoveAside(const fs::path& file, const fs::path& aside, std::error_code& ec) {
    for (std::string_view suffix : kFileSuffixes) {
        const fs::path from = WithSuffix(file, suffix);
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, WithSuffix(aside, suffix), ec);
        if (ec) return false;
    }
    return true;
}

}  // namespace

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqliteCloser::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

fs::path UnusedAsidePath(const fs::path& file, std::string_view stamp) {
    fs::path base = file;
    base += ".corrupt-";
    base += stamp;
    fs::path candidate = base;
    for (int n = 1; AnyExists(candidate); ++n) {
        candidate = base;
        candidate += '-';
        candidate += std::to_string(n);
    }
    return candidate;
}

OpenResult OpenSqliteStore(const fs::path& dir, Log& log) {
    const auto unsaved = [&log](const std::string& why) {
        log.Error("progress will not be saved this session: " + why);
        return nullptr;
    };
    if (dir.empty()) return unsaved("no data directory is known (HOME is not set)");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        return unsaved("cannot create the data directory " + Quoted(dir) + ": " +
                       (ec ? ec.message() : "it is not a directory"));
    }
    const fs::path file = dir / SqliteStore::kFileName;
    SqliteStore::OpenFailure failure;
    if (OpenResult store = SqliteStore::TryOpen(file, log, failure)) return store;
    if (!failure.damaged) {
        return unsaved("cannot open " + Quoted(file) + ": " + failure.reason);
    }
    const fs::path aside = UnusedAsidePath(file, TimeStamp());
    if (!MoveAside(file, aside, ec)) {
        return unsaved(Quoted(file) + " is damaged (" + failure.reason +
                       ") and cannot be moved aside: " + ec.message());
    }
    log.Error("the saved progress in " + Quoted(file) + " was damaged (" + failure.reason +
              "); moved it to " + Quoted(aside) + " and starting from defaults");
    if (OpenResult store = SqliteStore::TryOpen(file, log, failure)) return store;
    return unsaved("cannot open " + Quoted(file) + ": " + failure.reason);
}

SqliteStore::SqliteStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {}

SqliteStore::~SqliteStore() = default;

OpenResult SqliteStore::TryOpen(const fs::path& file, Log& log, OpenFailure& failure) {
    const auto fail = [&](bool damaged, std::string reason) {
        failure = {damaged, std::move(reason)};
        return nullptr;
    };
    if (!LooksLikeSqlite(file)) return fail(true, "not an SQLite database");
    OpenResult store(new SqliteStore(file, log));
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store->db_.reset(db);
    const auto failWith = [&](int code) {
        return fail(IsDamage(code), db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    };
    if (rc != SQLITE_OK) return failWith(rc);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // SQLite quietly opens a write-protected file read-only.
    if (sqlite3_db_readonly(db, "main") == 1) return fail(false, "the file is read-only");

    // Nothing is written before the file has passed these checks: a damaged file is moved
    // aside exactly as it was found.
    std::string text;
    if ((rc = QueryText(db, "PRAGMA quick_check", text)) != SQLITE_OK) return failWith(rc);
    if (text != "ok") return fail(true, "quick_check: " + text);
    if ((rc = ReadLayout(db, text)) != SQLITE_OK) return failWith(rc);
    if (!text.empty() && text != kExpectedLayout) {
        return fail(true, "the prefs table has an unexpected layout");
    }
    if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return failWith(rc);
    if (text != "wal") return fail(false, "cannot use a write-ahead log here");
    if ((rc = sqlite3_exec(db, kSetUp, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return failWith(rc);
    }

    store->upsert_ = Prepare(db,
                             "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                             rc);
    if (rc != SQLITE_OK) return failWith(rc);
    store->deleteAll_ = Prepare(db, "DELETE FROM prefs", rc);
    if (rc != SQLITE_OK) return failWith(rc);
    if ((rc = store->LoadRows()) != SQLITE_OK) return failWith(rc);
    log.Info("progress is saved in " + Quoted(file));
    return store;
}

int SqliteStore::LoadRows() {
    int rc = SQLITE_OK;
    const SqliteStatement select = Prepare(db_.get(), "SELECT key, value FROM prefs", rc);
    if (rc != SQLITE_OK) return rc;
    sqlite3_stmt* row = select.get();
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        // The type is read first: reading the value may convert it.
        const bool isInteger = sqlite3_column_type(row, 1) == SQLITE_INTEGER;
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (isInteger && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            MemoryStore::SetInt(ColumnText(row, 0), static_cast<int>(value));
        } else {
            log_.Error("skipped the saved value of '" + ColumnText(row, 0) + "' in " +
                       Quoted(file_) + ": '" + ColumnText(row, 1) + "' is not a 32-bit integer");
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStore::SetInt(std::string_view key, int value) {
    MemoryStore::SetInt(key, value);
    sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_.get(), 2, value);
    RunWrite(upsert_.get());
}

void SqliteStore::DeleteAll() {
    MemoryStore::DeleteAll();
    RunWrite(deleteAll_.get());
}

void SqliteStore::RunWrite(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && !writeFailed_) {
        writeFailed_ = true;
        log_.Error("cannot save progress to " + Quoted(file_) + " (" + sqlite3_errmsg(db_.get()) +
                   "); changes from now on last only this session");
    }
    sqlite3_reset(statement);
}

}  // namespace engine
