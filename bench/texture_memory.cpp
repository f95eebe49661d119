// Memory of the game drawn as a window draws it where there is no GPU (the software
// renderer): the game in full play (HeadlessGame::bootInFullPlay) booted through the
// splash and loading scenes to its home screen, then the class, shop and record tabs
// visited and the home screen shown again. Reported, in MiB of the process:
// - home_rss_mb: resident on the home screen after the visits (target 60);
// - peak_mb: the most resident at any time of the run (target 75);
// - share_shot_peak_mb: how far the share screenshot (saveScreenShot, then the share
//   dialog's crop) raises the peak over what was resident before it.
// Run it alone in its process (bench_texture_memory): the figures are the process's.

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderer.h"
#include "game/common/Common.h"
#include "hosts/headless/RunningScene.h"

namespace {

// A line "NAME: N kB" of /proc/self/status, in MiB; 0 when it cannot be read.
double statusMiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1)) / 1024.0;
    }
    return 0;
}

double residentMiB() { return statusMiB("VmRSS"); }
double peakMiB() { return statusMiB("VmHWM"); }

// Starts the peak afresh from what is resident now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_TextureMemoryAfterVisitingTheTabs(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game;
        game.engine().getRenderContext().setScreenRenderer(eng::SdlRenderer::createOffscreen(640, 1136));
        if (!game.bootInFullPlay() || !game.run("tap **/btnChara\nadvance 1\ntap **/btnShop\nadvance 1\n"
                                                "tap **/btnRecord\nadvance 1\ntap **/btnHome\nadvance 1")) {
            state.SkipWithError("the game did not go round the tabs");
            return;
        }
        state.counters["home_rss_mb"] = residentMiB();
        state.counters["peak_mb"] = peakMiB();

        Common* home = runningGameLayer();
        const double before = residentMiB();
        resetPeak();
        home->saveScreenShot(0);
        home->screenShotTrimming();
        state.counters["share_shot_peak_mb"] = peakMiB() - before;
    }
}
BENCHMARK(BM_TextureMemoryAfterVisitingTheTabs)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
