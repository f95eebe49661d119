// The cost of one growth tick, as a tab scene runs it twenty times a second: the
// counts read from the store, a twentieth of the production added, the three count
// keys written back and flushed, and both header labels rebuilt.
// Target: a median under 100 us, on the SQLite store the game ships with. The same
// tick on an in-memory store shows what the store's flush costs.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "game/scenes/shop/ShopScene.h"

namespace {

// The game logs a line or two per scene; keep them off the terminal.
class DiscardingLogSink final : public eng::LogSink {
public:
    void write(eng::LogPriority, std::string_view, std::string_view) override {}
};

enum class StoreKind { Sqlite, Memory };

// An engine on the shipped assets with a game well under way in its store, and a
// shop scene built on it (its header is the one the tick redraws).
class ShopInPlay {
public:
    explicit ShopInPlay(StoreKind kind) {
        _writable = std::filesystem::temp_directory_path() / "emberfox_bench_growth_tick";
        std::filesystem::remove_all(_writable);
        std::filesystem::create_directories(_writable);

        eng::EngineServices services;
        if (kind == StoreKind::Sqlite) {
            services.keyValueStore = std::make_unique<eng::SqliteKeyValueStore>((_writable / "save.sqlite").string());
        } else {
            services.keyValueStore = std::make_unique<eng::MemoryKeyValueStore>();
        }
        services.logSink = std::make_unique<DiscardingLogSink>();
        services.random = std::make_unique<eng::SeededRandom>(7);
        _engine = std::make_unique<eng::Engine>(std::move(services));

        const auto repository = std::filesystem::path(__FILE__).parent_path().parent_path();
        _engine->getFileUtils().setSearchPaths({(repository / "assets").string() + "/"});
        _engine->getFileUtils().setWritablePath(_writable.string() + "/");
        auto view = eng::View::create("bench");
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::SHOW_ALL);
        _engine->getDirector().setView(view);

        eng::KeyValueStore& store = *_engine->getKeyValueStore();
        store.setBoolForKey(SaveData::kTutorialEnd, true);
        store.setBoolForKey(SaveData::kEnemyDelete, true);
        store.setIntegerForKey(SaveData::kPlayBgmId, 1);
        store.setStringForKey(SaveData::kCurrentCount, "123456789.250000");
        store.setStringForKey(SaveData::kTotalCount, "987654321.500000");
        store.setStringForKey(SaveData::kHighestCount, "123456789.250000");
        store.setStringForKey(SaveData::kFecundity, "12345.678000");
        for (int n = 1; n <= 11; ++n) store.setIntegerForKey(SaveData::classCountKey(n), 10 * n);
        store.flush();

        GameManager::getInstance()->sceneId = kSceneShop;
        _scene = ShopScene::create();
    }
    ~ShopInPlay() {
        _scene.reset();
        _engine.reset();
        std::filesystem::remove_all(_writable);
    }
    Common& scene() { return *_scene; }

private:
    std::filesystem::path _writable;
    std::unique_ptr<eng::Engine> _engine;
    eng::RefPtr<ShopScene> _scene;
};

void BM_GrowthTick(benchmark::State& state, StoreKind kind) {
    ShopInPlay game(kind);
    for (auto _ : state) game.scene().updateNaviBarLabel(0.05f);
}
BENCHMARK_CAPTURE(BM_GrowthTick, sqlite_store, StoreKind::Sqlite)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_GrowthTick, memory_store, StoreKind::Memory)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
