#include "engine/platform/SqliteKeyValueStore.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/base/Log.h"

namespace eng {
namespace {

// How an entry's kind is stored in the `kind` column.
enum class StoredKind : int { Bool = 0, Int = 1, String = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
    " WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS points (item TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;";

struct Failure {
    int code = SQLITE_OK;
    std::string message;
};

// Failures that say nothing about the file's contents (locks, permissions, a full
// disk): the file is left where it is.
bool isEnvironmentFailure(int code) {
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_AUTH: return true;
    default: return false;
    }
}

// What a successful open read from the file.
struct SavedData {
    std::vector<std::pair<std::string, KeyValueStore::Entry>> entries;
    std::vector<std::pair<std::string, int32_t>> points;
};

bool pathExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Renames the database and its -wal and -shm files to the first free
// "<path>.damaged-N". Returns the new name, or "" when the file could not be moved.
std::string moveAside(const std::string& path) {
    constexpr int kMaxAsideCopies = 10000;
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        const std::string aside = path + ".damaged-" + std::to_string(n);
        if (pathExists(aside) || pathExists(aside + "-wal") || pathExists(aside + "-shm")) continue;
        if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
        for (const char* suffix : {"-wal", "-shm"}) {
            if (pathExists(path + suffix)) std::rename((path + suffix).c_str(), (aside + suffix).c_str());
        }
        return aside;
    }
    return {};
}

}  // namespace

// One open connection with the statements the store runs.
class SqliteKeyValueStore::Database {
public:
    // The connection, or null with the reason in `failure`; `saved` receives the file's data.
    static std::unique_ptr<Database> open(const std::string& path, SavedData& saved, Failure& failure) {
        sqlite3* handle = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::unique_ptr<Database> database(new Database(handle));
        if (rc != SQLITE_OK) {
            failure = {rc, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc)};
            return nullptr;
        }
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        if (!database->prepareFile(saved)) {
            failure = database->_failure;
            return nullptr;
        }
        return database;
    }

    ~Database() {
        for (sqlite3_stmt* statement : {_begin, _commit, _rollback, _putEntry, _putPoint}) sqlite3_finalize(statement);
        sqlite3_close(_db);
    }

    const Failure& failure() const { return _failure; }

    bool saveChanges(const std::vector<Change>& changes) {
        if (!run(_begin)) return false;
        for (const Change& change : changes) {
            bindEntry(change);
            if (!run(_putEntry)) return rollBack();
        }
        return run(_commit) || rollBack();
    }

    bool savePoint(const std::string& item, int32_t value) {
        sqlite3_bind_text(_putPoint, 1, item.data(), static_cast<int>(item.size()), SQLITE_STATIC);
        sqlite3_bind_int(_putPoint, 2, value);
        return run(_putPoint);
    }

private:
    explicit Database(sqlite3* db) : _db(db) {}

    bool fail(int code) {
        _failure = {code, sqlite3_errmsg(_db)};
        return false;
    }

    bool exec(const char* sql) {
        const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK || fail(rc);
    }

    bool prepare(const char* sql, sqlite3_stmt*& statement) {
        const int rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        return rc == SQLITE_OK || fail(rc);
    }

    // Steps a statement that returns no rows, then makes it ready for the next run.
    bool run(sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE || fail(rc);
    }

    bool rollBack() {
        if (!sqlite3_get_autocommit(_db)) run(_rollback);
        return false;
    }

    // Checks and loads the file before changing anything in it, so that a file that
    // turns out not to be ours is moved aside exactly as it was found.
    //
    // Small pages keep the bytes written per flush small: a flush rewrites only the
    // pages that hold its keys. (The page size only applies to a new file.)
    bool prepareFile(SavedData& saved) {
        return exec("PRAGMA page_size=1024") && checkIntegrity() && loadCreatingTables(saved) &&
               exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL") &&
               prepare("BEGIN IMMEDIATE", _begin) && prepare("COMMIT", _commit) &&
               prepare("ROLLBACK", _rollback) &&
               prepare("INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)", _putEntry) &&
               prepare("INSERT OR REPLACE INTO points (item, value) VALUES (?1, ?2)", _putPoint);
    }

    bool checkIntegrity() {
        sqlite3_stmt* check = nullptr;
        if (!prepare("PRAGMA quick_check", check)) return false;
        const int rc = sqlite3_step(check);
        bool healthy = false;
        if (rc != SQLITE_ROW) {
            fail(rc);
        } else {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            healthy = verdict && std::string_view(verdict) == "ok";
            if (!healthy) _failure = {SQLITE_CORRUPT, verdict ? verdict : "integrity check failed"};
        }
        sqlite3_finalize(check);
        return healthy;
    }

    // Creates the tables a new file lacks and reads them, in one transaction that is
    // rolled back when the tables are not what this store expects.
    bool loadCreatingTables(SavedData& saved) {
        if (!exec("BEGIN IMMEDIATE")) return false;
        if (exec(kSchema) && load(saved) && exec("COMMIT")) return true;
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

    static std::string columnText(sqlite3_stmt* statement, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
    }

    // Reads both tables; rows of a kind this store does not write are skipped.
    bool load(SavedData& saved) {
        sqlite3_stmt* entries = nullptr;
        sqlite3_stmt* points = nullptr;
        bool ok = prepare("SELECT key, kind, value FROM entries", entries) &&
                  prepare("SELECT item, value FROM points", points);
        int rc = SQLITE_DONE;
        while (ok && (rc = sqlite3_step(entries)) == SQLITE_ROW) {
            std::string key = columnText(entries, 0);
            switch (static_cast<StoredKind>(sqlite3_column_int(entries, 1))) {
            case StoredKind::Bool: saved.entries.emplace_back(std::move(key), sqlite3_column_int(entries, 2) != 0); break;
            case StoredKind::Int: saved.entries.emplace_back(std::move(key), sqlite3_column_int(entries, 2)); break;
            case StoredKind::String: saved.entries.emplace_back(std::move(key), columnText(entries, 2)); break;
            }
        }
        ok = ok && (rc == SQLITE_DONE || fail(rc));
        while (ok && (rc = sqlite3_step(points)) == SQLITE_ROW) {
            saved.points.emplace_back(columnText(points, 0), sqlite3_column_int(points, 1));
        }
        ok = ok && (rc == SQLITE_DONE || fail(rc));
        sqlite3_finalize(entries);
        sqlite3_finalize(points);
        return ok;
    }

    void bindEntry(const Change& change) {
        sqlite3_bind_text(_putEntry, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
        if (const bool* flag = std::get_if<bool>(&change.entry)) {
            sqlite3_bind_int(_putEntry, 2, static_cast<int>(StoredKind::Bool));
            sqlite3_bind_int(_putEntry, 3, *flag ? 1 : 0);
        } else if (const int32_t* number = std::get_if<int32_t>(&change.entry)) {
            sqlite3_bind_int(_putEntry, 2, static_cast<int>(StoredKind::Int));
            sqlite3_bind_int(_putEntry, 3, *number);
        } else {
            const std::string& text = std::get<std::string>(change.entry);
            sqlite3_bind_int(_putEntry, 2, static_cast<int>(StoredKind::String));
            sqlite3_bind_text(_putEntry, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }

    sqlite3* _db;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;
    sqlite3_stmt* _putEntry = nullptr;
    sqlite3_stmt* _putPoint = nullptr;
    Failure _failure;
};

SqliteKeyValueStore::SqliteKeyValueStore(std::string path) : _path(std::move(path)) { open(); }

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

void SqliteKeyValueStore::open() {
    SavedData saved;
    Failure failure;
    _database = Database::open(_path, saved, failure);
    if (!_database && !isEnvironmentFailure(failure.code)) {
        const std::string aside = moveAside(_path);
        if (aside.empty()) {
            log("key-value store: %s is damaged (%s) and cannot be moved aside; keeping changes in memory only",
                _path.c_str(), failure.message.c_str());
            return;
        }
        log("key-value store: %s is damaged (%s); moved to %s, starting empty", _path.c_str(),
            failure.message.c_str(), aside.c_str());
        saved = {};
        _database = Database::open(_path, saved, failure);
    }
    if (!_database) {
        log("key-value store: cannot open %s (%s); keeping changes in memory only", _path.c_str(),
            failure.message.c_str());
        return;
    }
    for (auto& [key, entry] : saved.entries) loadEntry(std::move(key), std::move(entry));
    for (auto& [item, value] : saved.points) loadPoint(std::move(item), value);
}

bool SqliteKeyValueStore::saveChanges(const std::vector<Change>& changes) {
    if (changes.empty()) return true;
    if (!_database) return false;
    if (!_database->saveChanges(changes)) {
        reportWriteFailure("a flush");
        return false;
    }
    _writeFailing = false;
    return true;
}

void SqliteKeyValueStore::savePoint(const std::string& item, int32_t value) {
    if (!_database) return;
    if (!_database->savePoint(item, value)) {
        reportWriteFailure("the point \"" + item + "\"");
        return;
    }
    _writeFailing = false;
}

void SqliteKeyValueStore::reportWriteFailure(const std::string& what) {
    if (_writeFailing) return;
    _writeFailing = true;
    log("key-value store: cannot save %s to %s (%s)", what.c_str(), _path.c_str(),
        _database->failure().message.c_str());
}

}  // namespace eng
