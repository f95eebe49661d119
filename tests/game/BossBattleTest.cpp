// The boss battle on the home screen: the boss shown with a full gauge in the boss
// battle only, its introduction played once, the taps that common/BOSS_LIFE asks for
// (kept within 1..100), the defeat that hides it and leads through its scenario to
// the ending, and the taps that a running scenario keeps from it.

#include <gtest/gtest.h>

#include <string>

#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/gfx/ProgressTimer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/scenes/home/HomeSlots.h"
#include "tests/game/HomeScreenFixture.h"

namespace {

using home::test::HomeGame;

constexpr int kHitEffect = 20;
constexpr int kScenarioLayerTag = 1005;

// A home screen in the boss battle, the boss taking `bossLife` taps.
struct BossGame : HomeGame {
    explicit BossGame(int bossLife = 50, bool talked = true) {
        h.writeServerSettings([bossLife](eng::ValueMap& tree) {
            home::test::setSetting(tree, "common/BOSS_LIFE", eng::Value(bossLife));
        });
        h.store().setBoolForKey(SaveData::kBossBattle, true);
        h.store().setBoolForKey(SaveData::kTalkBoss, talked);
        // The stand images the loading scene would have loaded.
        for (const char* sheet : {"uilayout/common/scenario01.plist", "uilayout/common/scenario02.plist",
                                  "uilayout/common/scenario03.plist"}) {
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
    }

    eng::Sprite* boss() { return dynamic_cast<eng::Sprite*>(courtyard()->getChildByTag(home::kBossTag)); }
    eng::ui::Button* tapButton() {
        for (const auto& child : boss()->getChildren()) {
            if (auto* button = dynamic_cast<eng::ui::Button*>(child.get())) return button;
        }
        return nullptr;
    }
    float life() { return home().bossLifeGauge->getPercentage(); }
    // A tap on the middle of the boss, where a player would tap it.
    void tapBoss() {
        eng::ui::Button* button = tapButton();
        const eng::Size size = button->getContentSize();
        h.tapAt(button->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    }

    int scenarioLayers() {
        int layers = 0;
        for (const auto& child : home().getChildren()) layers += child->getTag() == kScenarioLayerTag;
        return layers;
    }
    bool scenarioListening() {
        return home().scenarioTouchListener && home().scenarioTouchListener->isRegistered();
    }
    // Taps through the running scenario until it closes, then lets its fade-out end.
    bool playScenarioToEnd(int maxTaps = 100) {
        for (int taps = 0; scenarioListening(); ++taps) {
            if (taps == maxTaps) return false;
            h.tapAt({320, 568});
        }
        h.advance(0.35);
        return true;
    }
};

TEST(BossBattle, TheBossStandsInTheCourtyardWithAFullGaugeOnlyInTheBossBattle) {
    for (const bool bossBattle : {false, true}) {
        BossGame game;
        game.h.store().setBoolForKey(SaveData::kBossBattle, bossBattle);
        game.enterHome();
        if (!bossBattle) {
            EXPECT_EQ(game.boss(), nullptr);
            continue;
        }
        eng::Sprite* boss = game.boss();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->getSpriteFrame(), eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("boss.png"));
        // The courtyard is 640 x 700: its middle, 100 lower.
        EXPECT_EQ(boss->getPosition(), eng::Vec2(320, 250));
        EXPECT_EQ(boss->getAnchorPoint(), eng::Vec2(0.5f, 0));
        EXPECT_EQ(boss->getLocalZOrder(), 300);
        EXPECT_FLOAT_EQ(boss->getScale(), static_cast<float>((280 - 250) * 0.0007142857 + 1));
        EXPECT_TRUE(boss->isVisible());
        ASSERT_NE(game.home().bossLifeGauge, nullptr);
        EXPECT_EQ(game.life(), 100);
        // The gauge's frame sits 10 above the boss's head.
        eng::Node* frame = game.home().bossLifeGauge->getParent();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getParent(), boss);
        const eng::Size size = boss->getContentSize();
        EXPECT_EQ(frame->getPosition(), eng::Vec2(size.width / 2, size.height + 10));
        ASSERT_NE(game.tapButton(), nullptr);
        EXPECT_EQ(game.tapButton()->getOpacity(), 0);
        EXPECT_EQ(game.tapButton()->getContentSize(), boss->getContentSize());
    }
}

TEST(BossBattle, TheIntroductionPlaysOnceAndEveryVisitBringsBackAFullGauge) {
    BossGame game(10, /*talked=*/false);
    game.enterHome();
    ASSERT_EQ(game.scenarioLayers(), 1);
    EXPECT_EQ(game.home().scenarioGroup, 100);
    EXPECT_EQ(game.home().scenarioNumber, 0);
    ASSERT_TRUE(game.playScenarioToEnd());
    EXPECT_TRUE(game.h.store().getBoolForKey(SaveData::kTalkBoss, false));
    EXPECT_EQ(game.h.runningSceneClass(), "MainScene");
    EXPECT_EQ(game.scenarioLayers(), 0);

    // After the talk the boss can be fought; its damage goes with the screen.
    game.tapBoss();
    game.tapBoss();
    EXPECT_EQ(game.life(), 80);
    game.enterHome();
    EXPECT_EQ(game.scenarioLayers(), 0);
    EXPECT_EQ(game.life(), 100);
    EXPECT_TRUE(game.boss()->isVisible());
}

TEST(BossBattle, BossLifeTapsEmptyTheGaugeAndStartTheDefeat) {
    struct Case {
        int bossLife;
        int taps;
    };
    const Case cases[] = {
        {50, 50}, {10, 10},
        {3, 4},  // 33 a tap: 1 is left after three
        {1, 1},   {100, 100},
        // Kept within 1..100: one tap beats it, and a tap always takes at least 1.
        {0, 1},   {-7, 1},   {150, 100},
    };
    for (const Case& c : cases) {
        BossGame game(c.bossLife);
        game.enterHome();
        for (int tap = 1; tap < c.taps; ++tap) game.tapBoss();
        EXPECT_GT(game.life(), 0) << c.bossLife;
        EXPECT_TRUE(game.boss()->isVisible()) << c.bossLife;
        EXPECT_EQ(game.scenarioLayers(), 0) << c.bossLife;
        // Each tap hit the boss, not the door behind it.
        EXPECT_EQ(game.effectsPlayed(kHitEffect), c.taps - 1) << c.bossLife;
        EXPECT_EQ(game.h.store().getStringForKey(SaveData::kTapCount, "0"), "0") << c.bossLife;

        game.tapBoss();
        EXPECT_LE(game.life(), 0) << c.bossLife;
        EXPECT_FALSE(game.boss()->isVisible()) << c.bossLife;
        EXPECT_FALSE(game.tapButton()->isEnabled()) << c.bossLife;
        EXPECT_EQ(game.scenarioLayers(), 1) << c.bossLife;
        EXPECT_EQ(game.home().scenarioGroup, 100) << c.bossLife;
        EXPECT_EQ(game.home().scenarioNumber, 1) << c.bossLife;
    }
}

TEST(BossBattle, TheHiddenBossStaysInTheSceneUntilTheDefeatLeadsToTheEnding) {
    BossGame game(1);
    game.enterHome();
    eng::RefPtr<eng::Sprite> boss(game.boss());
    game.tapBoss();
    ASSERT_EQ(game.scenarioLayers(), 1);
    game.h.advance(1.0);
    EXPECT_EQ(game.boss(), boss.get());
    EXPECT_TRUE(boss->isRunning());
    EXPECT_FALSE(boss->isVisible());

    ASSERT_TRUE(game.playScenarioToEnd());
    EXPECT_EQ(GameManager::getInstance()->endingOrigin, 1);
    EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneStory);
    // Through a fade of 1.5 s.
    EXPECT_TRUE(boss->isRunning());
    game.h.advance(1.6);
    EXPECT_EQ(game.h.runningSceneClass(), "Ending");
    EXPECT_FALSE(boss->isRunning());
}

TEST(BossBattle, TapsWhileAScenarioPlaysDoNotReachTheBoss) {
    // During the introduction (the boss in view behind it) and during the defeat.
    for (const bool defeated : {false, true}) {
        BossGame game(1, /*talked=*/defeated);
        game.enterHome();
        if (defeated) game.tapBoss();
        ASSERT_EQ(game.scenarioLayers(), 1) << defeated;
        const float life = game.life();

        for (int tap = 0; tap < 3; ++tap) game.tapBoss();
        EXPECT_EQ(game.life(), life) << defeated;
        EXPECT_EQ(game.scenarioLayers(), 1) << defeated;
        EXPECT_EQ(game.home().scenarioNumber, defeated ? 1 : 0) << defeated;
    }
}

}  // namespace
