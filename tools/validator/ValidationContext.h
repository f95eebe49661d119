#pragma once
// One validation run: a fresh engine reading the asset tree through its search path,
// the tables the content is checked against, the problems found so far, and what the
// earlier checks loaded for the later ones (the sheets' frames, the layouts, the
// settings trees, the sound table).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogRecorder.h"
#include "engine/base/Value.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widget.h"
#include "tools/validator/ContentTables.h"
#include "tools/validator/Problems.h"

namespace validator {

struct SheetContents {
    std::string file;                 // "uilayout/common/common.plist"
    std::vector<std::string> frames;  // in the order the sheet lists them
};

struct SettingsFile {
    std::string file;  // "settings.plist"
    eng::ValueMap tree;
    // The shipped asset (the offline replay reads some values from it alone).
    bool isAsset = true;
};

struct ScriptSound {
    std::string where;   // the first script line naming it
    bool music = false;  // played as music (else as an effect)
};

struct ValidationContext {
    // `assetsDir` is the root of the asset tree (the folder holding settings.plist).
    ValidationContext(std::string assetsDir, const ContentTables& tables);

    const std::string assetsDir;
    const ContentTables& tables;
    ProblemList problems;
    std::unique_ptr<eng::Engine> engine;

    std::vector<SheetContents> sheets;                // every sheet read, in load order
    std::map<std::string, std::string> frameSheets;   // frame name -> the sheet it was first read from
    std::map<std::string, eng::RefPtr<eng::ui::Widget>> layouts;  // "Dialog.json" -> its tree
    std::vector<SettingsFile> settingsFiles;
    eng::ValueMap soundTable;
    std::map<int, ScriptSound> scriptSounds;  // every sound a script plays or stops, by id

    bool isFrameLoaded(const std::string& name) const { return frameSheets.contains(name); }
};

// Runs `step` and gives back what the engine logged meanwhile.
template <typename Step>
std::vector<std::string> engineLogOf(Step&& step) {
    eng::LogRecorder recorder;
    step();
    return recorder.messages();
}

}  // namespace validator
