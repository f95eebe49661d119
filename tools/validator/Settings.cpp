// The settings trees: the shipped settings.plist, and a settings_server.plist when one
// is shipped beside it (the game reads that one whole instead, so it must be as
// complete).

#include "tools/validator/Checks.h"
#include "tools/validator/SettingsAccess.h"

#include "game/common/Settings.h"

#include <string_view>

namespace validator {

// Loads the trees first and checks them afterwards. The checks get references into settingsFiles,
// and adding another file could move its elements, so the list has to be complete before the
// second loop starts.
void checkSettings(ValidationContext& context) {
    eng::FileUtils& files = context.engine->getFileUtils();
    for (const char* file : {Settings::kAssetFileName, Settings::kServerFileName}) {
        const bool isAsset = std::string_view(file) == Settings::kAssetFileName;
        if (!files.isFileExist(file)) {
            // Just the asset file is required; an absent server file is skipped without a problem.
            if (isAsset) context.problems.add(file, "", "missing");
            continue;
        }
        eng::ValueMap tree;
        context.problems.addEngineLog(file, engineLogOf([&] { tree = files.getValueMapFromFile(file); }));
        // A file that could not be read and a dictionary without entries look the same here, and
        // neither is checked further.
        if (tree.empty()) {
            context.problems.add(file, "", "not a settings dictionary");
            continue;
        }
        context.settingsFiles.push_back({file, std::move(tree), isAsset});
    }
    for (const SettingsFile& settings : context.settingsFiles) {
        checkSettingPaths(context, settings);
        checkTextFormats(context, settings);
        checkValueRules(context, settings);
        checkScripts(context, settings);
        checkPictureSettings(context, settings);
    }
}

// Each pattern is expanded to its full paths, and each path is judged by itself. Optional excuses
// absence alone: an optional value that is present with the wrong type is still a problem.
void checkSettingPaths(ValidationContext& context, const SettingsFile& settings) {
    const SettingsTables& tables = context.tables.settings;
    for (const SettingPath& entry : tables.paths) {
        for (const std::string& path : tables.expand(entry.pattern)) {
            const eng::Value* value = Settings::find(settings.tree, path);
            if (!value) {
                if (!entry.optional) context.problems.add(settings.file, path, "missing");
            } else if (!hasSettingType(*value, entry.type)) {
                context.problems.add(settings.file, path, "is " + describeKind(*value) + ", must be " + describeSettingType(entry.type));
            }
        }
    }
}

}  // namespace validator
