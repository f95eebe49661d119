#pragma once
// The persistent key-value store that holds all game state, and the point table.
//
// Reads come from memory and writes are visible at once; `flush()` makes every
// change since the last flush durable. Each key is used with one kind (bool, 32-bit
// int or string); a key never written reads as the caller's default. Points (the
// heart balance and the charge items) live in a table of their own and are stored
// as soon as they are set.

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

    // Makes the changes since the last flush durable.
    virtual void flush() = 0;

    virtual int32_t getPoint(const std::string& item, int32_t defaultValue = 0) const = 0;
    virtual void setPoint(const std::string& item, int32_t value) = 0;
};

// The entry as text: ints in decimal, bools "true"/"false", strings as stored.
std::string entryToString(const KeyValueStore::Entry& entry);

}  // namespace eng
