#pragma once
// The armatures the game has loaded, by name. Adding a file reads it through the file
// utilities; adding it again replaces its data with the same (armatures already made
// keep what they were made with). A file that is missing or rejected logs one line and
// adds nothing.

#include "engine/armature/ArmatureData.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace eng::armature {

class ArmatureDataManager {
public:
    // The running engine's manager.
    static ArmatureDataManager* getInstance();

    ArmatureDataManager() = default;
    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

    // `path` is resolved through the search paths; returns whether the file was added.
    bool addArmatureFileInfo(const std::string& path);
    // Null when no armature of that name was added.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

private:
    std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> _armatures;
};

}  // namespace eng::armature
