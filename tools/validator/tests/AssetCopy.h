#pragma once
// A copy of the shipped asset tree in a temporary folder, with editors for breaking
// it one way at a time: layouts and armatures as JSON, property lists by key path,
// any file as text.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Value.h"
#include "tests/support/TemporaryDirectory.h"

namespace validator::test {

class AssetCopy {
public:
    AssetCopy();

    // The copy's root, ending with '/'.
    const std::string& root() const { return _directory.path(); }

    void editJson(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const;
    // Sets the value at `keyPath` ("common/BOSS_LIFE"), or removes the key when `value`
    // is empty; dictionaries on the way are made as needed.
    void setPlistValue(const std::string& file, const std::string& keyPath, std::optional<eng::Value> value) const;
    eng::Value readPlist(const std::string& file) const;
    void editText(const std::string& file, const std::function<void(std::string&)>& edit) const;
    void copyFile(const std::string& from, const std::string& to) const;
    void removeFile(const std::string& file) const;

private:
    eng::test::TemporaryDirectory _directory;
};

// The widget object named `name` anywhere in a layout document; throws when there is none.
nlohmann::json& widgetNamed(nlohmann::json& layout, const std::string& name);

}  // namespace validator::test
