// The cost of reading the settings tree, which every scene, the launch, the pause
// and the return do. The tree is parsed once per version of its file and shared;
// the peer is what every read cost before: parsing the file again.
//
//   BM_SettingsParseEveryRead      the peer: the shipped tree parsed from its file
//   BM_SettingsLoad/asset          a read of the unchanged asset (no server copy)
//   BM_SettingsLoad/server_copy    a read of an unchanged server copy
//   BM_SettingsLoadOfANewVersion   a server copy replaced before each read: the parse
//                                  and the check of the tree's shape
//
// The reads report `times_faster`: the peer's time in this run over theirs.
// Target: a read of an unchanged file costs a small fraction of a parse.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/GameBenchEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "game/common/Settings.h"

namespace {

eng::ValueMap parseShippedTree(const eng::FileUtils& files) { return files.getValueMapFromFile(Settings::kAssetFileName); }

// Microseconds of one parse of the shipped tree, as the peer measures it, for the ratio.
double parseMicroseconds(const eng::FileUtils& files) {
    constexpr int kParses = 50;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kParses; ++i) benchmark::DoNotOptimize(parseShippedTree(files).size());
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kParses;
}

// The peer's time over the read's, the reads timed by `timed`.
void reportRatio(benchmark::State& state, double peerMicroseconds, std::chrono::duration<double, std::micro> timed) {
    const double perRead = timed.count() / static_cast<double>(state.iterations());
    state.counters["times_faster"] = perRead > 0 ? peerMicroseconds / perRead : 0;
}

void BM_SettingsParseEveryRead(benchmark::State& state) {
    GameBenchEngine game("settings_parse");
    const eng::FileUtils& files = game.engine().getFileUtils();
    for (auto _ : state) benchmark::DoNotOptimize(parseShippedTree(files).size());
}
BENCHMARK(BM_SettingsParseEveryRead)->Unit(benchmark::kMicrosecond);

void BM_SettingsLoad(benchmark::State& state) {
    GameBenchEngine game("settings_load");
    eng::FileUtils& files = game.engine().getFileUtils();
    const bool serverCopy = state.range(0) != 0;
    if (serverCopy) {
        files.writeStringToFile(eng::writePlist(eng::Value(parseShippedTree(files))),
                                files.getWritablePath() + Settings::kServerFileName);
    }
    const double peer = parseMicroseconds(files);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(Settings::load(files).size());
    reportRatio(state, peer, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_SettingsLoad)->ArgName("server_copy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SettingsLoadOfANewVersion(benchmark::State& state) {
    GameBenchEngine game("settings_new_version");
    eng::FileUtils& files = game.engine().getFileUtils();
    const std::string copy = eng::writePlist(eng::Value(parseShippedTree(files)));
    const std::string path = files.getWritablePath() + Settings::kServerFileName;
    const double peer = parseMicroseconds(files);
    std::chrono::duration<double, std::micro> reading{0};
    for (auto _ : state) {
        state.PauseTiming();
        files.writeStringToFile(copy, path);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Settings::load(files).size());
        reading += std::chrono::steady_clock::now() - start;
    }
    reportRatio(state, peer, reading);
}
BENCHMARK(BM_SettingsLoadOfANewVersion)->Unit(benchmark::kMicrosecond);

}  // namespace
