#pragma once
// The key-value store of the game, in an SQLite database file.
//
// At open the file is first read without writing to it (SqliteSaveReader.h) and
// everything readable is loaded into memory; reads never touch the file again. Only
// then is it opened for writing.
//
// A commit appends the keys flushed since the last one, and the points set, as one
// record to the recent-changes log beside the database (RecentChangesLog.h): a few
// hundred bytes where a database transaction rewrites whole pages. When the log has
// grown to kFoldAtLogBytes, when the store opens and when it is destroyed, the log's
// records are folded into the database in one transaction that waits for the disk,
// and the log starts again. At open the log's whole records are laid over the
// database. The database runs in WAL mode with synchronous=NORMAL. Either way a
// commit survives the process being killed at any moment, and a kill during a
// commit leaves the previous one whole.
//
// When the file cannot be written (a read-only directory or file system, a full
// disk, a file-size limit, a lock held too long) the store goes on with what it
// loaded, in memory; one line is logged, and every later commit tries again with all
// that is unsaved. A save that exists but cannot be read now is never written over
// in that run.
//
// A file that is not a healthy database of this store (not SQLite, damaged pages, an
// unknown schema, or one that refuses the store's rows during play) is never deleted:
// every row that can be read is kept, a new file holding everything the store holds
// is written under another name and reaches the disk, and only then is the damaged
// file renamed to "<path>.damaged-N" (with its -wal, -shm and log files, as they were)
// and the new one put in its place (SqliteSaveReplacement.h). When that cannot be done
// now, the damaged file stays where it is, so that the next start salvages it again,
// and the store goes on in memory as above. A missing table and rows the store cannot
// take are logged once, with what was lost. Destroying the store commits what was
// flushed and folds the log; changes that were never flushed are not saved.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/CachedKeyValueStore.h"

namespace eng {

class RecentChangesLog;
struct SavedState;

class SqliteKeyValueStore final : public CachedKeyValueStore {
public:
    // The recent-changes log beside the database: "<path>.recent".
    static constexpr const char* kRecentSuffix = ".recent";
    // How long the log grows before its records are folded into the database.
    static constexpr size_t kFoldAtLogBytes = 64 * 1024;

    explicit SqliteKeyValueStore(std::string path);
    ~SqliteKeyValueStore() override;

    const std::string& getPath() const { return _path; }
    // Whether the file is open for writing now; false while changes are kept in
    // memory only.
    bool isPersistent() const { return _writer != nullptr; }

private:
    class Writer;

    bool saveChanges(const std::vector<Change>& changes, const std::vector<PointChange>& points) override;
    bool mustSaveEverything() const override { return _damaged || _readyAside.has_value(); }
    // Reads the save, first putting in place a new file that an earlier run wrote to
    // replace a damaged one (when that cannot be done now, the save is read from it).
    SavedState readSave();
    void load(SavedState& saved);
    // Opens the file for writing, replacing a damaged one first (and one that turns
    // out not to take this store's tables or rows, when `mayReplace`); false (logged
    // once per run of failures) when the file cannot be written now.
    bool openWriter(bool mayReplace = true);
    // Notes that the file at the path must be replaced before anything is written.
    void markDamaged(const std::string& problem);
    // Puts a new file holding everything in the place of a damaged one; true when that
    // is done or nothing needed it.
    bool replaceDamagedFile();
    // Writes the new file (SqliteSaveReplacement.h); the number its damaged file is
    // to be kept under, or nothing with the reason.
    std::optional<int> writeReplacement(std::string& problem);
    // Writes everything the log holds into the database, in one durable transaction,
    // then empties the log; false (the writer closed) when that failed.
    bool fold();
    // A fold, or when it found the file damaged, the file replaced.
    bool foldOrReplace();
    // Reports the log's failure and closes the writer; false.
    bool reportLog();
    void reportWriteFailure(const std::string& problem);

    std::string _path;
    std::unique_ptr<RecentChangesLog> _log;
    std::unique_ptr<Writer> _writer;
    // What the log holds that the database does not, as it will be folded.
    std::map<std::string, Entry> _unfoldedEntries;
    std::map<std::string, int32_t> _unfoldedPoints;
    // The file at the path must be replaced before anything is written.
    bool _damaged = false;
    std::string _damage;
    // A complete new file waits to be put in the place of the damaged one, which is
    // to be kept under this number.
    std::optional<int> _readyAside;
    // The file exists but could not be read at start: this run never writes to it.
    bool _unreadable = false;
    bool _writeFailing = false;
};

}  // namespace eng
