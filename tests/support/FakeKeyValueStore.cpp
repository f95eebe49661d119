/*
 * Answers lookups from two separate maps, one of typed entries and one of points, without adding
 * to either. The typed getters share one template that falls back to the caller's default, while
 * find returns an entry whatever its type.
 */
#include "tests/support/FakeKeyValueStore.h"

namespace eng::test {

template <typename T>
T FakeKeyValueStore::read(const std::string& key, T defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    // A key stored with another type counts as absent: an int32_t 1 read as a bool gives the
    // default, not true.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

bool FakeKeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    return read<bool>(key, defaultValue);
}

int32_t FakeKeyValueStore::getIntegerForKey(const std::string& key, int32_t defaultValue) const {
    return read<int32_t>(key, defaultValue);
}

std::string FakeKeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    return read<std::string>(key, defaultValue);
}

std::optional<KeyValueStore::Entry> FakeKeyValueStore::find(const std::string& key) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> FakeKeyValueStore::keys() const {
    std::vector<std::string> result;
    // The map is ordered, so the keys come out sorted, not in the order they were set.
    for (const auto& [key, value] : _entries) result.push_back(key);
    return result;
}

int32_t FakeKeyValueStore::getPoint(const std::string& item, int32_t defaultValue) const {
    auto it = _points.find(item);
    return it == _points.end() ? defaultValue : it->second;
}

}  // namespace eng::test
