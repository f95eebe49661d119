// Start-up of a headless run: from making the runner (engine, SQLite store in a fresh
// data directory, the desktop Java side) through the app-init entry and the launch
// handler to the end of the first frame, in which the splash scene enters and is drawn.
// Target: a median under 150 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <streambuf>

#include "game/app/GameManager.h"
#include "game/platform/Cobalto.h"
#include "hosts/DataDirectory.h"
#include "hosts/headless/ScriptRunner.h"

namespace {

// Swallows what the runner prints.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

void HeadlessBootToFirstFrame(benchmark::State& state) {
    NullBuffer nothing;
    std::ostream out(&nothing);
    const ScriptCommand boot = std::get<std::vector<ScriptCommand>>(parseScript("boot")).front();
    for (auto _ : state) {
        state.PauseTiming();
        // What a new process starts with.
        *GameManager::getInstance() = GameManager{};
        Cobalto::adSetting.clear();
        std::optional<DataDirectory> data = DataDirectory::fresh();
        HeadlessSetup setup;
        setup.assetsDir = PROJECT_ASSETS_DIR;
        setup.dataDir = data->path();
        state.ResumeTiming();

        {
            ScriptRunner runner(setup, out, out);
            runner.run(boot);
            benchmark::DoNotOptimize(runner.hasFailed());
            state.PauseTiming();
        }
        data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(HeadlessBootToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

}  // namespace
