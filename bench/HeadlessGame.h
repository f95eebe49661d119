#pragma once
// The game as the headless runner plays it (the real boot road, the SQLite store in a
// fresh data directory, the desktop Java side), for benchmarks that time whole
// stretches of play: script lines are run as `emberfox --script` runs them, and what
// they print is dropped. Each object starts from what a new process starts with.
//
// `inFullPlay()` is a game well under way on the home screen: the prologue and the
// tutorial behind it, eleven classes owned with more units than a panel shows, and a
// production that changes the header's count at every growth tick.

#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/app/GameManager.h"
#include "game/platform/Cobalto.h"
#include "hosts/DataDirectory.h"
#include "hosts/headless/Script.h"
#include "hosts/headless/ScriptRunner.h"

class HeadlessGame {
public:
    HeadlessGame() : _out(&_nothing), _data(freshProcess()) {
        HeadlessSetup setup;
        setup.assetsDir = PROJECT_ASSETS_DIR;
        setup.dataDir = _data->path();
        setup.screenshotsDir = _data->path();
        _runner.emplace(setup, _out, _out);
        // The engine is made at the first command.
        run("scene");
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame() {
        _runner.reset();
        _data.reset();
    }

    // Runs script lines; false when one failed or does not parse.
    bool run(std::string_view script) {
        const auto parsed = parseScript(std::string(script));
        const auto* commands = std::get_if<std::vector<ScriptCommand>>(&parsed);
        if (commands == nullptr) return false;
        for (const ScriptCommand& command : *commands) _runner->run(command);
        return !_runner->hasFailed();
    }

    // The store of a game in full play.
    bool storeFullPlay() {
        std::string script =
            "store.set show_prologue bool true\n"
            "store.set tutorial_end bool true\n"
            "store.set ad_delete bool true\n"
            "store.set enemy_delete bool true\n"
            "store.set fecundity string 12345.000000\n";
        for (int n = 1; n <= 11; ++n) {
            const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
            script += "store.set class" + number + "_count int 30\n";
            script += "store.set class" + number + "_level int " + std::to_string(1 + n % 4) + "\n";
        }
        return run(script);
    }

    // That store, then the boot road to its home screen, and six seconds there: every
    // walker is out and the screen's one-off work is done.
    bool bootInFullPlay() { return storeFullPlay() && run("boot\nadvance 6"); }

    eng::Engine& engine() { return *eng::Engine::current(); }
    eng::Scene* runningScene() { return engine().getDirector().getRunningScene(); }

private:
    // What a new process starts with: the run-time singletons as made, and a fresh
    // data directory.
    static std::optional<DataDirectory> freshProcess() {
        *GameManager::getInstance() = GameManager{};
        Cobalto::adSetting.clear();
        return DataDirectory::fresh();
    }

    // Swallows what the runner prints.
    class NullBuffer : public std::streambuf {
    protected:
        int overflow(int c) override { return c; }
    };

    NullBuffer _nothing;
    std::ostream _out;
    std::optional<DataDirectory> _data;
    std::optional<ScriptRunner> _runner;
};
