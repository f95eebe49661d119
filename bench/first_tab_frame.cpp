// The first frame of each tab's first visit, drawn as a window draws it where there
// is no GPU (the software renderer): the game in full play (HeadlessGame) booted
// through the splash and loading scenes to its home screen, then the class, shop and
// record tabs tapped in turn. Each figure is the frame after the tap, in which the new
// scene takes over and is drawn for the first time; home_ms is the frame in which the
// home screen takes over from the loading scene. Every repetition is a new game.
// Target: each within one frame, 16.7 ms.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderer.h"
#include "game/scenes/home/MainScene.h"
#include "hosts/headless/RunningScene.h"

namespace {

// Milliseconds `script` takes.
double millisecondsOf(HeadlessGame& game, const char* script) {
    const auto start = std::chrono::steady_clock::now();
    game.run(script);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_FirstFrameOfEachTab(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game;
        game.engine().getRenderContext().setScreenRenderer(eng::SdlRenderer::createOffscreen(640, 1136));
        // Booted a frame at a time, to time the frame in which home takes over.
        double home = 0;
        if (game.storeFullPlay() && game.run("boot")) {
            for (int frame = 0; frame < 600 && dynamic_cast<MainScene*>(runningGameLayer()) == nullptr; ++frame) {
                home = millisecondsOf(game, "step 1");
            }
        }
        if (dynamic_cast<MainScene*>(runningGameLayer()) == nullptr || !game.run("advance 6")) {
            state.SkipWithError("the game did not reach its home screen");
            return;
        }
        const double classTab = (game.run("tap **/btnChara"), millisecondsOf(game, "step 1"));
        const double shopTab = (game.run("advance 1\ntap **/btnShop"), millisecondsOf(game, "step 1"));
        const double recordTab = (game.run("advance 1\ntap **/btnRecord"), millisecondsOf(game, "step 1"));
        state.SetIterationTime((classTab + shopTab + recordTab) / 1000);
        state.counters["home_ms"] = home;
        state.counters["class_ms"] = classTab;
        state.counters["shop_ms"] = shopTab;
        state.counters["record_ms"] = recordTab;
    }
}
BENCHMARK(BM_FirstFrameOfEachTab)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
