// Start-up of a headless run: from making the runner (engine, SQLite store in a fresh
// data directory, the desktop Java side) through the app-init entry and the launch
// handler to the end of the first frame, in which the splash scene enters; and the same
// with that frame rendered in software and written as a PNG (the headless screen draws
// nothing, so this is the first frame that shows the splash's pixels).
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

void runStartUp(benchmark::State& state, const char* script) {
    NullBuffer nothing;
    std::ostream out(&nothing);
    const std::vector<ScriptCommand> commands = std::get<std::vector<ScriptCommand>>(parseScript(script));
    for (auto _ : state) {
        state.PauseTiming();
        // What a new process starts with.
        *GameManager::getInstance() = GameManager{};
        Cobalto::adSetting.clear();
        std::optional<DataDirectory> data = DataDirectory::fresh();
        HeadlessSetup setup;
        setup.assetsDir = PROJECT_ASSETS_DIR;
        setup.dataDir = data->path();
        setup.screenshotsDir = data->path();
        state.ResumeTiming();

        {
            ScriptRunner runner(setup, out, out);
            for (const ScriptCommand& command : commands) runner.run(command);
            benchmark::DoNotOptimize(runner.hasFailed());
            state.PauseTiming();
        }
        data.reset();
        state.ResumeTiming();
    }
}
void HeadlessBootToFirstFrame(benchmark::State& state) { runStartUp(state, "boot"); }
void HeadlessBootToFirstFramePicture(benchmark::State& state) { runStartUp(state, "boot\nscreenshot first.png"); }

double minimum(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

BENCHMARK(HeadlessBootToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)
    ->ComputeStatistics("min", minimum);
BENCHMARK(HeadlessBootToFirstFramePicture)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)
    ->ComputeStatistics("min", minimum);

}  // namespace
