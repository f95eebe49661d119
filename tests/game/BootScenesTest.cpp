// The boot road: the splash picture for two seconds, the loading scene with its
// fifteen sheets and its animation, and the hand-over on the animation's second
// movement event to the prologue (first launch) or the home screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderContext.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "tests/game/support/GameHarness.h"

namespace {

using game::test::GameHarness;

// How many times music `id` of "sounds.plist" was started.
int musicStarts(GameHarness& h, int id) {
    const eng::ValueMap table = eng::FileUtils::getInstance()->getValueMapFromFile("sounds.plist");
    const std::string file = table.at(std::to_string(id)).asString();
    const auto& calls = h.audio().calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const eng::AudioCall& call) {
        return call.kind == eng::AudioCall::Kind::PlayBackgroundMusic && call.path.ends_with(file);
    }));
}

bool isRunning(GameHarness& h, const char* sceneClass) { return h.runningSceneClass() == sceneClass; }

// A screen that notes the textures it was asked to ready, and what the last frame drew.
class NotingScreen final : public eng::RecordingRenderer {
public:
    void prepareTexture(const eng::Texture& texture) override { prepared.insert(&texture); }

    // The textures the last frame drew that were not readied.
    std::set<std::string> drawnUnprepared() const {
        std::set<std::string> paths;
        for (const Command& command : commands()) {
            if (command.kind == Command::Kind::TexturedQuad && !prepared.contains(command.quad.texture)) {
                paths.insert(command.quad.texture->getPath());
            }
        }
        return paths;
    }

    std::set<const eng::Texture*> prepared;
};

TEST(BootScenes, SplashShowsTwoSecondsThenLoadingHandsOverOnItsSecondAnimationEvent) {
    struct Case {
        const char* name;
        bool showPrologue;
        bool adDelete;
        const char* target;
        int sceneId;
        int mainMusicStarts;  // the splash's own start, and the home hand-over's restart
        bool bannerLoaded;
    };
    const Case cases[] = {
        {"fresh install", false, false, "Prologue", kSceneStory, 1, true},
        {"later launch", true, false, "MainScene", kSceneHome, 2, true},
        {"later launch without ads", true, true, "MainScene", kSceneHome, 2, false},
    };
    for (const Case& c : cases) {
        GameHarness h;
        h.store().setBoolForKey(SaveData::kShowPrologue, c.showPrologue);
        h.store().setBoolForKey(SaveData::kAdDelete, c.adDelete);
        h.boot();
        ASSERT_TRUE(isRunning(h, "SplashScene")) << c.name;

        h.advance(1.95);
        EXPECT_TRUE(isRunning(h, "SplashScene")) << c.name;
        EXPECT_FALSE(h.logged("splashおわり")) << c.name;
        ASSERT_TRUE(h.runUntil([&] { return isRunning(h, "LoadingScene"); }, 0.2)) << c.name;
        EXPECT_TRUE(h.logged("splashおわり")) << c.name;
        EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneLaunch) << c.name;

        // The animation's first event (its start) only counts.
        h.advance(0.5);
        EXPECT_TRUE(isRunning(h, "LoadingScene")) << c.name;
        EXPECT_TRUE(h.logged("ローディング画面読み込み")) << c.name;

        ASSERT_TRUE(h.runUntil([&] { return !isRunning(h, "LoadingScene"); }, 5.0)) << c.name;
        EXPECT_TRUE(isRunning(h, c.target)) << c.name;
        EXPECT_EQ(GameManager::getInstance()->sceneId, c.sceneId) << c.name;
        EXPECT_EQ(musicStarts(h, 1), c.mainMusicStarts) << c.name;
        const auto called = h.javaMethodsCalled();
        EXPECT_EQ(std::count(called.begin(), called.end(), "loadBannerAd"), c.bannerLoaded ? 1 : 0) << c.name;
    }
}

TEST(BootScenes, LoadingSceneLoadsEveryLaterSheetBeforeItHandsOver) {
    GameHarness h;
    h.boot();
    ASSERT_TRUE(h.runUntil([&] { return isRunning(h, "LoadingScene"); }, 3.0));
    const char* sheets[] = {
        "uilayout/classes/class_dialog01.plist", "uilayout/classes/class_dialog02.plist",
        "uilayout/classes/class_icon.plist",     "uilayout/classes/classes.plist",
        "uilayout/item/item_dialog.plist",       "uilayout/item/item_icon.plist",
        "uilayout/common/common.plist",          "uilayout/common/dialog.plist",
        "uilayout/common/head_foot.plist",       "uilayout/common/scenario01.plist",
        "uilayout/common/scenario02.plist",      "uilayout/common/scenario03.plist",
        "uilayout/stage/stage.plist",            "uilayout/stage/shop.plist",
        "uilayout/stage/record.plist",           "uilayout/animation/loading.plist",
    };
    for (const char* sheet : sheets) {
        const eng::ValueMap plist = eng::FileUtils::getInstance()->getValueMapFromFile(sheet);
        const eng::ValueMap& frames = plist.at("frames").asValueMap();
        ASSERT_FALSE(frames.empty()) << sheet;
        for (const auto& [frame, unused] : frames) {
            EXPECT_NE(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr) << sheet << " " << frame;
        }
    }
}

TEST(BootScenes, TheLoadingSceneReadiesWhatTheFirstFrameOfEveryTabDraws) {
    GameHarness h;
    h.store().setBoolForKey(SaveData::kShowPrologue, true);
    h.store().setBoolForKey(SaveData::kTutorialEnd, true);
    h.store().setBoolForKey(SaveData::kEnemyDelete, true);
    auto owned = std::make_unique<NotingScreen>();
    NotingScreen& screen = *owned;
    h.engine().engine().getRenderContext().setScreenRenderer(std::move(owned));
    h.boot();
    ASSERT_TRUE(h.runUntil([&] { return isRunning(h, "MainScene"); }, 8.0));
    EXPECT_FALSE(screen.commands().empty());
    EXPECT_EQ(screen.drawnUnprepared(), std::set<std::string>()) << "the home screen's first frame";
    h.advance(1);
    const struct {
        const char* tab;
        const char* scene;
    } tabs[] = {{"footerRoot/layoutFooter/btnChara", "ClassScene"},
                {"footerRoot/layoutFooter/btnShop", "ShopScene"},
                {"footerRoot/layoutFooter/btnRecord", "RecordScene"}};
    for (const auto& tab : tabs) {
        ASSERT_TRUE(h.tap(tab.tab)) << tab.tab;
        ASSERT_TRUE(h.runUntil([&] { return isRunning(h, tab.scene); }, 1.0)) << tab.scene;
        EXPECT_EQ(screen.drawnUnprepared(), std::set<std::string>()) << tab.scene << "'s first frame";
        h.advance(1);
    }
}

}  // namespace
