// One software-rendered frame of the real home screen: the game in full play
// (HeadlessGame::bootInFullPlay) booted through the splash and loading scenes, its
// home screen drawn at 640 x 1136 by the renderer a window uses where there is no GPU
// and every screenshot uses. Textures are uploaded by the boot's own frames.
// Target: under 8 ms a frame.

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/core/View.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderer.h"

namespace {

void BM_SoftwareFrameOfTheRealHomeScreen(benchmark::State& state) {
    HeadlessGame game;
    eng::RenderContext& context = game.engine().getRenderContext();
    context.setScreenRenderer(eng::SdlRenderer::createOffscreen(640, 1136));
    if (!game.bootInFullPlay()) {
        state.SkipWithError("the game did not reach its home screen");
        return;
    }
    eng::Scene& scene = *game.runningScene();
    const eng::View& view = *game.engine().getDirector().getView();
    for (auto _ : state) context.drawScreenFrame(scene, view);
}
BENCHMARK(BM_SoftwareFrameOfTheRealHomeScreen)->Unit(benchmark::kMillisecond);

}  // namespace
