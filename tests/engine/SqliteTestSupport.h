#pragma once
// Helpers of the SQLite store tests: a second, raw connection to a database, to look
// at or change it behind the store's back, a store file filled with known rows, and
// damage to one of its pages.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/platform/RecentChangesLog.h"
#include "engine/platform/SqliteKeyValueStore.h"

namespace test {

class RawConnection {
public:
    explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &_db); }
    ~RawConnection() { sqlite3_close(_db); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    int exec(const std::string& sql) { return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr); }

    // The first column of every row `sql` returns, as text.
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return values;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            values.emplace_back(text ? text : "");
        }
        sqlite3_finalize(statement);
        return values;
    }

private:
    sqlite3* _db = nullptr;
};

// A save of `keys` string entries ("key000"...) and two points, committed and closed.
struct KnownSave {
    int keys = 50;

    static std::string key(int i) {
        std::string name = std::to_string(i);
        return "key" + std::string(3 - std::min<size_t>(3, name.size()), '0') + name;
    }
    static std::string value(int i) { return "value of " + std::to_string(i) + std::string(30, '.'); }
    static constexpr int32_t kHearts = 1200;
    static constexpr int32_t kChargeItems = 3;

    void write(const std::string& path) const {
        eng::SqliteKeyValueStore store(path);
        for (int i = 0; i < keys; ++i) store.setStringForKey(key(i), value(i));
        store.flush();
        store.setPoint("point", kHearts);
        store.setPoint("upitem02", kChargeItems);
    }
};

// Writes `bytes` over the file from `offset` on.
inline void overwrite(const std::string& path, std::streamoff offset, const std::string& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The page a query names in its first row and column (found through the database's own
// page list), e.g. kMiddleEntriesLeaf; 0 when there is none.
inline int pageOf(const std::string& path, const char* pageQuery) {
    const std::vector<std::string> pages = RawConnection(path).column(pageQuery);
    return pages.empty() ? 0 : std::stoi(pages[0]);
}

// The middle leaf of the entries, in tree order: the rows on both sides of it can still
// be walked to when it is damaged.
inline constexpr const char* kMiddleEntriesLeaf =
    "SELECT pageno FROM dbstat WHERE name = 'entries' AND pagetype = 'leaf' ORDER BY path "
    "LIMIT 1 OFFSET (SELECT count(*) / 2 FROM dbstat WHERE name = 'entries' AND pagetype = 'leaf')";

// Fills a page of a store file (whose pages are 1 KiB) with junk.
inline void damagePage(const std::string& path, int page) {
    overwrite(path, static_cast<std::streamoff>(page - 1) * 1024, std::string(1024, '\x5A'));
}

// A known save of many rows with its middle leaf damaged, and a log beside it that
// holds one commit more ("late"): what a store must salvage and never lose.
struct DamagedSave {
    static constexpr int kKeys = 300;
    static constexpr const char* kLateKey = "late";
    static constexpr const char* kLateValue = "from the log";

    static void write(const std::string& path) {
        KnownSave{kKeys}.write(path);
        damagePage(path, pageOf(path, kMiddleEntriesLeaf));
        eng::RecentChangesLog log(path + eng::SqliteKeyValueStore::kRecentSuffix);
        eng::RecentChangesLog::Record late;
        late.addEntry(kLateKey, std::string(kLateValue));
        log.reset();
        log.append(late);
    }
};

}  // namespace test
