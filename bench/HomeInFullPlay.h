#pragma once
// The home screen of a game in full play, on the benchmark engine: eleven classes
// released, each with more units than a panel shows, and a crowd base of 25, so the
// courtyard keeps 25 + 5 x 11 = 80 walkers. Nothing is drawn until a benchmark
// installs a screen renderer.

#include <string>

#include "bench/GameBenchEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Plist.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"

class HomeInFullPlay : public GameBenchEngine {
public:
    static constexpr int kWalkers = 80;

    explicit HomeInFullPlay(const std::string& name) : GameBenchEngine(name) {
        eng::FileUtils& files = engine().getFileUtils();
        eng::ValueMap tree = files.getValueMapFromFile(Settings::kAssetFileName);
        eng::ValueMap common = tree["common"].asValueMap();
        common["SQUARE_SHOW_MAX"] = kWalkers - 5 * 11;
        tree["common"] = common;
        files.writeStringToFile(eng::writePlist(eng::Value(std::move(tree))),
                                files.getWritablePath() + Settings::kServerFileName);

        eng::KeyValueStore& kv = store();
        kv.setBoolForKey(SaveData::kTutorialEnd, true);
        kv.setBoolForKey(SaveData::kEnemyDelete, true);
        kv.setIntegerForKey(SaveData::kPlayBgmId, 1);
        for (int n = 1; n <= 11; ++n) {
            kv.setIntegerForKey(SaveData::classCountKey(n), 20 + n);
            kv.setIntegerForKey(SaveData::classLevelKey(n), 1 + n % 4);
        }
        GameManager::getInstance()->sceneId = kSceneHome;
    }
};
