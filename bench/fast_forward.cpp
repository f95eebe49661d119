// Headless fast-forward: an hour of play on the home screen of a game in full play
// (HeadlessGame::bootInFullPlay: eleven classes, full panels, 80 courtyard walkers, a
// header that changes at every growth tick), run by the headless runner as a script's
// `advance 3600` runs it. Reported as simulated seconds per wall-clock second.
//
// The peer draws every frame into a renderer that throws each quad away without
// saying so, as the headless screen did before a screen that discards its output
// left the scene undrawn: the ratio of the two in one run is the gain.
// Target: at least 1,000 simulated seconds per second.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace {

constexpr double kPlaySeconds = 3600;

// Takes every draw and keeps none.
class DroppingRenderer final : public eng::Renderer {
public:
    void beginFrame(const eng::Viewport&, eng::Color4B) override {}
    void endFrame() override {}
    void drawTexturedQuad(const eng::TexturedQuad& quad) override { benchmark::DoNotOptimize(&quad); }
    void drawSolidQuad(const eng::QuadCorners& corners, eng::Color4B) override { benchmark::DoNotOptimize(&corners); }
    void pushScissor(const eng::Rect&) override {}
    void popScissor() override {}
};

// Seconds of wall-clock time the hour of play takes; 0 when the game did not boot.
double playAnHour(bool drawEveryFrame) {
    HeadlessGame game;
    if (drawEveryFrame) game.engine().getRenderContext().setScreenRenderer(std::make_unique<DroppingRenderer>());
    if (!game.bootInFullPlay()) return 0;
    const auto start = std::chrono::steady_clock::now();
    game.run("advance 3600");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each repetition plays the hour both ways, one after the other, so that both see the
// same load on a shared machine.
void BM_FastForwardAnHourOnTheHomeScreen(benchmark::State& state) {
    for (auto _ : state) {
        const double elapsed = playAnHour(false);
        const double peerElapsed = playAnHour(true);
        if (elapsed <= 0 || peerElapsed <= 0) {
            state.SkipWithError("the game did not reach its home screen");
            return;
        }
        state.SetIterationTime(elapsed);
        state.counters["sim_s_per_s"] = kPlaySeconds / elapsed;
        state.counters["peer_sim_s_per_s"] = kPlaySeconds / peerElapsed;
        state.counters["speedup_over_peer"] = peerElapsed / elapsed;
    }
}
BENCHMARK(BM_FastForwardAnHourOnTheHomeScreen)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1)
    ->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
