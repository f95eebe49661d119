/*
 * Moves each value through stages held in memory. A write lands in _entries and marks its key in
 * _dirty; flush copies the current values of the dirty keys into _unsavedEntries; commit passes
 * those, with _unsavedPoints, to saveChanges and empties both only when it succeeds. Reads use
 * _entries and _points alone, so they see a write before any flush. Points skip the dirty stage,
 * and setting one commits at once.
 */
#include "engine/platform/CachedKeyValueStore.h"

#include <algorithm>

namespace eng {

template <typename T>
T CachedKeyValueStore::read(const std::string& key, T defaultValue) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    // get_if gives null when another kind is stored: an int32_t 1 read as bool yields the default,
    // not true.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

bool CachedKeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    return read<bool>(key, defaultValue);
}

int32_t CachedKeyValueStore::getIntegerForKey(const std::string& key, int32_t defaultValue) const {
    return read<int32_t>(key, defaultValue);
}

std::string CachedKeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    return read<std::string>(key, defaultValue);
}

void CachedKeyValueStore::write(const std::string& key, Entry entry) {
    const auto it = _entries.find(key);
    if (it != _entries.end()) {
        // Rewriting the same value does not mark the key. Variants of different kinds never
        // compare equal, so replacing true with 1 counts as a change.
        if (it->second == entry) return;
        it->second = std::move(entry);
    } else {
        _entries.emplace(key, std::move(entry));
    }
    _dirty.insert(key);
}

void CachedKeyValueStore::setBoolForKey(const std::string& key, bool value) { write(key, value); }
void CachedKeyValueStore::setIntegerForKey(const std::string& key, int32_t value) { write(key, value); }
void CachedKeyValueStore::setStringForKey(const std::string& key, const std::string& value) { write(key, value); }

std::optional<KeyValueStore::Entry> CachedKeyValueStore::find(const std::string& key) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> CachedKeyValueStore::keys() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

void CachedKeyValueStore::flush() {
    std::vector<std::string> keys(_dirty.begin(), _dirty.end());
    std::sort(keys.begin(), keys.end());
    // A copy, so a write after the flush does not alter what the commit saves; a second flush
    // before the commit replaces it. at() finds each key, since write stores the entry before
    // marking it and nothing erases entries.
    for (const std::string& key : keys) _unsavedEntries.insert_or_assign(key, _entries.at(key));
    _dirty.clear();
    flushed(keys);
}

int32_t CachedKeyValueStore::getPoint(const std::string& item, int32_t defaultValue) const {
    const auto it = _points.find(item);
    return it == _points.end() ? defaultValue : it->second;
}

void CachedKeyValueStore::setPoint(const std::string& item, int32_t value) {
    _points[item] = value;
    _unsavedPoints.insert_or_assign(item, value);
    commit();
}

bool CachedKeyValueStore::commit() {
    if (!hasUncommittedChanges()) return true;
    std::vector<Change> changes;
    changes.reserve(_unsavedEntries.size());
    for (const auto& [key, entry] : _unsavedEntries) changes.push_back({key, entry});
    std::vector<PointChange> points;
    points.reserve(_unsavedPoints.size());
    for (const auto& [item, value] : _unsavedPoints) points.push_back({item, value});
    // changes and points hold references into the two unsaved maps, which must therefore stay
    // untouched until this call returns.
    if (!saveChanges(changes, points)) return false;
    _unsavedEntries.clear();
    _unsavedPoints.clear();
    return true;
}

void CachedKeyValueStore::loadEntry(std::string key, Entry entry) {
    _entries.insert_or_assign(std::move(key), std::move(entry));
}

void CachedKeyValueStore::loadPoint(std::string item, int32_t value) {
    _points.insert_or_assign(std::move(item), value);
}

void CachedKeyValueStore::collectSaved(std::vector<Change>& entries, std::vector<PointChange>& points) const {
    entries.reserve(_entries.size());
    for (const auto& [key, entry] : _entries) {
        if (!_dirty.count(key)) {
            entries.push_back({key, entry});
        } else if (const auto flushed = _unsavedEntries.find(key); flushed != _unsavedEntries.end()) {
            entries.push_back({flushed->first, flushed->second});
        }
    }
    points.reserve(_points.size());
    for (const auto& [item, value] : _points) points.push_back({item, value});
}

}  // namespace eng
