// The cost of the class screen: building it as a tab change does (the scene base,
// the tab bar, the scroll view with its header, production block and eleven class
// rows, 52 buttons drawn by their state), and opening one of its buy dialogs.
// Target: a tab change builds its scene within one frame budget, 16.7 ms.

#include <filesystem>
#include <memory>
#include <string_view>

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/View.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/scenes/class/ClassScene.h"

namespace {

class DiscardingLogSink final : public eng::LogSink {
public:
    void write(eng::LogPriority, std::string_view, std::string_view) override {}
};

// An engine on the shipped assets, its store holding a game well under way: every
// class owned at some level, two production items bought, a few door taps.
class PlayedGame {
public:
    PlayedGame() {
        eng::EngineServices services;
        services.keyValueStore = std::make_unique<eng::MemoryKeyValueStore>();
        services.logSink = std::make_unique<DiscardingLogSink>();
        services.random = std::make_unique<eng::SeededRandom>(7);
        _engine = std::make_unique<eng::Engine>(std::move(services));

        const auto repository = std::filesystem::path(__FILE__).parent_path().parent_path();
        _writable = std::filesystem::temp_directory_path() / "emberfox_bench_class_scene";
        _engine->getFileUtils().setSearchPaths({(repository / "assets").string() + "/"});
        _engine->getFileUtils().setWritablePath(_writable.string());
        auto view = eng::View::create("bench");
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::SHOW_ALL);
        _engine->getDirector().setView(view);

        eng::KeyValueStore& store = *_engine->getKeyValueStore();
        store.setBoolForKey(SaveData::kTutorialEnd, true);
        store.setBoolForKey(SaveData::kEnemyDelete, true);
        store.setIntegerForKey(SaveData::kPlayBgmId, 1);
        store.setIntegerForKey(SaveData::kFecundityLevel, 2);
        store.setStringForKey(SaveData::kTapCount, "900");
        for (int n = 1; n <= ClassScene::kClassCount; ++n) {
            store.setIntegerForKey(SaveData::classCountKey(n), 5 * n);
            store.setIntegerForKey(SaveData::classLevelKey(n), 1 + n % ClassScene::kLevelsPerClass);
        }
        GameManager::getInstance()->sceneId = kSceneClass;
    }
    ~PlayedGame() {
        _engine.reset();
        std::filesystem::remove_all(_writable);
    }

private:
    std::unique_ptr<eng::Engine> _engine;
    std::filesystem::path _writable;
};

void BM_ClassSceneBuild(benchmark::State& state) {
    PlayedGame game;
    for (auto _ : state) {
        eng::RefPtr<eng::Scene> scene = ClassScene::createScene();
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_ClassSceneBuild)->Unit(benchmark::kMillisecond);

void BM_ClassLevelDialogOpen(benchmark::State& state) {
    PlayedGame game;
    eng::RefPtr<ClassScene> scene = ClassScene::create();
    for (auto _ : state) {
        scene->createClassListDialog(7, 3);
        benchmark::DoNotOptimize(scene->dialogRoot.get());
    }
}
BENCHMARK(BM_ClassLevelDialogOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
