#pragma once
// The engine a game benchmark runs on: the shipped assets, an in-memory store, a
// seeded random source, a temporary writable directory (removed at the end), a
// 640 x 1136 view showing the whole design area, and the log kept off the terminal.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/platform/MemoryKeyValueStore.h"

class GameBenchEngine {
public:
    // `name` names the writable directory, so that benchmarks do not share one.
    explicit GameBenchEngine(const std::string& name) {
        eng::EngineServices services;
        services.keyValueStore = std::make_unique<eng::MemoryKeyValueStore>();
        services.logSink = std::make_unique<DiscardingLogSink>();
        services.random = std::make_unique<eng::SeededRandom>(7);
        _engine = std::make_unique<eng::Engine>(std::move(services));

        const auto repository = std::filesystem::path(__FILE__).parent_path().parent_path();
        _writable = std::filesystem::temp_directory_path() / ("emberfox_bench_" + name);
        _engine->getFileUtils().setSearchPaths({(repository / "assets").string() + "/"});
        _engine->getFileUtils().setWritablePath(_writable.string());
        auto view = eng::View::create("bench");
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::SHOW_ALL);
        _engine->getDirector().setView(view);
    }
    GameBenchEngine(const GameBenchEngine&) = delete;
    GameBenchEngine& operator=(const GameBenchEngine&) = delete;
    ~GameBenchEngine() {
        _engine.reset();
        std::filesystem::remove_all(_writable);
    }

    eng::Engine& engine() { return *_engine; }
    eng::KeyValueStore& store() { return *_engine->getKeyValueStore(); }

private:
    // The game logs a line or two per scene.
    class DiscardingLogSink final : public eng::LogSink {
    public:
        void write(eng::LogPriority, std::string_view, std::string_view) override {}
    };

    std::unique_ptr<eng::Engine> _engine;
    std::filesystem::path _writable;
};
