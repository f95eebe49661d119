// Opens the key-value store on a save file damaged in every way the input can name,
// reads every key and point, writes one key and opens the store again: it must
// never crash, hang or read out of bounds, and after any damage the store it opens
// must take and keep a write.
//
// The first input byte chooses the damage, by its remainder by three:
// - 0: the rest of the input is the whole database file;
// - 1: a real save of every kind of row, changed through SQL (dropped or renamed
//   tables, rows of unknown kinds, values of the wrong type, an edited schema) and
//   then byte by byte (overwritten runs, a cut), as the rest of the input says;
// - 2: a real save, with the rest of the input after the header of its
//   recent-changes log.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "engine/platform/RecentChangesLog.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "fuzz/DiscardingLog.h"

namespace {

// The input, read a piece at a time; zeros once it runs out.
class Input {
public:
    Input(const uint8_t* data, size_t size) : _data(data), _size(size) {}
    bool empty() const { return _at >= _size; }
    uint8_t byte() { return _at < _size ? _data[_at++] : 0; }
    uint32_t number(int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | byte();
        return value;
    }
    std::string_view rest() {
        const std::string_view all(reinterpret_cast<const char*>(_data) + _at, _size - _at);
        _at = _size;
        return all;
    }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _at = 0;
};

// The run's scratch folder, removed with what it holds when the run ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "emberfox-fuzz-save-XXXXXX").string();
        path = std::string(::mkdtemp(pattern.data())) + "/";
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

const std::string& directory() {
    static const ScratchFolder folder;
    return folder.path;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A save such as the game leaves: every kind of entry, and points.
void writeRealSave(const std::string& path) {
    eng::SqliteKeyValueStore store(path);
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        store.setStringForKey("count_" + n, std::to_string(i * 1234567) + ".500000");
        store.setIntegerForKey("level_" + n, i - 20);
        store.setBoolForKey("flag_" + n, i % 2 == 0);
    }
    store.flush();
    store.setPoint("point", 1200);
    for (int i = 1; i <= 4; ++i) store.setPoint("upitem0" + std::to_string(i), i);
}

// Statements that damage a save the way other programs, old builds or a broken disk
// could; ?1 is a number and ?2 a text taken from the input.
const char* const kSqlDamage[] = {
    "DROP TABLE entries",
    "DROP TABLE points",
    "UPDATE entries SET kind = ?1 WHERE key >= ?2",
    "UPDATE entries SET value = ?2 WHERE key >= ?2",
    "UPDATE entries SET value = ?1 * 4294967296 WHERE kind = 1 AND key >= ?2",
    "UPDATE entries SET value = x'00ff10' WHERE key < ?2",
    "UPDATE entries SET value = ?1 + 0.5 WHERE key >= ?2",
    "UPDATE points SET value = ?2 WHERE item >= ?2",
    "UPDATE points SET value = ?1 * 1099511627776",
    "INSERT OR REPLACE INTO entries VALUES (?2, ?1, ?2)",
    "INSERT OR REPLACE INTO points VALUES (?2, ?1)",
    "DELETE FROM entries WHERE key < ?2",
    "ALTER TABLE entries RENAME TO entries_old",
    "ALTER TABLE points RENAME COLUMN value TO amount",
    "CREATE TABLE IF NOT EXISTS points (item, value)",
    "PRAGMA writable_schema = ON",
    "UPDATE sqlite_schema SET sql = ?2 WHERE name = 'entries'",
    "UPDATE sqlite_schema SET rootpage = ?1 WHERE name >= ?2",
    "PRAGMA journal_mode = DELETE",
    "VACUUM",
};

void damageThroughSql(const std::string& path, Input& input) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        for (int steps = input.byte() % 6; steps > 0; --steps) {
            const char* sql = kSqlDamage[input.byte() % std::size(kSqlDamage)];
            const int number = static_cast<int8_t>(input.byte());
            std::string text;
            for (int length = input.byte() % 12; length > 0; --length) text += static_cast<char>(input.byte());
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) continue;
            sqlite3_bind_int(statement, 1, number);
            sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(statement) == SQLITE_ROW) {
            }
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(db);
}

void damageBytes(const std::string& path, Input& input) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (bytes.empty()) return;
    while (!input.empty()) {
        const uint8_t what = input.byte();
        if (what % 8 == 7) {
            bytes.resize(input.number(2) % bytes.size());
            if (bytes.empty()) break;
            continue;
        }
        const size_t at = input.number(2) % bytes.size();
        for (int length = 1 + input.byte() % 16; length > 0 && at + static_cast<size_t>(length) <= bytes.size(); --length) {
            bytes[at + static_cast<size_t>(length) - 1] = static_cast<char>(input.byte());
        }
    }
    writeFile(path, bytes);
}

void readEverything(const eng::KeyValueStore& store) {
    for (const std::string& key : store.keys()) {
        if (!store.find(key)) std::abort();
        store.getBoolForKey(key);
        store.getIntegerForKey(key);
        store.getStringForKey(key);
    }
    for (const char* item : {"point", "upitem01", "upitem04"}) store.getPoint(item);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::discardLog();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory(), ec)) std::filesystem::remove(entry, ec);

    const std::string path = directory() + "save.sqlite";
    Input input(data, size);
    switch (input.byte() % 3) {
    case 0: writeFile(path, input.rest()); break;
    case 1:
        writeRealSave(path);
        damageThroughSql(path, input);
        damageBytes(path, input);
        break;
    default:
        writeRealSave(path);
        writeFile(path + eng::SqliteKeyValueStore::kRecentSuffix,
                  std::string(eng::RecentChangesLog::kMagic) + std::string(input.rest()));
        break;
    }
    {
        eng::SqliteKeyValueStore store(path);
        readEverything(store);
        store.setStringForKey("fuzz_after", "written");
        store.flush();
    }
    eng::SqliteKeyValueStore reopened(path);
    readEverything(reopened);
    if (reopened.getStringForKey("fuzz_after") != "written") std::abort();
    return 0;
}
