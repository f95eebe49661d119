// One frame of a crowded home screen drawn by the software renderer at 640 x 1136:
// a background, 300 walkers (72 x 96 frames of the shipped class sheet, a third of
// them mirrored, some tinted or half transparent) and 20 labels of the shipped 50 px
// font at half size. Textures are uploaded before the timing starts.
// Target: under 8 ms a frame.

#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/SdlRenderer.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

// A fixed sequence of numbers, so every run draws the same frame.
class Sequence {
public:
    int next(int bound) {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((_state >> 33) % static_cast<uint64_t>(bound));
    }

private:
    uint64_t _state = 12345;
};

eng::RefPtr<eng::Scene> buildHomeScreen() {
    auto scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(120, 170, 90, 255), kWidth, kHeight));
    Sequence random;
    char frameName[40];
    for (int i = 0; i < 300; ++i) {
        std::snprintf(frameName, sizeof frameName, "%02dchara_lv%02da.png", 1 + random.next(11), 1 + random.next(4));
        auto walker = eng::Sprite::createWithSpriteFrameName(frameName);
        if (!walker) return nullptr;
        walker->setPosition(static_cast<float>(random.next(kWidth)), static_cast<float>(random.next(kHeight)));
        walker->setFlippedX(i % 3 == 0);
        if (i % 7 == 0) walker->setColor(eng::Color3B(255, 156, 33));
        if (i % 11 == 0) walker->setOpacity(128);
        scene->addChild(walker);
    }
    for (int i = 0; i < 20; ++i) {
        auto label = eng::Label::createWithBMFont("fonts/tesk_50.fnt", std::to_string(1234567 * (i + 1)) + "人");
        if (!label) return nullptr;
        label->setScale(0.5f);
        label->setPosition(320, 40.0f + i * 54.0f);
        scene->addChild(label);
    }
    return scene;
}

void BM_SoftwareFrameOfTheHomeScreen(benchmark::State& state) {
    eng::Engine engine;
    // The repository's assets, found from this file's own place in it.
    engine.getFileUtils().setSearchPaths(
        {(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string()});
    engine.getSpriteFrameCache().addSpriteFramesWithFile("uilayout/classes/classes.plist");
    const auto scene = buildHomeScreen();
    auto renderer = eng::SdlRenderer::createOffscreen(kWidth, kHeight);
    if (!scene || !renderer) {
        state.SkipWithError("the sheet, the font or the target is missing");
        return;
    }
    auto drawFrame = [&] {
        renderer->beginFrame(eng::Viewport::oneToOne(kWidth, kHeight), eng::Color4B::BLACK);
        scene->visit(*renderer, eng::AffineTransform::IDENTITY);
        renderer->endFrame();
    };
    drawFrame();  // uploads the textures
    for (auto _ : state) drawFrame();
}
BENCHMARK(BM_SoftwareFrameOfTheHomeScreen)->Unit(benchmark::kMillisecond);

}  // namespace
