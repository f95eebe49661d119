#pragma once
// Changes or removes one leaf of a settings tree by its '/'-separated path
// ("classes/1/fecundity"), making the dictionaries on the way when they are missing;
// for tests that write a server copy of the settings with
// GameHarness::writeServerSettings.

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace game::test {

inline void setSetting(eng::ValueMap& tree, std::string_view path, eng::Value value) {
    const size_t slash = path.find('/');
    const std::string key(path.substr(0, slash));
    if (slash == std::string_view::npos) {
        tree[key] = std::move(value);
        return;
    }
    eng::ValueMap inner = tree[key].asValueMap();
    setSetting(inner, path.substr(slash + 1), std::move(value));
    tree[key] = eng::Value(std::move(inner));
}

inline void removeSetting(eng::ValueMap& tree, std::string_view path) {
    const size_t slash = path.find('/');
    const auto found = tree.find(std::string(path.substr(0, slash)));
    if (found == tree.end()) return;
    if (slash == std::string_view::npos) {
        tree.erase(found);
        return;
    }
    eng::ValueMap inner = found->second.asValueMap();
    removeSetting(inner, path.substr(slash + 1));
    found->second = eng::Value(std::move(inner));
}

}  // namespace game::test
