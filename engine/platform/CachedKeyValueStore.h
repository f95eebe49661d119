#pragma once
// What every key-value store shares: all entries and points held in memory, reads
// served from there, and the keys changed since the last flush. A backend only
// saves: `flush` hands it the changed entries, `setPoint` the point just set.
//
// A key read with another kind than the one stored under it gives the default.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/KeyValueStore.h"

namespace eng {

class CachedKeyValueStore : public KeyValueStore {
public:
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const final;
    int32_t getIntegerForKey(const std::string& key, int32_t defaultValue = 0) const final;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const final;

    void setBoolForKey(const std::string& key, bool value) final;
    void setIntegerForKey(const std::string& key, int32_t value) final;
    void setStringForKey(const std::string& key, const std::string& value) final;

    std::optional<Entry> find(const std::string& key) const final;
    std::vector<std::string> keys() const final;

    void flush() final;

    int32_t getPoint(const std::string& item, int32_t defaultValue = 0) const final;
    void setPoint(const std::string& item, int32_t value) final;

    // Whether some change has not been saved by a flush yet.
    bool hasUnflushedChanges() const { return !_dirty.empty(); }

protected:
    struct Change {
        const std::string& key;
        const Entry& entry;
    };

    // Saves every change at once (all or none); false when nothing was saved, so the
    // same keys are handed over again at the next flush. Called on every flush, with
    // an empty list when nothing changed.
    virtual bool saveChanges(const std::vector<Change>& changes) = 0;
    // Saves one point at once. The point reads back from memory either way.
    virtual void savePoint(const std::string& item, int32_t value) = 0;

    // For backends that start from saved data: these do not count as changes.
    void loadEntry(std::string key, Entry entry);
    void loadPoint(std::string item, int32_t value);

private:
    template <typename T>
    T read(const std::string& key, T defaultValue) const;
    void write(const std::string& key, Entry entry);

    std::unordered_map<std::string, Entry> _entries;
    std::unordered_set<std::string> _dirty;
    std::unordered_map<std::string, int32_t> _points;
};

}  // namespace eng
