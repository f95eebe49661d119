// The boot road: the splash picture for two seconds, the loading scene with its
// fifteen sheets and its animation, and the hand-over on the animation's second
// movement event to the prologue (first launch) or the home screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderContext.h"
#include "game/app/GameManager.h"
#include "game/app/LoadingScene.h"
#include "game/app/SaveData.h"
#include "tests/game/support/GameHarness.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using game::test::GameHarness;

// How many times music `id` of "sounds.plist" was started.
int musicStarts(GameHarness& h, int id) {
    // The id is turned into the text key that sounds.plist uses, and at() needs that key to be
    // there. Playback is matched by the end of the path, so a directory in front of the file name
    // makes no difference.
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
    // Textures are noted by address, without ownership. drawnUnprepared() compares the same
    // addresses, so two textures made from one path count as two.
    void prepareTexture(const eng::Texture& texture) override { prepared.insert(&texture); }

    // The textures the last frame drew that were not readied.
    std::set<std::string> drawnUnprepared() const {
        // Collects paths rather than pointers so that a failed comparison with the empty set
        // prints which pictures were missed. Commands that are not textured quads are skipped, and
        // a quad's texture must not be null.
        std::set<std::string> paths;
        for (const Command& command : commands()) {
            if (command.kind == Command::Kind::TexturedQuad && !prepared.contains(command.quad.texture)) {
                paths.insert(command.quad.texture->getPath());
            }
        }
        return paths;
    }

    // This class does not empty the set between frames or scenes, so a texture readied while
    // loading still counts when a later tab draws it.
    std::set<const eng::Texture*> prepared;
};

// Part of the line logged when the loading scene goes on without the animation's second event. If
// that wording changed, the checks for its absence would still pass; the count of exactly 1 in the
// last test is what would notice.
constexpr const char* kGoingOnAlone = "no second event of the loading animation";

// Counts lines, not occurrences: a line holding the text twice adds one.
int linesLogged(GameHarness& h, std::string_view text) {
    const std::vector<std::string> lines = h.log().messages();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != line.npos; }));
}

TEST(BootScenes, SplashShowsTwoSecondsThenLoadingHandsOverOnItsSecondAnimationEvent) {
    struct Case {
        const char* name;
        // Despite its name, false leads to the prologue and true to the home screen.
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
        // Both flags go into the store before boot(), so they are in place for whatever the boot
        // scenes read on their way.
        h.store().setBoolForKey(SaveData::kShowPrologue, c.showPrologue);
        h.store().setBoolForKey(SaveData::kAdDelete, c.adDelete);
        h.boot();
        ASSERT_TRUE(isRunning(h, "SplashScene")) << c.name;

        // Together with the wait of at most 0.2 s below, this brackets the splash: it must still
        // run at 1.95 s and be gone by about 2.15 s.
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
        // Reaching the target is not enough, since the fallback leads there as well. Without its
        // log line, the hand-over came from the animation.
        EXPECT_FALSE(h.logged(kGoingOnAlone)) << c.name << ": the animation handed over itself";
        EXPECT_EQ(GameManager::getInstance()->sceneId, c.sceneId) << c.name;
        EXPECT_EQ(musicStarts(h, 1), c.mainMusicStarts) << c.name;
        const auto called = h.javaMethodsCalled();
        // An exact count, so a second banner load would fail just as a missing one would.
        EXPECT_EQ(std::count(called.begin(), called.end(), "loadBannerAd"), c.bannerLoaded ? 1 : 0) << c.name;
    }
}

TEST(BootScenes, LoadingSceneLoadsEveryLaterSheetBeforeItHandsOver) {
    GameHarness h;
    h.boot();
    // The wait ends as soon as the loading scene is running and no more time is advanced, so the
    // frames below must be cached by then.
    ASSERT_TRUE(h.runUntil([&] { return isRunning(h, "LoadingScene"); }, 3.0));
    // The fifteen layout sheets, and as the sixteenth the sheet of the loading animation.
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
        // The names come from the sheet itself, so a frame added to one of these sheets is checked
        // without a change here.
        const eng::ValueMap plist = eng::FileUtils::getInstance()->getValueMapFromFile(sheet);
        const eng::ValueMap& frames = plist.at("frames").asValueMap();
        // An empty frame list would let the loop below pass without checking anything.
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
    // The reference is taken before ownership moves to the render context. It stays valid as long
    // as the context keeps this renderer, which the test relies on to the end.
    NotingScreen& screen = *owned;
    // Installed before boot(), so that what the loading scene readies is noted from the start.
    h.engine().engine().getRenderContext().setScreenRenderer(std::move(owned));
    h.boot();
    ASSERT_TRUE(h.runUntil([&] { return isRunning(h, "MainScene"); }, 8.0));
    // Had nothing been drawn, the set of unready textures would be empty too and the next check
    // would prove nothing.
    EXPECT_FALSE(screen.commands().empty());
    EXPECT_EQ(screen.drawnUnprepared(), std::set<std::string>()) << "the home screen's first frame";
    h.advance(1);
    // The tabs are visited from one another without going home in between: btnShop is tapped in
    // ClassScene and btnRecord in ShopScene, so the footer path must hold in each scene.
    const struct {
        const char* tab;
        const char* scene;
    } tabs[] = {{"footerRoot/layoutFooter/btnChara", "ClassScene"},
                {"footerRoot/layoutFooter/btnShop", "ShopScene"},
                {"footerRoot/layoutFooter/btnRecord", "RecordScene"}};
    for (const auto& tab : tabs) {
        ASSERT_TRUE(h.tap(tab.tab)) << tab.tab;
        ASSERT_TRUE(h.runUntil([&] { return isRunning(h, tab.scene); }, 1.0)) << tab.scene;
        // Checked before time moves on, because drawnUnprepared() looks at the last frame alone
        // and a later one would hide what the first drew.
        EXPECT_EQ(screen.drawnUnprepared(), std::set<std::string>()) << tab.scene << "'s first frame";
        h.advance(1);
    }
}

// The loading scene's armature as it plays.
eng::armature::Armature* loadingArmature(GameHarness& h) {
    // Searches the layer's direct children and returns the first armature. Null means that none
    // was added, which is what the test below expects when the file is broken.
    for (const auto& child : h.runningLayer()->getChildren()) {
        if (auto* armature = dynamic_cast<eng::armature::Armature*>(child.get())) return armature;
    }
    return nullptr;
}

TEST(BootScenes, LoadingGoesOnByItselfWhenTheAnimationIsMissingOrNeverSendsItsSecondEvent) {
    struct Case {
        const char* name;
        bool armatureFileBroken;
        bool stoppedAfterItsStart;
        double handOverAfter;  // seconds after the loading scene entered
    };
    // The shipped animation is 75 frames at 30 per second: 2.5 s, and a tenth of grace.
    const Case cases[] = {
        {"the armature file does not load", true, false, 3.0},
        {"the animation stops before its second event", false, true, 2.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the harness and therefore destroyed after it, so the directory outlasts
        // the game that reads from it.
        eng::test::TemporaryDirectory overlay;
        GameHarness h;
        if (c.armatureFileBroken) {
            std::filesystem::create_directories(overlay.path() + "uilayout/animation");
            // Well-formed JSON without any armature in it. Its directory goes to the front of the
            // search paths before boot(), so it is found ahead of the shipped file.
            std::ofstream(overlay.path() + "uilayout/animation/GrimlarkLoading.ExportJson") << "{\"format\": 1}";
            std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
            paths.insert(paths.begin(), overlay.path());
            eng::FileUtils::getInstance()->setSearchPaths(paths);
        }
        h.store().setBoolForKey(SaveData::kShowPrologue, true);
        h.boot();
        ASSERT_TRUE(h.runUntil([&] { return isRunning(h, "LoadingScene"); }, 2.2));
        eng::armature::Armature* armature = loadingArmature(h);
        // Works both ways: null is required with the broken file and refused otherwise, so the
        // armature can be used in the stopped case below.
        ASSERT_EQ(armature == nullptr, c.armatureFileBroken);
        if (c.stoppedAfterItsStart) {
            // Two steps let the start event arrive. Stopping the animation at a count of exactly 1
            // then leaves the second event unsent.
            h.step(2);
            ASSERT_EQ(dynamic_cast<LoadingScene*>(h.runningLayer())->bootEventCount, 1);
            armature->getAnimation()->stop();
        }

        // The hand-over must fall in a narrow window: for 2.6 the scene still runs after 2.5 s and
        // is gone after 2.65 s, besides the two steps already taken in the stopped case.
        h.advance(c.handOverAfter - 0.1);
        EXPECT_TRUE(isRunning(h, "LoadingScene"));
        EXPECT_EQ(linesLogged(h, kGoingOnAlone), 0);
        h.advance(0.15);
        EXPECT_TRUE(isRunning(h, "MainScene"));
        EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneHome);
        EXPECT_EQ(linesLogged(h, kGoingOnAlone), 1);
        EXPECT_EQ(musicStarts(h, 1), 2) << "the home screen's music, as after the animation";
        // Long enough for a late second hand-over to show itself, as another scene change or a
        // second log line.
        h.advance(5);
        EXPECT_TRUE(isRunning(h, "MainScene")) << "handed over once";
        EXPECT_EQ(linesLogged(h, kGoingOnAlone), 1);
    }
}

}  // namespace
