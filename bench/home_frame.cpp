// The home screen's cost: one frame of the screen in full play (80 courtyard walkers,
// every class panel full of units, the header's growth tick and the depth sort at
// their own rates), logic only, nothing drawn; target under 0.3 ms. And building the
// screen, as a tab change or the loading scene does; target under 5 ms.

#include <benchmark/benchmark.h>

#include "bench/GameBenchEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Plist.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"
#include "game/scenes/home/MainScene.h"

namespace {

// Eleven classes released, each with more units than a panel shows; with a crowd
// base of 25 the courtyard keeps 25 + 5 x 11 = 80 walkers.
class HomeInFullPlay : public GameBenchEngine {
public:
    static constexpr int kWalkers = 80;

    HomeInFullPlay() : GameBenchEngine("home_frame") {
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

void BM_HomeFrame(benchmark::State& state) {
    HomeInFullPlay game;
    eng::Director& director = game.engine().getDirector();
    director.runWithScene(MainScene::createScene());
    // Into the walk cycle: every character has started walking and the depth sort runs.
    for (int frame = 0; frame < 120; ++frame) director.mainLoopStep();
    for (auto _ : state) director.mainLoopStep();
    state.counters["walkers"] = GameManager::getInstance()->squareWalkerCount - 1;
    director.end();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

void BM_HomeSceneBuild(benchmark::State& state) {
    HomeInFullPlay game;
    for (auto _ : state) {
        eng::RefPtr<eng::Scene> scene = MainScene::createScene();
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_HomeSceneBuild)->Unit(benchmark::kMillisecond);

}  // namespace
