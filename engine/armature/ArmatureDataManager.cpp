/*
 * Loads armature files into a map that armatures read by name when they are created.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/armature/ArmatureFileReader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/FileUtils.h"

namespace eng::armature {

ArmatureDataManager* ArmatureDataManager::getInstance() {
    // Without a running engine there is no manager, and callers get null.
    Engine* engine = Engine::current();
    return engine ? &engine->getArmatureDataManager() : nullptr;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files ? files->fullPathForFilename(path) : std::string();
    if (fullPath.empty()) {
        log("Armature: %s: file not found", path.c_str());
        return false;
    }
    std::shared_ptr<const ArmatureData> data = readArmatureFile(files->getStringFromFile(fullPath), path);
    if (!data) return false;
    // The key is the name written inside the file, not its path, so a second file with the same
    // armature name replaces the first. Armatures already made share ownership of the old data.
    _armatures[data->name] = std::move(data);
    return true;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    const auto found = _armatures.find(name);
    return found == _armatures.end() ? nullptr : found->second;
}

}  // namespace eng::armature
