#pragma once
// The key-value store of the game, in an SQLite database file.
//
// At open the file is first read without writing to it (SqliteSaveReader.h) and
// everything readable is loaded into memory; reads never touch the file again. Only
// then is it opened for writing. A flush writes the keys changed since the last one,
// and a point its row, in one transaction. The database runs in WAL mode with
// synchronous=NORMAL: a committed write survives the process being killed at any
// moment, and a kill during a write leaves the previous one whole.
//
// When the file cannot be written (a read-only directory or file system, a full
// disk, a file-size limit, a lock held too long) the store goes on with what it
// loaded, in memory; one line is logged, and every later flush tries again with all
// that is unsaved. A save that exists but cannot be read now is never written over
// in that run.
//
// A file that is not a healthy database of this store (not SQLite, damaged pages, an
// unknown schema) is never deleted: every row that can be read is kept, the file is
// renamed to "<path>.damaged-N" (with its -wal and -shm files, as they were) and a
// fresh file starts with the rows kept. A missing table and rows the store cannot
// take are logged once, with what was lost. Changes that were never flushed are not
// saved on destruction.

#include <memory>
#include <string>

#include "engine/platform/CachedKeyValueStore.h"

namespace eng {

struct SavedState;

class SqliteKeyValueStore final : public CachedKeyValueStore {
public:
    explicit SqliteKeyValueStore(std::string path);
    ~SqliteKeyValueStore() override;

    const std::string& getPath() const { return _path; }
    // Whether the file is open for writing now; false while changes are kept in
    // memory only.
    bool isPersistent() const { return _writer != nullptr; }

private:
    class Writer;

    bool saveChanges(const std::vector<Change>& changes, const std::vector<PointChange>& points) override;
    void load(SavedState& saved);
    // Opens the file for writing, moving a damaged one aside first (and one that turns
    // out not to take this store's tables, when `mayMoveAside`); false (logged once
    // per run of failures) when the file cannot be written now.
    bool openWriter(bool mayMoveAside = true);
    void markDamaged(const std::string& problem);
    void reportWriteFailure(const std::string& problem);

    std::string _path;
    std::unique_ptr<Writer> _writer;
    // The file at the path must be moved aside before anything is written.
    bool _damaged = false;
    std::string _damage;
    // The file exists but could not be read at start: this run never writes to it.
    bool _unreadable = false;
    bool _writeFailing = false;
};

}  // namespace eng
