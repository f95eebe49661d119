#pragma once
// Helpers of the SQLite store tests: a second, raw connection to a database, to look
// at or change it behind the store's back, and a store file filled with known rows.

#include <cstdint>
#include <string>
#include <vector>

#include <sqlite3.h>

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

}  // namespace test
