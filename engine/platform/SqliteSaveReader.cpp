/*
 * Opens a save with URI options picked from the companion files beside it and copies its rows into
 * a SavedState. The outcome starts at Healthy, and failing calls lower it through one Reader,
 * which shares the connection and the state with all its steps. The integrity check runs first,
 * then the table names are listed, then entries and points are read. Damage found on the way does
 * not end the reading, but a failure of the machine does. A row of the wrong shape becomes a
 * description in the state and leaves the outcome as it was.
 */
#include "engine/platform/SqliteSaveReader.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <system_error>

#include <sqlite3.h>

#include "engine/platform/SqliteSaveFormat.h"

namespace eng {
namespace {

using sqlite_save::StoredKind;

// Looks at the name itself without following a link, so a link whose target is gone still counts
// as a save that exists and not as a new game.
bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// A size that cannot be read, as for a missing file, counts as empty.
bool nonEmptyFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > 0;
}

// An SQLite URI naming `path`, with the query `options`.
std::string fileUri(const std::string& path, const char* options) {
    std::string uri = !path.empty() && path.front() == '/' ? "file://" : "file:";
    for (const char c : path) {
        // These characters would end the path or start an escape in a URI, so "a#1" is written
        // "a%231". The buffer holds exactly the percent sign, two hex digits and the final zero.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + options;
}

// How to open the file so that none of its three files is written: its -shm taken
// read-only when there is one; immutable when there is no write-ahead log to take
// into account; else plainly read-only (which has to make a -shm).
const char* readOnlyOptions(const std::string& path) {
    if (fileExists(path + "-shm")) return "mode=ro&readonly_shm=1";
    // An immutable open ignores the write-ahead log, so it is chosen only when that log is missing
    // or empty; otherwise commits still waiting in the log would be missed.
    if (!nonEmptyFile(path + "-wal")) return "immutable=1";
    return "mode=ro";
}

const char* storageTypeName(int type) {
    switch (type) {
    case SQLITE_INTEGER: return "integer";
    case SQLITE_FLOAT: return "real";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "blob";
    default: return "null";
    }
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length comes from SQLite and not from the first zero byte, so text holding zero bytes is
    // kept whole. A NULL column gives an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

bool fitsInt32(sqlite3_int64 value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Whether a failure to read says nothing about the file. Running out of memory does
// not count: reading a save of a few kilobytes never does, but a damaged record that
// claims a huge size makes SQLite report it.
bool isReadFailureOfTheMachine(int code) {
    return (code & 0xFF) != SQLITE_NOMEM && sqlite_save::isEnvironmentFailure(code);
}

// Owns one prepared statement and finalizes it on scope exit. Copying is barred because two owners
// would finalize it twice. Each one must be gone before the connection closes, since sqlite3_close
// refuses while statements are open.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }
    sqlite3_stmt** out() { return &_statement; }
    sqlite3_stmt* get() const { return _statement; }

private:
    sqlite3_stmt* _statement = nullptr;
};

// Reads one open file into a SavedState.
class Reader {
public:
    Reader(sqlite3* db, SavedState& state) : _db(db), _state(state) {}

    void read() {
        checkIntegrity();
        if (_state.outcome == SavedState::Outcome::Unreadable) return;
        std::set<std::string> tables;
        if (!readTableNames(tables)) return;
        if (tables.count(sqlite_save::kEntriesTable)) {
            readRows("SELECT key, kind, value FROM entries", "SELECT key, kind, value FROM entries ORDER BY key DESC",
                     [this](sqlite3_stmt* row) { takeEntry(row); });
        } else if (!tables.empty()) {
            // A file with no tables at all, such as one of zero bytes, reports none missing and
            // stays Healthy.
            _state.missingTables.push_back(sqlite_save::kEntriesTable);
        }
        if (_state.outcome == SavedState::Outcome::Unreadable) return;
        if (tables.count(sqlite_save::kPointsTable)) {
            readRows("SELECT item, value FROM points", "SELECT item, value FROM points ORDER BY item DESC",
                     [this](sqlite3_stmt* row) { takePoint(row); });
        } else if (!tables.empty()) {
            _state.missingTables.push_back(sqlite_save::kPointsTable);
        }
    }

private:
    // Notes the failure of the last call; the first problem is the one kept, and a
    // failure of the machine outranks damage.
    void fail(int code, std::string problem) {
        const auto outcome = isReadFailureOfTheMachine(code) ? SavedState::Outcome::Unreadable
                                                             : SavedState::Outcome::Damaged;
        // The outcome thus moves only from Healthy to Damaged to Unreadable, and the problem text
        // always belongs to the outcome that stands.
        if (_state.outcome == outcome || _state.outcome == SavedState::Outcome::Unreadable) return;
        _state.outcome = outcome;
        _state.problem = std::move(problem);
    }
    void fail(int code) { fail(code, sqlite3_errmsg(_db)); }

    bool prepare(const char* sql, Statement& statement) {
        const int rc = sqlite3_prepare_v2(_db, sql, -1, statement.out(), nullptr);
        if (rc == SQLITE_OK) return true;
        fail(rc);
        return false;
    }

    void checkIntegrity() {
        Statement check;
        if (!prepare("PRAGMA quick_check", check)) return;
        const int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc);
        const std::string verdict = columnText(check.get(), 0);
        // The check gives the single row "ok" or a list of faults, of which the first is kept.
        // SQLITE_CORRUPT is passed because the step itself succeeded and its code would not say
        // damage.
        if (verdict != "ok") fail(SQLITE_CORRUPT, verdict.empty() ? "integrity check failed" : verdict);
    }

    bool readTableNames(std::set<std::string>& tables) {
        Statement names;
        if (!prepare("SELECT name FROM sqlite_schema WHERE type = 'table'", names)) return false;
        int rc;
        while ((rc = sqlite3_step(names.get())) == SQLITE_ROW) tables.insert(columnText(names.get(), 0));
        if (rc == SQLITE_DONE) return true;
        fail(rc);
        return false;
    }

    // Every row of a table that can be read: from the front until the first failure,
    // then from the back until the rows already read (or the next failure).
    void readRows(const char* forward, const char* backward, const std::function<void(sqlite3_stmt*)>& take) {
        // Keys taken from the front, which is why column 0 of both queries must be the key. With
        // rows a to f and c and d unreadable, the front gives a and b, and the back gives f and e
        // before it fails in turn.
        std::set<std::string> seen;
        Statement front;
        if (!prepare(forward, front)) return;
        int rc;
        while ((rc = sqlite3_step(front.get())) == SQLITE_ROW) {
            // Noted even when the row is then skipped, so that the walk from the back does not
            // report it again.
            seen.insert(columnText(front.get(), 0));
            take(front.get());
        }
        if (rc == SQLITE_DONE) return;
        fail(rc);
        if (_state.outcome == SavedState::Outcome::Unreadable) return;
        // The end of this walk is not reported, as the failure that made it necessary is already
        // noted.
        Statement back;
        if (!prepare(backward, back)) return;
        while (sqlite3_step(back.get()) == SQLITE_ROW && !seen.count(columnText(back.get(), 0))) take(back.get());
    }

    void skip(const char* table, const std::string& name, const std::string& why) {
        _state.skippedRows.push_back(std::string(table) + " \"" + name + "\" (" + why + ")");
    }

    void takeEntry(sqlite3_stmt* row) {
        std::string key = columnText(row, 0);
        const int valueType = sqlite3_column_type(row, 2);
        const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
        const bool kindIsNumber = sqlite3_column_type(row, 1) == SQLITE_INTEGER;
        // Kind and storage type must both match. An Int of 5000000000 fails the range test, falls
        // through to the last branch and is listed as "kind 1, integer value".
        if (kindIsNumber && kind == static_cast<int>(StoredKind::Bool) && valueType == SQLITE_INTEGER) {
            _state.entries.emplace_back(std::move(key), sqlite3_column_int64(row, 2) != 0);
        } else if (kindIsNumber && kind == static_cast<int>(StoredKind::Int) && valueType == SQLITE_INTEGER &&
                   fitsInt32(sqlite3_column_int64(row, 2))) {
            _state.entries.emplace_back(std::move(key), static_cast<int32_t>(sqlite3_column_int64(row, 2)));
        } else if (kindIsNumber && kind == static_cast<int>(StoredKind::String) && valueType == SQLITE_TEXT) {
            _state.entries.emplace_back(std::move(key), columnText(row, 2));
        } else {
            // The key is still intact here, as only the branches that take the row move it away.
            skip(sqlite_save::kEntriesTable, key,
                 "kind " + (kindIsNumber ? std::to_string(kind) : columnText(row, 1)) + ", " +
                     storageTypeName(valueType) + " value");
        }
    }

    void takePoint(sqlite3_stmt* row) {
        std::string item = columnText(row, 0);
        const int valueType = sqlite3_column_type(row, 1);
        if (valueType == SQLITE_INTEGER && fitsInt32(sqlite3_column_int64(row, 1))) {
            _state.points.emplace_back(std::move(item), static_cast<int32_t>(sqlite3_column_int64(row, 1)));
        } else {
            // An integer can get here only by failing the range test; any other type is named, as
            // in "real value".
            skip(sqlite_save::kPointsTable, item,
                 valueType == SQLITE_INTEGER ? "value out of range" : std::string(storageTypeName(valueType)) + " value");
        }
    }

    sqlite3* _db;
    SavedState& _state;
};

}  // namespace

SavedState readSavedState(const std::string& path) {
    SavedState state;
    if (!fileExists(path)) return state;
    // Set before opening, because the Reader can only lower the outcome and Absent must mean that
    // no file was found.
    state.outcome = SavedState::Outcome::Healthy;

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(fileUri(path, readOnlyOptions(path)).c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        state.outcome = isReadFailureOfTheMachine(rc) ? SavedState::Outcome::Unreadable
                                                      : SavedState::Outcome::Damaged;
        // SQLite normally hands back a handle even when opening fails, and it carries the fuller
        // message. Without one, only the code's general text is left.
        state.problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    } else {
        // A lock held longer than this ends in SQLITE_BUSY, which makes the save Unreadable and
        // not Damaged.
        sqlite3_busy_timeout(db, sqlite_save::kBusyTimeoutMs);
        Reader(db, state).read();
    }
    // Runs on both paths, since a failed open also leaves a handle to release; a null one is
    // ignored. The messages were copied into the state before this frees them.
    sqlite3_close(db);
    return state;
}

}  // namespace eng
