// The cost of building a tab scene's base, as every tab change does: the settings
// tree read from the shipped asset, the header, the eight sprite sheets,
// the raid restore, the interstitial roll, the music rule and the observer.
// Target: under 3 ms. The settings are parsed once per version of their file
// (bench/settings_load.cpp measures the read), so a tab change pays no parse.

#include <benchmark/benchmark.h>

#include "bench/GameBenchEngine.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/scenes/class/ClassScene.h"

namespace {

// An engine on the shipped assets with a played game in its store: tutorial over,
// a raid armed, classes owned.
class GameEngine : public GameBenchEngine {
public:
    GameEngine() : GameBenchEngine("common_scene") {
        eng::KeyValueStore& kv = store();
        kv.setBoolForKey(SaveData::kTutorialEnd, true);
        kv.setIntegerForKey(SaveData::kPlayBgmId, 1);
        kv.setIntegerForKey(SaveData::kRaidSchedule, static_cast<int32_t>(engine().getWallClock().now()));
        kv.setIntegerForKey(SaveData::kRaidScheduleTime, 900);
        for (int n = 1; n <= 5; ++n) kv.setIntegerForKey(SaveData::classCountKey(n), 10 * n);
    }
};

void BM_TabSceneBase(benchmark::State& state) {
    GameEngine game;
    GameManager::getInstance()->sceneId = kSceneClass;
    for (auto _ : state) {
        eng::RefPtr<ClassScene> scene = ClassScene::create();
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_TabSceneBase)->Unit(benchmark::kMillisecond);

}  // namespace
