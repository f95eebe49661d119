#pragma once
// The persistent key-value store that holds all game state, and the point table.
//
// Reads come from memory and writes are visible at once. The store writes behind:
// `flush()` records that the changes since the last flush must reach the disk, and
// `commit()` writes everything flushed in one transaction. The engine commits at most
// once a second of play, and at once when the app goes to the background, when a scene
// change takes effect and at quit (StoreCommitter.h); what the game reads is always
// its latest write. Each key is used with one kind (bool, 32-bit int or string); a key
// never written reads as the caller's default. Points (the heart balance and the
// charge items) live in a table of their own and are committed as soon as they are
// set, with whatever was flushed before.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class KeyValueStore {
public:
    using Entry = std::variant<bool, int32_t, std::string>;

    virtual ~KeyValueStore() = default;

    // The running engine's store.
    static KeyValueStore* getInstance();

    virtual bool getBoolForKey(const std::string& key, bool defaultValue = false) const = 0;
    virtual int32_t getIntegerForKey(const std::string& key, int32_t defaultValue = 0) const = 0;
    virtual std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const = 0;

    virtual void setBoolForKey(const std::string& key, bool value) = 0;
    virtual void setIntegerForKey(const std::string& key, int32_t value) = 0;
    virtual void setStringForKey(const std::string& key, const std::string& value) = 0;

    // The stored entry, whatever its kind; nothing when the key was never written.
    virtual std::optional<Entry> find(const std::string& key) const = 0;
    // Every key written so far, sorted.
    virtual std::vector<std::string> keys() const = 0;

    // Records that the changes since the last flush must reach the disk.
    virtual void flush() = 0;
    // Writes everything flushed (and every point set) that is not on the disk yet, in
    // one transaction; false when that failed, and all of it is kept for the next one.
    virtual bool commit() = 0;
    // Whether something flushed, or a point, waits for a commit.
    virtual bool hasUncommittedChanges() const = 0;

    virtual int32_t getPoint(const std::string& item, int32_t defaultValue = 0) const = 0;
    virtual void setPoint(const std::string& item, int32_t value) = 0;
};

// The entry as text: ints in decimal, bools "true"/"false", strings as stored.
std::string entryToString(const KeyValueStore::Entry& entry);

}  // namespace eng
