#pragma once
// What every key-value store shares: all entries and points held in memory, reads
// served from there, the keys changed since the last flush, and what was flushed (the
// values as they were at the flush) or set as a point but not committed yet. A backend
// only saves: at a commit `saveChanges` gets all of that at once and either saves all
// of it or keeps all of it for the next commit. A backend whose file must be made anew
// from everything held says so (`mustSaveEverything`), and commits then go to it even
// with no change.
//
// A key read with another kind than the one stored under it gives the default.

#include <map>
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

    // Keeps the values of the keys changed since the last flush for the next commit.
    void flush() final;
    // Hands everything flushed and every point set since the last commit to the backend.
    bool commit() final;
    bool hasUncommittedChanges() const final {
        return !_unsavedEntries.empty() || !_unsavedPoints.empty() || mustSaveEverything();
    }

    int32_t getPoint(const std::string& item, int32_t defaultValue = 0) const final;
    // The point reads back from memory at once and is committed at once.
    void setPoint(const std::string& item, int32_t value) final;

    // Whether some change has not been flushed yet.
    bool hasUnflushedChanges() const { return !_dirty.empty(); }

protected:
    struct Change {
        const std::string& key;
        const Entry& entry;
    };
    struct PointChange {
        const std::string& item;
        int32_t value;
    };

    // Saves every change at once (all or none); false when nothing was saved, so the
    // same changes (with any newer ones) are handed over again at the next commit.
    // Called with nothing to save only while `mustSaveEverything()`.
    virtual bool saveChanges(const std::vector<Change>& changes, const std::vector<PointChange>& points) = 0;
    // Whether the backend's file lacks what is held (it must be written anew from all
    // of it), so that a commit is due even when nothing has changed.
    virtual bool mustSaveEverything() const { return false; }
    // Told the keys of each flush, sorted (none when nothing had changed).
    virtual void flushed(const std::vector<std::string>& keys) { (void)keys; }

    // For backends that start from saved data: these do not count as changes.
    void loadEntry(std::string key, Entry entry);
    void loadPoint(std::string item, int32_t value);
    // Everything a new file started now must hold: every entry as it was last flushed
    // or loaded (one changed since then and not flushed yet, with no flush waiting for
    // a commit, is left out) and every point.
    void collectSaved(std::vector<Change>& entries, std::vector<PointChange>& points) const;

private:
    template <typename T>
    T read(const std::string& key, T defaultValue) const;
    void write(const std::string& key, Entry entry);

    std::unordered_map<std::string, Entry> _entries;
    std::unordered_set<std::string> _dirty;
    std::map<std::string, Entry> _unsavedEntries;
    std::unordered_map<std::string, int32_t> _points;
    std::map<std::string, int32_t> _unsavedPoints;
};

}  // namespace eng
