#pragma once
// The file beside a key-value store's database ("<database>.recent") that holds the
// commits made since the database last took them in: one record per commit, appended
// with one write, so that a commit costs the bytes of the keys it changed rather than
// whole database pages. The store folds the records into the database now and then
// (in one transaction) and empties the file; at start it reads the records that are
// whole and lays them over what the database holds.
//
// Format: the 16 bytes of kMagic, then records of
//   u32 payload length | u32 CRC-32 of the payload | payload
// with a payload of items
//   u8 tag (0 bool, 1 int, 2 string, 3 point) | u32 name length | name | value
// where a bool is one byte, an int or a point four, and a string a u32 length and its
// bytes; numbers little-endian. Reading stops at the first record that is cut short,
// fails its CRC or holds an item it cannot read: a kill during an append loses only
// that commit.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/KeyValueStore.h"

namespace eng {

class RecentChangesLog {
public:
    static constexpr std::string_view kMagic = "emberfox recent\n";

    // The final value of every entry and point the whole records of the file set, in
    // order; empty when the file is missing or is not such a log.
    struct Contents {
        std::map<std::string, KeyValueStore::Entry> entries;
        std::map<std::string, int32_t> points;
        bool empty() const { return entries.empty() && points.empty(); }
    };
    static Contents read(const std::string& path);

    // One record, built item by item.
    class Record {
    public:
        void addEntry(const std::string& key, const KeyValueStore::Entry& entry);
        void addPoint(const std::string& item, int32_t value);
        const std::string& payload() const { return _payload; }

    private:
        std::string _payload;
    };

    explicit RecentChangesLog(std::string path) : _path(std::move(path)) {}
    ~RecentChangesLog();
    RecentChangesLog(const RecentChangesLog&) = delete;
    RecentChangesLog& operator=(const RecentChangesLog&) = delete;

    // Opens the file (made when missing) and empties it down to its header.
    bool reset();
    // Appends one record; on failure the file may hold a cut-off record and must be
    // reset before the next append.
    bool append(const Record& record);
    // The file's length, header included.
    size_t size() const { return _size; }
    // Why the last call failed.
    const std::string& problem() const { return _problem; }

private:
    bool fail(const char* what);

    std::string _path;
    int _fd = -1;
    size_t _size = 0;
    std::string _problem;
};

}  // namespace eng
