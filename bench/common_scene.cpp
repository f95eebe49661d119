// The cost of building a tab scene's base, as every tab change does: the settings
// tree read and parsed from the shipped asset, the header, the eight sprite sheets,
// the raid restore, the interstitial roll, the music rule and the observer.
// Target: under 3 ms, the settings parse included. The parse alone is measured too.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "game/scenes/class/ClassScene.h"

namespace {

// The game logs a line or two per scene; keep them off the terminal.
class DiscardingLogSink final : public eng::LogSink {
public:
    void write(eng::LogPriority, std::string_view, std::string_view) override {}
};

// An engine on the shipped assets with a played game in its store: tutorial over,
// a raid armed, classes owned.
class GameEngine {
public:
    GameEngine() {
        eng::EngineServices services;
        services.keyValueStore = std::make_unique<eng::MemoryKeyValueStore>();
        services.logSink = std::make_unique<DiscardingLogSink>();
        services.random = std::make_unique<eng::SeededRandom>(7);
        _engine = std::make_unique<eng::Engine>(std::move(services));

        const auto repository = std::filesystem::path(__FILE__).parent_path().parent_path();
        _writable = std::filesystem::temp_directory_path() / "emberfox_bench_common_scene";
        _engine->getFileUtils().setSearchPaths({(repository / "assets").string() + "/"});
        _engine->getFileUtils().setWritablePath(_writable.string());
        auto view = eng::View::create("bench");
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::SHOW_ALL);
        _engine->getDirector().setView(view);

        eng::KeyValueStore& store = *_engine->getKeyValueStore();
        store.setBoolForKey(SaveData::kTutorialEnd, true);
        store.setIntegerForKey(SaveData::kPlayBgmId, 1);
        store.setIntegerForKey(SaveData::kRaidSchedule, static_cast<int32_t>(_engine->getWallClock().now()));
        store.setIntegerForKey(SaveData::kRaidScheduleTime, 900);
        for (int n = 1; n <= 5; ++n) store.setIntegerForKey(SaveData::classCountKey(n), 10 * n);
    }
    ~GameEngine() {
        _engine.reset();
        std::filesystem::remove_all(_writable);
    }

private:
    std::unique_ptr<eng::Engine> _engine;
    std::filesystem::path _writable;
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

void BM_SettingsParse(benchmark::State& state) {
    GameEngine game;
    for (auto _ : state) {
        eng::ValueMap settings = Common::getSettings();
        benchmark::DoNotOptimize(settings.size());
    }
}
BENCHMARK(BM_SettingsParse)->Unit(benchmark::kMillisecond);

}  // namespace
