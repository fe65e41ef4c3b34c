#include "engine/store/salvage.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/store/sqlite_store.h"
#include "engine/store/store_files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBuilding = ".salvage";
constexpr std::string_view kComplete = ".salvaged";

// Rollback journal and full syncs: once the commit has returned and the connection is closed,
// the new file holds every row on its own.
constexpr const char* kCreate =
    "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); BEGIN";

bool RemoveWithJournal(const fs::path& file, std::error_code& ec) {
    fs::remove(file, ec);
    if (!ec) fs::remove(WithSuffix(file, "-journal"), ec);
    return !ec;
}

bool WriteStore(const fs::path& file, const StoreRows& rows, std::string& why) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    const SqliteDatabase db(raw);
    sqlite3_stmt* insert = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, kCreate, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(raw, "INSERT OR IGNORE INTO prefs VALUES(?1, ?2)", -1, &insert,
                                nullptr);
    }
    const SqliteStatement statement(insert);
    for (const auto& [key, value] : rows) {
        if (rc != SQLITE_OK) break;
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, value);
        rc = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(raw);
        sqlite3_reset(insert);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        why = "cannot write the salvaged values to " + Quoted(file) + ": " +
              (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    }
    return rc == SQLITE_OK;
}

bool RemoveJournals(const fs::path& file, std::error_code& ec) {
    for (std::string_view suffix : kCompanionSuffixes) {
        fs::remove(WithSuffix(file, suffix), ec);
        if (ec) return false;
    }
    return true;
}

bool PutInPlace(const fs::path& file, std::error_code& ec) {
    if (!RemoveJournals(file, ec)) return false;
    fs::rename(WithSuffix(file, kComplete), file, ec);
    return !ec && SyncDirectory(file.parent_path(), ec);
}

}  // namespace

bool FinishInterruptedSalvage(const fs::path& file, Log& log) {
    std::error_code ec;
    RemoveWithJournal(WithSuffix(file, kBuilding), ec);
    const fs::path complete = WithSuffix(file, kComplete);
    if (!fs::exists(fs::symlink_status(complete, ec))) return true;
    if (!fs::is_regular_file(fs::symlink_status(complete, ec)) || !PutInPlace(file, ec)) {
        log.Error("cannot put the values salvaged from a damaged " + Quoted(file) +
                  " in its place: " + (ec ? ec.message() : Quoted(complete) + " is no file"));
        return false;
    }
    log.Error("finished replacing the damaged " + Quoted(file) +
              " with the values salvaged from it (the damaged file is kept beside it as " +
              Quoted(WithSuffix(file, ".corrupt-*")) + ")");
    return true;
}

bool ReplaceWithSalvage(const fs::path& file, const fs::path& aside, const StoreRows& rows,
                        std::string& why) {
    std::error_code ec;
    const fs::path building = WithSuffix(file, kBuilding);
    if (!CopyAside(file, aside, ec)) {
        why = "cannot copy it aside: " + ec.message();
        return false;
    }
    if (!RemoveWithJournal(building, ec)) {
        why = "cannot remove " + Quoted(building) + ": " + ec.message();
        return false;
    }
    if (!WriteStore(building, rows, why)) {
        RemoveWithJournal(building, ec);
        return false;
    }
    fs::rename(building, WithSuffix(file, kComplete), ec);
    if (ec || !SyncDirectory(file.parent_path(), ec) || !PutInPlace(file, ec)) {
        why = "cannot put the salvaged values in its place: " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine
