// The scene base's construction: sheets and header for the tab scenes, the raid
// restore, the page-transition interstitial, the ranking after a launch, the music
// rule, observers that die with their scene, and the edit-box delegate.

#include "game/common/Common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/AnimationCache.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/EditBox.h"
#include "game/app/GameManager.h"
#include "game/app/LoadingScene.h"
#include "game/app/SaveData.h"
#include "game/common/NodeSlots.h"
#include "game/common/NotificationNames.h"
#include "game/platform/Cobalto.h"
#include "game/platform/NativeCallbacks.h"
#include "game/scenes/class/ClassScene.h"
#include "game/scenes/home/MainScene.h"
#include "game/scenes/record/RecordScene.h"
#include "game/scenes/shop/ShopScene.h"
#include "game/story/Prologue.h"
#include "tests/game/support/GameHarness.h"

namespace {

using game::test::GameHarness;

using SceneFactory = eng::RefPtr<eng::Scene> (*)();

// A booted game past its tutorial, whose launch has been noted by a scene already,
// so the next scene built is an ordinary scene change.
// A game in play: the tutorial over, the next raid armed.
struct PlayingGame {
    PlayingGame() {
        h.boot();
        h.store().setBoolForKey(SaveData::kTutorialEnd, true);
        h.store().setBoolForKey(SaveData::kDidFinishLaunching, false);
        h.store().setIntegerForKey(SaveData::kRaidSchedule, static_cast<int32_t>(h.wallClock().now()));
        h.store().setIntegerForKey(SaveData::kRaidScheduleTime, 900);
    }
    int countCalls(const std::string& method) {
        const auto calls = h.javaMethodsCalled();
        return static_cast<int>(std::count(calls.begin(), calls.end(), method));
    }
    GameHarness h;
};

// Stores ad-mediation settings with one interstitial slot: a network and a frequency.
void storeInterstitialSlot(int slot, int frequency) {
    eng::ValueMap slots;
    slots[std::to_string(slot)] = eng::ValueMap{{"ad_network_id", 1}, {"frequency", frequency}};
    Cobalto::adSetting["3"] = slots;
}

TEST(CommonConstruction, TabScenesGetHeaderSheetsAndRaidAnimationsOthersDoNot) {
    struct Case {
        int sceneId;
        SceneFactory create;
        bool tabScene;
    };
    const Case cases[] = {
        {kSceneHome, &MainScene::createScene, true},   {kSceneClass, &ClassScene::createScene, true},
        {kSceneShop, &ShopScene::createScene, true},   {kSceneRecord, &RecordScene::createScene, true},
        {kSceneLaunch, &LoadingScene::createScene, false}, {kSceneStory, &Prologue::createScene, false},
    };
    for (const Case& c : cases) {
        GameHarness h;
        h.boot();
        h.log().clear();
        h.enterScene(c.sceneId, c.create);
        EXPECT_EQ(eng::AnimationCache::getInstance()->getAnimation("enemy_attack") != nullptr, c.tabScene)
            << "sceneId " << c.sceneId;
        // The last of the eight sheets (the loading scene loads every sheet itself).
        if (c.sceneId != kSceneLaunch) {
            EXPECT_EQ(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("06_lv01_on.png") != nullptr,
                      c.tabScene)
                << "sceneId " << c.sceneId;
        }
        Common* layer = h.runningLayer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getChildByTag(2001) != nullptr, c.tabScene) << "header, sceneId " << c.sceneId;
        EXPECT_EQ(layer->classDialogSheet02 != nullptr, c.tabScene);
        EXPECT_EQ(layer->animationCache, eng::AnimationCache::getInstance());
        EXPECT_EQ(layer->keyValueStore, &h.store());
        EXPECT_EQ(layer->adFrequency, eng::ValueMap(layer->settings.at("adFrequency").asValueMap()));
    }
}

TEST(CommonConstruction, BoostCountdownRunsEverySecondOnlyWhileABoostIsStored) {
    for (const int boost : {0, 1}) {
        PlayingGame game;
        GameHarness& h = game.h;
        h.store().setIntegerForKey(SaveData::kIsBoost, boost);
        h.enterScene(kSceneShop, &ShopScene::createScene);
        h.log().clear();
        h.advance(0.95);
        EXPECT_FALSE(h.logged("Boost残り:"));
        h.advance(0.05);
        EXPECT_EQ(h.logged("Boost残り:"), boost != 0) << "is_boost " << boost;
    }
}

TEST(CommonConstruction, RaidRestoreRearmsTheRemainingDelayOnTheOtherTabs) {
    struct Case {
        int sceneId;
        SceneFactory create;
        bool restores;
    };
    const Case cases[] = {
        {kSceneClass, &ClassScene::createScene, true},
        {kSceneShop, &ShopScene::createScene, true},
        {kSceneRecord, &RecordScene::createScene, true},
        // The home screen arms the same remainder itself, and only once: the base leaves it alone.
        {kSceneHome, &MainScene::createScene, true},
    };
    for (const Case& c : cases) {
        PlayingGame game;
        GameHarness& h = game.h;
        h.wallClock().set(1100);
        h.store().setIntegerForKey(SaveData::kRaidSchedule, 1000);
        h.store().setIntegerForKey(SaveData::kRaidScheduleTime, 300);
        h.log().clear();
        h.enterScene(c.sceneId, c.create);

        EXPECT_EQ(h.store().getIntegerForKey(SaveData::kRaidSchedule, 0), c.restores ? 1100 : 1000);
        EXPECT_EQ(h.store().getIntegerForKey(SaveData::kRaidScheduleTime, 0), c.restores ? 200 : 300);
        const std::vector<std::string> lines = h.log().messages();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "敵襲撃まで:200秒"), c.restores ? 1 : 0)
            << "sceneId " << c.sceneId;
        // The raid starts when the timer fires.
        h.advance(199.9);
        EXPECT_FALSE(h.store().getBoolForKey(SaveData::kRaidNow, false));
        h.advance(0.2);
        EXPECT_EQ(h.store().getBoolForKey(SaveData::kRaidNow, false), c.restores) << "sceneId " << c.sceneId;
    }
}

TEST(CommonConstruction, ATimerThePauseClearedGetsAFreshDelayOnTheOtherTabs) {
    const std::pair<int, SceneFactory> tabs[] = {{kSceneClass, &ClassScene::createScene},
                                                 {kSceneShop, &ShopScene::createScene},
                                                 {kSceneRecord, &RecordScene::createScene}};
    for (const auto& [sceneId, create] : tabs) {
        PlayingGame game;
        GameHarness& h = game.h;
        h.background();
        h.foreground(60);
        ASSERT_EQ(h.store().getIntegerForKey(SaveData::kRaidSchedule, -1), 0);
        // ENEMY_SECOND and ENEMY_SECOND_SUM are 600 each: 600 + 123 s.
        h.random().push(123);
        h.enterScene(sceneId, create);
        const int32_t now = static_cast<int32_t>(h.wallClock().now());
        EXPECT_EQ(h.store().getIntegerForKey(SaveData::kRaidSchedule, 0), now);
        EXPECT_EQ(h.store().getIntegerForKey(SaveData::kRaidScheduleTime, 0), 723);
        EXPECT_TRUE(h.logged("敵襲撃まで:723秒"));
        h.advance(1);
        EXPECT_FALSE(h.store().getBoolForKey(SaveData::kRaidNow, true)) << "no raid at once";
        EXPECT_EQ(h.store().getIntegerForKey(SaveData::kRaidCount, 0), 0);
    }
}

TEST(CommonConstruction, RaidRestoreContinuesARunningRaidOrStaysOff) {
    struct Case {
        const char* name;
        bool tutorialEnd;
        bool enemyDelete;
        bool raidNow;
        const char* expectedLog;  // null: no restore at all
    };
    const Case cases[] = {
        {"running raid", true, false, true, "敵襲撃中"},
        {"overdue raid", true, false, false, "敵襲撃まで:-50秒"},
        {"raids removed", true, true, true, nullptr},
        {"tutorial", false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        PlayingGame game;
        GameHarness& h = game.h;
        h.store().setBoolForKey(SaveData::kTutorialEnd, c.tutorialEnd);
        h.store().setBoolForKey(SaveData::kEnemyDelete, c.enemyDelete);
        h.store().setBoolForKey(SaveData::kRaidNow, c.raidNow);
        h.store().setIntegerForKey(SaveData::kRaidSchedule, static_cast<int32_t>(h.wallClock().now() - 350));
        h.store().setIntegerForKey(SaveData::kRaidScheduleTime, 300);
        h.log().clear();
        h.enterScene(kSceneRecord, &RecordScene::createScene);
        EXPECT_EQ(c.expectedLog != nullptr && h.logged(c.expectedLog), c.expectedLog != nullptr) << c.name;
        // The running raid's enemy waits for its next attack after 0.5 s; an overdue
        // raid starts at the next frame.
        h.advance(0.51);
        EXPECT_EQ(h.runningLayer()->getActionByTag(slots::kRaidWaitActionTag) != nullptr,
                  c.expectedLog != nullptr && c.raidNow)
            << c.name;
        EXPECT_EQ(h.store().getIntegerForKey(SaveData::kRaidCount, 0), c.expectedLog != nullptr && !c.raidNow ? 1 : 0)
            << c.name;
    }
}

TEST(CommonConstruction, PageTransitionInterstitialRollsAgainstTheChanceOfTheScene) {
    enum class Mediation { Absent, Zero, Fifty };
    struct Case {
        const char* name;
        Mediation mediation;
        int reincarnation;
        int ownedClasses;
        bool raidOnHome;
        uint32_t roll;
        bool shows;
    };
    // PAGE_TRANSITION is 10 and RAID_NOW 20 in the settings.
    const Case cases[] = {
        {"4 classes: 10 + 4, last in", Mediation::Zero, 0, 4, false, 13, true},
        {"4 classes: 10 + 4, first out", Mediation::Zero, 0, 4, false, 14, false},
        {"reincarnated: 10 + 11, last in", Mediation::Zero, 1, 4, false, 20, true},
        {"reincarnated: 10 + 11, first out", Mediation::Zero, 1, 4, false, 21, false},
        {"a roll wraps at 100", Mediation::Zero, 0, 4, false, 113, true},
        {"no ad settings yet", Mediation::Absent, 0, 4, false, 0, false},
        {"mediation frequency replaces the chance", Mediation::Fifty, 0, 0, false, 49, true},
        {"mediation frequency, first out", Mediation::Fifty, 0, 0, false, 50, false},
        {"home during a raid: RAID_NOW, last in", Mediation::Zero, 0, 4, true, 19, true},
        {"home during a raid: RAID_NOW, first out", Mediation::Zero, 0, 4, true, 20, false},
    };
    for (const Case& c : cases) {
        PlayingGame game;
        GameHarness& h = game.h;
        const int slot = c.raidOnHome ? kInterstitialTabChangeDuringRaid : kInterstitialTabChange;
        if (c.mediation != Mediation::Absent) storeInterstitialSlot(slot, c.mediation == Mediation::Fifty ? 50 : 0);
        h.store().setIntegerForKey(SaveData::kReincarnation, c.reincarnation);
        for (int n = 1; n <= c.ownedClasses; ++n) h.store().setIntegerForKey(SaveData::classCountKey(n * 2), 3);
        h.store().setBoolForKey(SaveData::kRaidNow, c.raidOnHome);
        h.log().clear();
        h.random().push(c.roll);
        h.random().push(0);  // the delay: 0.3 s
        if (c.raidOnHome) {
            h.enterScene(kSceneHome, &MainScene::createScene);
        } else {
            h.enterScene(kSceneClass, &ClassScene::createScene);
        }
        const std::string line = (c.raidOnHome ? "襲撃時インタースティシャル:" : "遷移時インタースティシャル:") +
                                 std::to_string(c.roll % 100 + 1);
        EXPECT_EQ(h.logged(line), c.shows) << c.name;
        h.advance(0.25);
        EXPECT_EQ(game.countCalls("showIntersAd"), 0) << c.name;
        h.advance(0.05);
        EXPECT_EQ(game.countCalls("showIntersAd"), c.shows ? 1 : 0) << c.name;
    }
}

TEST(CommonConstruction, NoInterstitialRollCountsBeforeTheTutorialAfterAdRemovalOrRightAfterLaunch) {
    struct Case {
        const char* name;
        const char* key;
        bool value;
    };
    const Case cases[] = {
        {"tutorial", SaveData::kTutorialEnd, false},
        {"ad removal", SaveData::kAdDelete, true},
        {"first scene after the launch", SaveData::kDidFinishLaunching, true},
    };
    for (const Case& c : cases) {
        PlayingGame game;
        storeInterstitialSlot(kInterstitialTabChange, 100);
        game.h.store().setBoolForKey(c.key, c.value);
        game.h.random().push(0);
        game.h.enterScene(kSceneShop, &ShopScene::createScene);
        game.h.advance(1.0);
        EXPECT_EQ(game.countCalls("showIntersAd"), 0) << c.name;
        // The roll is drawn all the same.
        EXPECT_EQ(game.h.random().pending(), 0u) << c.name;
    }
}

TEST(CommonConstruction, InterstitialDelayIsAnActionOfTheScene) {
    PlayingGame game;
    GameHarness& h = game.h;
    storeInterstitialSlot(kInterstitialTabChange, 100);
    h.random().push(0);
    h.random().push(3);  // the longest delay: 0.6 s
    h.enterScene(kSceneClass, &ClassScene::createScene);
    h.advance(0.55);
    EXPECT_EQ(game.countCalls("showIntersAd"), 0);
    // Leaving first drops the waiting call.
    storeInterstitialSlot(kInterstitialTabChange, 0);
    h.random().push(99);
    h.enterScene(kSceneShop, &ShopScene::createScene);
    h.advance(1.0);
    EXPECT_EQ(game.countCalls("showIntersAd"), 0);
}

TEST(CommonConstruction, FirstSceneAfterTheLaunchSendsTheReincarnationRankingAndClearsTheMark) {
    for (const int reincarnation : {0, 2}) {
        GameHarness h;
        h.store().setBoolForKey(SaveData::kTutorialEnd, true);
        h.store().setIntegerForKey(SaveData::kReincarnation, reincarnation);
        h.boot();
        ASSERT_TRUE(h.store().getBoolForKey(SaveData::kDidFinishLaunching, false));
        h.enterScene(kSceneLaunch, &LoadingScene::createScene);
        EXPECT_FALSE(h.store().getBoolForKey(SaveData::kDidFinishLaunching, true));
        std::vector<eng::JavaArgs> rankings;
        for (const eng::JavaCall& call : h.java().calls()) {
            if (call.method.methodName == "sendReincarnationRanking") rankings.push_back(call.args);
        }
        const std::vector<eng::JavaArgs> expected =
            reincarnation == 0 ? std::vector<eng::JavaArgs>{}
                               : std::vector<eng::JavaArgs>{{std::string("reincarnation"), int64_t{2}}};
        EXPECT_EQ(rankings, expected) << "reincarnation " << reincarnation;
    }
}

TEST(CommonConstruction, MusicRuleStartsMainOrRaidMusicUnlessItAlreadyPlays) {
    struct Case {
        int playing;
        bool raid;
        int sceneId;
        SceneFactory create;
        int started;  // 0: no music call
    };
    const Case cases[] = {
        {1, false, kSceneClass, &ClassScene::createScene, 0},
        {1, true, kSceneClass, &ClassScene::createScene, 4},
        {0, false, kSceneShop, &ShopScene::createScene, 1},
        {4, false, kSceneRecord, &RecordScene::createScene, 1},
        {4, true, kSceneRecord, &RecordScene::createScene, 0},
        {3, false, kSceneLaunch, &LoadingScene::createScene, 1},
    };
    for (const Case& c : cases) {
        GameHarness h;
        h.boot();
        h.store().setIntegerForKey(SaveData::kPlayBgmId, c.playing);
        h.store().setBoolForKey(SaveData::kRaidNow, c.raid);
        h.audio().clearCalls();
        h.enterScene(c.sceneId, c.create);
        std::vector<std::string> music;
        for (const eng::AudioCall& call : h.audio().calls()) {
            if (call.kind == eng::AudioCall::Kind::PlayBackgroundMusic) music.push_back(call.path);
        }
        const std::string label = "playing " + std::to_string(c.playing) + (c.raid ? " raid" : "");
        if (c.started == 0) {
            EXPECT_TRUE(music.empty()) << label;
            EXPECT_EQ(h.store().getIntegerForKey(SaveData::kPlayBgmId, -1), c.playing) << label;
        } else {
            ASSERT_EQ(music.size(), 1u) << label;
            EXPECT_NE(music[0].find(c.started == 1 ? "bgm_main" : "bgm_raid"), std::string::npos) << label;
            EXPECT_EQ(h.store().getIntegerForKey(SaveData::kPlayBgmId, -1), c.started) << label;
        }
        // Every construction silences the effects last.
        ASSERT_FALSE(h.audio().calls().empty());
        EXPECT_EQ(h.audio().calls().back().kind, eng::AudioCall::Kind::StopAllEffects) << label;
    }
}

TEST(CommonConstruction, ObserversDieWithTheirScene) {
    PlayingGame game;
    GameHarness& h = game.h;
    h.enterScene(kSceneClass, &ClassScene::createScene);
    h.enterScene(kSceneShop, &ShopScene::createScene);
    // Only the running scene still observes: the video's reward is granted once.
    h.store().setStringForKey(SaveData::kFecundity, "1");
    h.store().setStringForKey(SaveData::kCurrentCount, "1000");
    eng::NotificationCenter::getInstance()->postNotification(notice::kMovieShow);
    EXPECT_EQ(SaveData::getCountIntegerPart(h.store(), SaveData::kCurrentCount), 1200);
}

TEST(CommonConstruction, LayoutsHangFromTheTopLeftCornerOfTheWindow) {
    game::test::GameHarnessOptions options;
    options.frameSize = eng::Size(720, 1280);  // fixed width: the window is 640 x 1137.8
    GameHarness h(options);
    h.boot();
    auto node = eng::Node::create();
    Common::positionFillDefference(node);
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(node->getPosition(), eng::Vec2(0, eng::Director::getInstance()->getWinSize().height));
}

TEST(CommonConstruction, EditBoxDelegateLogsWhatTheBoxReports) {
    PlayingGame game;
    GameHarness& h = game.h;
    Common* layer = h.runningLayer();
    auto box = eng::ui::EditBox::create();
    box->setText("ほのお");
    layer->editBoxEditingDidBegin(box);
    layer->editBoxTextChanged(box, "ほのおの");
    layer->editBoxEditingDidEnd(box);
    layer->editBoxReturn(box);
    EXPECT_TRUE(h.logged("editBoxTextChanged:ほのおの"));  // the new text, not the box's
    EXPECT_TRUE(h.logged("editBoxEditingDidBegin:ほのお"));
    EXPECT_TRUE(h.logged("editBoxEditingDidEnd:ほのお"));
    EXPECT_TRUE(h.logged("editBoxReturn:ほのお"));
}

}  // namespace

namespace {

TEST(ShareReport, ArrivesOnAnyThreadAndIsPostedOnTheGameThread) {
    game::test::GameHarness h;
    h.boot();
    int posts = 0;
    std::thread::id postedOn;
    const int observer = 0;
    eng::NotificationCenter::getInstance()->addObserver(&observer, notice::kStartShareBoost, [&](eng::Ref*) {
        ++posts;
        postedOn = std::this_thread::get_id();
    });
    std::thread javaSide([] { Java_org_gameshell_cpp_AppActivity_postShareNotification(nullptr, nullptr); });
    javaSide.join();
    EXPECT_EQ(posts, 0);
    h.step();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(postedOn, std::this_thread::get_id());
    EXPECT_TRUE(h.logged("share callback"));
    eng::NotificationCenter::getInstance()->removeAllObservers(&observer);
}

}  // namespace
