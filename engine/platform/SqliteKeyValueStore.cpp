#include "engine/platform/SqliteKeyValueStore.h"

#include <utility>

#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/platform/RecentChangesLog.h"
#include "engine/platform/SqliteSaveFormat.h"
#include "engine/platform/SqliteSaveReader.h"
#include "engine/platform/SqliteSaveReplacement.h"

namespace eng {
namespace {

using sqlite_save::StoredKind;

// How many skipped rows a log line names before it only counts the rest.
constexpr size_t kMostNamedRows = 10;

std::string describeSkippedRows(const std::vector<std::string>& rows) {
    std::string text;
    for (size_t i = 0; i < rows.size() && i < kMostNamedRows; ++i) text += (i ? ", " : "") + rows[i];
    if (rows.size() > kMostNamedRows) text += " and " + std::to_string(rows.size() - kMostNamedRows) + " more";
    return text;
}

}  // namespace

// The connection that writes the file, with the statements it runs.
class SqliteKeyValueStore::Writer {
public:
    struct Failure {
        int code = SQLITE_OK;
        std::string problem;
    };

    // The connection, or null with the reason in `failure`. Creates the file and the
    // tables it lacks.
    static std::unique_ptr<Writer> open(const std::string& path, Failure& failure) {
        sqlite3* handle = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::unique_ptr<Writer> writer(new Writer(handle));
        if (rc != SQLITE_OK) {
            failure = {rc, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc)};
            return nullptr;
        }
        sqlite3_busy_timeout(handle, sqlite_save::kBusyTimeoutMs);
        if (!writer->prepareFile()) {
            failure = writer->_failure;
            return nullptr;
        }
        return writer;
    }

    ~Writer() {
        for (sqlite3_stmt* statement : {_begin, _commit, _rollback, _putEntry, _putPoint}) sqlite3_finalize(statement);
        sqlite3_close(_db);
    }

    const Failure& failure() const { return _failure; }

    // With `durable`, the commit waits until the disk has it (an fsync), not only the
    // system's cache.
    bool save(const std::vector<Change>& changes, const std::vector<PointChange>& points, bool durable) {
        if (durable && !exec("PRAGMA synchronous=FULL")) return false;
        const bool saved = saveInOneTransaction(changes, points);
        if (durable) sqlite3_exec(_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        return saved;
    }

    // Copies the write-ahead log into the file and empties it, so that once the
    // connection is closed the file holds everything on its own.
    bool checkpoint() {
        const int rc = sqlite3_wal_checkpoint_v2(_db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        return rc == SQLITE_OK || fail(rc);
    }

private:
    bool saveInOneTransaction(const std::vector<Change>& changes, const std::vector<PointChange>& points) {
        if (!run(_begin)) return false;
        for (const Change& change : changes) {
            bindEntry(change);
            if (!run(_putEntry)) return rollBack();
        }
        for (const PointChange& point : points) {
            sqlite3_bind_text(_putPoint, 1, point.item.data(), static_cast<int>(point.item.size()), SQLITE_STATIC);
            sqlite3_bind_int(_putPoint, 2, point.value);
            if (!run(_putPoint)) return rollBack();
        }
        return run(_commit) || rollBack();
    }

    explicit Writer(sqlite3* db) : _db(db) {}

    bool fail(int code) {
        _failure = {code, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code)};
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
        if (!sqlite3_get_autocommit(_db)) {
            sqlite3_step(_rollback);
            sqlite3_reset(_rollback);
        }
        return false;
    }

    // Small pages keep the bytes written per flush small: a flush rewrites only the
    // pages that hold its keys. (The page size only applies to a new file.)
    bool prepareFile() {
        if (!(exec("PRAGMA page_size=1024") && exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL") &&
              exec(sqlite_save::kSchema))) {
            return false;
        }
        if (sqlite3_db_readonly(_db, "main") == 1) {
            _failure = {SQLITE_READONLY, "the file is read-only"};
            return false;
        }
        return prepare("BEGIN IMMEDIATE", _begin) && prepare("COMMIT", _commit) && prepare("ROLLBACK", _rollback) &&
               prepare("INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)", _putEntry) &&
               prepare("INSERT OR REPLACE INTO points (item, value) VALUES (?1, ?2)", _putPoint);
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

SqliteKeyValueStore::SqliteKeyValueStore(std::string path)
    : _path(std::move(path)), _log(std::make_unique<RecentChangesLog>(_path + kRecentSuffix)) {
    SavedState saved = readSave();
    load(saved);
    // A salvaged file's rows go into the new one at once.
    if (openWriter()) {
        commit();
        foldOrReplace();
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (commit()) foldOrReplace();
}

SavedState SqliteKeyValueStore::readSave() {
    std::string ignored;
    save_replacement::discardUnfinished(_path, ignored);
    // A run that stopped while replacing a damaged file left the new file complete: it
    // is the save, and goes in its place first.
    _readyAside = save_replacement::findReady(_path);
    if (!_readyAside || replaceDamagedFile()) return readSavedState(_path);
    SavedState replacement = readSavedState(save_replacement::readyName(_path, *_readyAside));
    if (replacement.outcome != SavedState::Outcome::Healthy) {
        // Nothing is written over in this run, nor put anywhere.
        _readyAside.reset();
        replacement.outcome = SavedState::Outcome::Unreadable;
    }
    return replacement;
}

void SqliteKeyValueStore::load(SavedState& saved) {
    if (saved.outcome == SavedState::Outcome::Unreadable) {
        _unreadable = true;
        log("key-value store: cannot read %s (%s); the file is left as it is and this run keeps its changes in "
            "memory only",
            _path.c_str(), saved.problem.c_str());
        return;
    }
    const bool damaged = saved.outcome == SavedState::Outcome::Damaged;
    // A damaged file is kept aside whole, so only what a healthy one lacks is lost.
    if (damaged) saved.missingTables.clear();
    for (const std::string& table : saved.missingTables) {
        log("key-value store: %s has no table \"%s\": %s", _path.c_str(), table.c_str(),
            table == sqlite_save::kPointsTable ? "every point (the hearts and the charge items) starts from 0"
                                               : "every saved key starts from its default");
    }
    if (!saved.skippedRows.empty()) {
        log("key-value store: %s: %zu rows of a kind this store cannot read are left out: %s", _path.c_str(),
            saved.skippedRows.size(), describeSkippedRows(saved.skippedRows).c_str());
    }
    for (auto& [key, entry] : saved.entries) loadEntry(std::move(key), std::move(entry));
    for (auto& [item, value] : saved.points) loadPoint(std::move(item), value);
    if (damaged) markDamaged(saved.problem);
    // The commits since the last fold, newer than the database; without a database
    // the log has nothing to be laid over, and a new file written to replace the
    // database holds it already.
    if (saved.outcome == SavedState::Outcome::Absent || _readyAside) return;
    RecentChangesLog::Contents recent = RecentChangesLog::read(_path + kRecentSuffix);
    for (const auto& [key, entry] : recent.entries) loadEntry(key, entry);
    for (const auto& [item, value] : recent.points) loadPoint(item, value);
    _unfoldedEntries = std::move(recent.entries);
    _unfoldedPoints = std::move(recent.points);
}

bool SqliteKeyValueStore::openWriter(bool mayReplace) {
    if (_unreadable) return false;
    if (mustSaveEverything()) {
        if (!replaceDamagedFile()) return false;
        // The file now at the path is the one just written.
        mayReplace = false;
    }
    Writer::Failure failure;
    _writer = Writer::open(_path, failure);
    if (_writer) return fold() || (mayReplace && _damaged && openWriter(false));
    if (mayReplace && !sqlite_save::isEnvironmentFailure(failure.code)) {
        // A file that reads but will not take this store's tables is not this store's.
        markDamaged(failure.problem);
        return openWriter(false);
    }
    reportWriteFailure("cannot write " + _path + " (" + failure.problem + ")");
    return false;
}

void SqliteKeyValueStore::markDamaged(const std::string& problem) {
    _damaged = true;
    _damage = problem;
}

bool SqliteKeyValueStore::replaceDamagedFile() {
    if (_damaged) {
        std::string problem;
        _readyAside = writeReplacement(problem);
        if (!_readyAside) {
            reportWriteFailure(_path + " is damaged (" + _damage + ") and no new file can be written in its place now (" +
                               problem + ")");
            return false;
        }
        _damaged = false;
    }
    if (!_readyAside) return true;
    std::string problem;
    if (!save_replacement::putInPlace(_path, *_readyAside, problem)) {
        reportWriteFailure("cannot put a new file in the place of the damaged " + _path + " (" + problem + ")");
        return false;
    }
    const std::string aside = save_replacement::asideName(_path, *_readyAside);
    if (_damage.empty()) {
        log("key-value store: the new file written in the place of the damaged %s is put there; the damaged one is "
            "kept as %s",
            _path.c_str(), aside.c_str());
    } else {
        log("key-value store: %s is damaged (%s); moved to %s, a new file starts with the rows that could be read",
            _path.c_str(), _damage.c_str(), aside.c_str());
    }
    _readyAside.reset();
    _damage.clear();
    _writeFailing = false;
    // The log went aside with the damaged file; the new file holds all it held and
    // gets a log of its own at the same path.
    _log = std::make_unique<RecentChangesLog>(_path + kRecentSuffix);
    _unfoldedEntries.clear();
    _unfoldedPoints.clear();
    return true;
}

std::optional<int> SqliteKeyValueStore::writeReplacement(std::string& problem) {
    if (!save_replacement::discardUnfinished(_path, problem)) return std::nullopt;
    std::vector<Change> entries;
    std::vector<PointChange> points;
    collectSaved(entries, points);
    bool written = false;
    {
        Writer::Failure failure;
        const std::unique_ptr<Writer> writer = Writer::open(save_replacement::buildingName(_path), failure);
        written = writer && writer->save(entries, points, true) && writer->checkpoint();
        if (!written) problem = writer ? writer->failure().problem : failure.problem;
    }
    std::optional<int> aside = written ? save_replacement::markReady(_path, problem) : std::nullopt;
    if (!aside) {
        std::string ignored;
        save_replacement::discardUnfinished(_path, ignored);
    }
    return aside;
}

bool SqliteKeyValueStore::saveChanges(const std::vector<Change>& changes, const std::vector<PointChange>& points) {
    if (!_writer && !openWriter()) return false;
    // A new file written just now holds everything.
    if (changes.empty() && points.empty()) return true;
    RecentChangesLog::Record record;
    for (const Change& change : changes) record.addEntry(change.key, change.entry);
    for (const PointChange& point : points) record.addPoint(point.item, point.value);
    if (!_log->append(record)) {
        reportWriteFailure("cannot write " + _log->problem());
        // Reopening folds what the log held and starts it again, without the cut-off record.
        _writer.reset();
        return false;
    }
    for (const Change& change : changes) _unfoldedEntries.insert_or_assign(change.key, change.entry);
    for (const PointChange& point : points) _unfoldedPoints.insert_or_assign(point.item, point.value);
    if (_writeFailing) log("key-value store: %s is written again", _path.c_str());
    _writeFailing = false;
    // The log that took the record goes aside with a file found damaged now; what it
    // holds has to reach the new file.
    if (_log->size() >= kFoldAtLogBytes) return foldOrReplace() || !_damaged;
    return true;
}

bool SqliteKeyValueStore::foldOrReplace() { return fold() || (_damaged && openWriter()); }

bool SqliteKeyValueStore::fold() {
    if (!_writer) return false;
    if (_unfoldedEntries.empty() && _unfoldedPoints.empty()) return _log->size() > 0 || _log->reset() || reportLog();
    std::vector<Change> changes;
    changes.reserve(_unfoldedEntries.size());
    for (const auto& [key, entry] : _unfoldedEntries) changes.push_back({key, entry});
    std::vector<PointChange> points;
    points.reserve(_unfoldedPoints.size());
    for (const auto& [item, value] : _unfoldedPoints) points.push_back({item, value});
    if (!_writer->save(changes, points, true)) {
        const Writer::Failure& failure = _writer->failure();
        // A file that refuses this store's rows is not this store's: it is to be replaced
        // by a new one with everything held.
        if (sqlite_save::isEnvironmentFailure(failure.code)) {
            reportWriteFailure("cannot write " + _path + " (" + failure.problem + ")");
        } else {
            markDamaged(failure.problem);
        }
        // A connection whose write failed is not trusted with the next one.
        _writer.reset();
        return false;
    }
    _unfoldedEntries.clear();
    _unfoldedPoints.clear();
    return _log->reset() || reportLog();
}

bool SqliteKeyValueStore::reportLog() {
    reportWriteFailure("cannot write " + _log->problem());
    _writer.reset();
    return false;
}

void SqliteKeyValueStore::reportWriteFailure(const std::string& problem) {
    if (_writeFailing) return;
    _writeFailing = true;
    log("key-value store: %s; keeping the changes in memory and trying again at the next commit", problem.c_str());
}

}  // namespace eng
