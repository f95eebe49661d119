#pragma once
// A stage for the scenario player and the tutorial dialogs: a booted game whose
// running scene is the scene base alone (sceneId 5: no header, tab bar, raids or
// layout of a screen of its own), with test scripts written into the server settings
// and the sheets the loading scene would have loaded (stand images, dialog pictures).

#include <functional>
#include <map>
#include <string>

#include "engine/base/Value.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "game/app/GameManager.h"
#include "game/common/Common.h"
#include "game/common/SceneFactory.h"
#include "tests/game/support/GameHarness.h"

namespace story::test {

class StageScene : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene() { return createSceneHolding<StageScene>(); }
    static eng::RefPtr<StageScene> create() { return eng::createWithInit<StageScene>(); }
};

// The group of the test scripts: one the shipped settings do not use, so its end
// leads nowhere, like a class's story.
inline constexpr int kTestGroup = 90;

using Script = std::map<int, eng::ValueMap>;

struct StoryStage {
    explicit StoryStage(const game::test::GameHarnessOptions& options = {}) : h(options) {
        h.boot();
        for (const char* sheet : {"uilayout/common/dialog.plist", "uilayout/common/scenario01.plist", "uilayout/common/scenario02.plist",
                                  "uilayout/common/scenario03.plist", "uilayout/item/item_dialog.plist"}) {
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
    }

    // Adds the scripts as scenario/90/<number>; the next scene reads them.
    void useScripts(const std::map<int, Script>& scripts) {
        h.writeServerSettings([&](eng::ValueMap& tree) {
            eng::ValueMap group;
            for (const auto& [number, script] : scripts) {
                eng::ValueMap lines;
                for (const auto& [index, line] : script) lines[std::to_string(index)] = line;
                group[std::to_string(number)] = lines;
            }
            eng::ValueMap scenario = tree["scenario"].asValueMap();
            scenario[std::to_string(kTestGroup)] = group;
            tree["scenario"] = scenario;
        });
    }

    // Makes a scene of the scene base alone the running scene.
    void enterStage() { h.enterScene(kSceneStory, &StageScene::createScene); }

    Common& scene() { return *h.runningLayer(); }
    // A tap anywhere: the scenario's listener takes every touch.
    void tap() { h.tapAt({320, 568}); }
    bool listening() {
        return scene().scenarioTouchListener && scene().scenarioTouchListener->isRegistered();
    }
    // Taps until the scenario starts to close (its listener is gone); false when it
    // did not within `maxTaps`.
    bool tapToClose(int maxTaps = 60) {
        for (int taps = 0; listening(); ++taps) {
            if (taps == maxTaps) return false;
            tap();
        }
        return true;
    }
    // The same, then lets the 0.3 s fade-out run and the scenario's end follow.
    bool playToEnd() {
        if (!tapToClose()) return false;
        h.advance(0.35);
        return true;
    }
    bool layerShown() { return scene().getChildByTag(1005) != nullptr; }

    game::test::GameHarness h;
};

}  // namespace story::test
