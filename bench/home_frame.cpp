// The home screen's cost: one frame of the screen in full play (80 courtyard walkers,
// every class panel full of units, the header's growth tick and the depth sort at
// their own rates), logic only, nothing drawn; target under 0.3 ms. And building the
// screen, as a tab change or the loading scene does; target under 5 ms.

#include <benchmark/benchmark.h>

#include "bench/HomeInFullPlay.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/scenes/home/MainScene.h"

namespace {

void BM_HomeFrame(benchmark::State& state) {
    HomeInFullPlay game("home_frame");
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
    HomeInFullPlay game("home_frame");
    for (auto _ : state) {
        eng::RefPtr<eng::Scene> scene = MainScene::createScene();
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_HomeSceneBuild)->Unit(benchmark::kMillisecond);

}  // namespace
