#pragma once
// The key-value store of the game, in an SQLite database file.
//
// At open every entry and point is loaded into memory; reads never touch the file.
// `flush()` writes only the keys changed since the last flush, in one transaction;
// `setPoint` writes its row at once. The database runs in WAL mode with
// synchronous=NORMAL: a committed flush survives the process being killed at any
// moment, and a kill during a flush leaves the previous flush whole.
//
// A file that is not a healthy database of this store (not SQLite, damaged pages, an
// unknown schema) is never deleted: it is renamed to "<path>.damaged-N" (with its
// -wal and -shm files), the store starts empty in a fresh file, and one line is
// logged. When no file can be used at all, the store works in memory only and says
// so in the log once. Changes that were never flushed are not saved on destruction.

#include <memory>
#include <string>

#include "engine/platform/CachedKeyValueStore.h"

namespace eng {

class SqliteKeyValueStore final : public CachedKeyValueStore {
public:
    // How long an open or a flush waits for another connection's lock.
    static constexpr int kBusyTimeoutMs = 5000;

    explicit SqliteKeyValueStore(std::string path);
    ~SqliteKeyValueStore() override;

    const std::string& getPath() const { return _path; }
    // False when the store could not open any file and keeps changes in memory only.
    bool isPersistent() const { return _database != nullptr; }

private:
    class Database;

    bool saveChanges(const std::vector<Change>& changes) override;
    void savePoint(const std::string& item, int32_t value) override;
    void open();
    // Logs the first failure of a run of failed writes, so a broken disk does not
    // flood the log at the flush rate.
    void reportWriteFailure(const std::string& what);

    std::string _path;
    std::unique_ptr<Database> _database;
    bool _writeFailing = false;
};

}  // namespace eng
