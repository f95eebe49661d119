/*
 * Holds typed entries and integer points in two maps that live as long as the object. Setters
 * overwrite at once, so a value can be read back without a flush, which does nothing but add to a
 * count.
 */
#pragma once
// An in-memory key-value store for tests that only need the interface; it counts
// flushes.

#include "engine/platform/KeyValueStore.h"

#include <map>

namespace eng::test {

class FakeKeyValueStore : public KeyValueStore {
public:
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const override;
    int32_t getIntegerForKey(const std::string& key, int32_t defaultValue = 0) const override;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const override;
    // The argument's type picks the stored alternative, so setting a key again can change its type
    // and make the earlier type's getter return its default.
    void setBoolForKey(const std::string& key, bool value) override { _entries[key] = value; }
    void setIntegerForKey(const std::string& key, int32_t value) override { _entries[key] = value; }
    void setStringForKey(const std::string& key, const std::string& value) override { _entries[key] = value; }
    std::optional<Entry> find(const std::string& key) const override;
    std::vector<std::string> keys() const override;
    void flush() override { ++_flushes; }
    int32_t getPoint(const std::string& item, int32_t defaultValue = 0) const override;
    void setPoint(const std::string& item, int32_t value) override { _points[item] = value; }

    int getFlushCount() const { return _flushes; }

private:
    template <typename T> T read(const std::string& key, T defaultValue) const;

    std::map<std::string, Entry> _entries;
    // Kept apart from the entries, so points do not show up in find or keys.
    std::map<std::string, int32_t> _points;
    int _flushes = 0;
};

}  // namespace eng::test
