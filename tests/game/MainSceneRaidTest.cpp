// The raid on the home screen: the enemy shown with a full gauge, its walks and
// attacks with the rising loss label, the end of its attacks, the taps that beat it
// off, one enemy and one chain of attacks when it is shown again, and the chance of
// the video offer after a beat-off.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/ProgressTimer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Raid.h"
#include "game/common/RaidRules.h"
#include "game/platform/Cobalto.h"
#include "game/scenes/home/HomeSlots.h"
#include "game/scenes/home/MainScene.h"
#include "tests/game/support/GameHarness.h"

namespace {

using game::test::GameHarness;

struct RaidSettings {
    int attacks = 5;
    double share = 0.25;
    int span = 100;
    int fixed = 40;
    int movieShow = 30;
};

// A game past its tutorial on the home screen, with no raid armed by the screen
// itself, so that each test starts the raid when it wants.
struct HomeRaid {
    explicit HomeRaid(const RaidSettings& raid = {}) {
        h.boot();
        h.writeServerSettings([raid](eng::ValueMap& tree) {
            eng::ValueMap common = tree["common"].asValueMap();
            common["RAID_ATTACK"] = raid.attacks;
            common["RAID_ATTACK_MAG"] = raid.share;
            common["ENEMY_SECOND"] = raid.span;
            common["ENEMY_SECOND_SUM"] = raid.fixed;
            common["unit"] = "匹";
            tree["common"] = common;
            eng::ValueMap chances = tree["adFrequency"].asValueMap();
            chances["MOVIE_SHOW"] = raid.movieShow;
            tree["adFrequency"] = chances;
        });
        store().setBoolForKey(SaveData::kTutorialEnd, true);
        store().setBoolForKey(SaveData::kDidFinishLaunching, false);
        store().setBoolForKey(SaveData::kEnemyDelete, true);
    }
    // Builds the home screen; with `raidRunning` the stored raid is under way and
    // the screen shows it as it is built.
    void enter(bool raidRunning = false) {
        store().setBoolForKey(SaveData::kRaidNow, raidRunning);
        if (raidRunning) store().setBoolForKey(SaveData::kEnemyDelete, false);
        h.enterScene(kSceneHome, &MainScene::createScene);
        home = dynamic_cast<MainScene*>(h.runningLayer());
        ASSERT_NE(home, nullptr);
        store().setBoolForKey(SaveData::kEnemyDelete, false);
    }
    // Starts a raid (or shows the running one) with the enemy at a known spot.
    void showEnemy(uint32_t x = 100, uint32_t y = 100) {
        h.random().push(x);
        h.random().push(y);
        home->addEnemyAnimation(0);
    }
    eng::KeyValueStore& store() { return h.store(); }
    eng::Node* courtyard() { return home->imgSquare.get(); }
    eng::Sprite* enemy() { return dynamic_cast<eng::Sprite*>(courtyard()->getChildByTag(home::kEnemyTag)); }
    int enemies() {
        int count = 0;
        for (const auto& child : courtyard()->getChildren()) count += child->getTag() == home::kEnemyTag;
        return count;
    }
    eng::ui::Button* tapButton() {
        for (const auto& child : enemy()->getChildren()) {
            if (auto* button = dynamic_cast<eng::ui::Button*>(child.get())) return button;
        }
        return nullptr;
    }
    void tapEnemy() {
        eng::ui::Button* button = tapButton();
        const eng::Size size = button->getContentSize();
        h.tapAt(button->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    }
    int attacksLeft() { return store().getIntegerForKey(SaveData::kRaidAttack, -1); }
    bool raidNow() { return store().getBoolForKey(SaveData::kRaidNow, false); }
    // Runs until the running enemy has made `attacks` attacks in all.
    bool runAttacks(int attacks, int attacksPerRaid) {
        return h.runUntil([&] { return attacksLeft() == attacksPerRaid - attacks; }, 12.0 * attacks);
    }
    // Runs until the attack under way has taken its loss.
    bool runUntilLoss() {
        const std::string before = store().getStringForKey(SaveData::kRaidLostTotalCount, "0");
        return h.runUntil([&] { return store().getStringForKey(SaveData::kRaidLostTotalCount, "0") != before; },
                          2.0);
    }
    // The raid keys and their texts.
    std::map<std::string, std::string> raidKeys() {
        std::map<std::string, std::string> keys;
        for (const std::string& key : store().keys()) {
            if (key.rfind("raid_", 0) == 0 || key.rfind("beat_off", 0) == 0) {
                keys[key] = eng::entryToString(*store().find(key));
            }
        }
        return keys;
    }
    void ownClasses(int count) {
        for (int n = 1; n <= count; ++n) store().setIntegerForKey(SaveData::classCountKey(n), 1);
    }

    GameHarness h;
    MainScene* home = nullptr;
};

TEST(HomeRaid, NewRaidIsStoredAndItsEnemyFadesInWithAFullGauge) {
    HomeRaid game;
    game.enter();
    game.store().setIntegerForKey(SaveData::kRaidCount, 3);
    game.showEnemy(1234, 333);

    EXPECT_TRUE(game.raidNow());
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kRaidCount, 0), 4);
    EXPECT_EQ(game.attacksLeft(), 5);
    EXPECT_EQ(game.store().getStringForKey("raid_datetime_04"), "01/15 21:00");
    // The badge is shown on this screen only.
    EXPECT_FALSE(game.store().getBoolForKey(SaveData::kTabBatchHome, true));
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kPlayBgmId, 0), raid::kRaidMusic);

    eng::Sprite* enemy = game.enemy();
    ASSERT_NE(enemy, nullptr);
    // x = 1234 mod 400 + 50, y = 333 mod 250.
    EXPECT_EQ(enemy->getPosition(), eng::Vec2(84, 83));
    EXPECT_EQ(enemy->getLocalZOrder(), 467);
    EXPECT_FLOAT_EQ(enemy->getScale(), (280 - 83) * 0.0007142857f + 1);
    EXPECT_EQ(enemy->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(enemy->getSpriteFrame(), eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("enemy00.png"));
    ASSERT_NE(game.home->enemyLifeGauge, nullptr);
    EXPECT_EQ(game.home->enemyLifeGauge->getPercentage(), 100);
    EXPECT_EQ(game.tapButton()->getOpacity(), 0);

    game.h.step();
    EXPECT_LT(enemy->getOpacity(), 30);
    game.h.advance(1.0);
    EXPECT_EQ(enemy->getOpacity(), 255);
}

TEST(HomeRaid, EnteringDuringARaidShowsItsEnemyAtOnceWithAFullGaugeAndChangesNoKey) {
    HomeRaid game;
    game.store().setIntegerForKey(SaveData::kRaidCount, 3);
    game.store().setIntegerForKey(SaveData::kRaidAttack, 2);
    game.store().setIntegerForKey(SaveData::kRaidSchedule, 1000);
    game.store().setStringForKey("raid_lost_count_03", "12.000000");
    game.store().setBoolForKey(SaveData::kRaidNow, true);
    const auto before = game.raidKeys();
    game.enter(true);

    EXPECT_EQ(game.raidKeys(), before);
    ASSERT_NE(game.enemy(), nullptr);
    EXPECT_EQ(game.enemy()->getOpacity(), 255);
    EXPECT_EQ(game.home->enemyLifeGauge->getPercentage(), 100);
    // It walks and attacks on.
    ASSERT_TRUE(game.runAttacks(1, 2));
}

TEST(HomeRaid, ShowingTheEnemyAgainLeavesOneEnemyAndOneChainOfAttacks) {
    // A direct call, and the depth sort's resume after a return to the foreground
    // during the raid (within its 0.1 s period).
    for (const bool byResume : {false, true}) {
        HomeRaid game;
        game.enter();
        game.showEnemy();
        // The first enemy's walk, from 3.0 s on: the shortest, 4.0 s.
        for (const uint32_t draw : {0u, 0u, 0u}) game.h.random().push(draw);
        game.h.advance(3.5);
        // The new enemy's spot, then its walk 3.0 s later: the longest, 8.9 s.
        for (const uint32_t draw : {100u, 100u, 0u, 0u, 49u}) game.h.random().push(draw);
        if (byResume) {
            game.store().setBoolForKey(SaveData::kWillEnterForeground, true);
        } else {
            game.home->addEnemyAnimation(0);
        }
        game.h.advance(0.1);
        EXPECT_EQ(game.enemies(), 1) << byResume;
        EXPECT_EQ(game.home->enemyLifeGauge->getPercentage(), 100) << byResume;

        // The first enemy's walk went with it: the only attack starts at the end
        // of the new walk.
        game.h.advance(11.7);
        EXPECT_EQ(game.attacksLeft(), 5) << byResume;
        game.h.advance(0.3);
        EXPECT_EQ(game.attacksLeft(), 4) << byResume;
    }
}

TEST(HomeRaid, EachAttackTakesItsShareAndShowsTheLossRisingInRed) {
    HomeRaid game;
    game.store().setStringForKey(SaveData::kCurrentCount, "1000");
    game.enter();
    game.showEnemy();
    ASSERT_TRUE(game.runAttacks(1, 5));
    // The attack is counted when it starts; its loss comes at the end of the
    // animation.
    EXPECT_EQ(game.store().getStringForKey(SaveData::kRaidLostTotalCount, "unset"), "unset");
    const eng::Vec2 start = game.enemy()->getPosition();
    ASSERT_TRUE(game.runUntilLoss());

    EXPECT_DOUBLE_EQ(SaveData::getCountValue(game.store(), SaveData::kCurrentCount), 750);
    EXPECT_EQ(game.store().getStringForKey(SaveData::kRaidLostTotalCount), "250.000000");
    EXPECT_EQ(game.store().getStringForKey("raid_lost_count_01"), "250.000000");

    auto* label = dynamic_cast<eng::Label*>(game.courtyard()->getChildByTag(home::kLossLabel.tag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "-250匹");
    EXPECT_EQ(label->getLocalZOrder(), home::kLossLabel.z);
    EXPECT_EQ(label->getColor(), eng::Color3B(255, 0, 0));
    const eng::Size enemySize = game.enemy()->getContentSize();
    EXPECT_EQ(label->getPosition(), eng::Vec2(start.x + enemySize.width * 0.5f, start.y + enemySize.height));
    game.h.advance(1.5);
    EXPECT_NEAR(label->getPositionY(), start.y + enemySize.height + 75, 3);
    game.h.advance(1.6);
    EXPECT_EQ(game.courtyard()->getChildByTag(home::kLossLabel.tag), nullptr);
}

TEST(HomeRaid, LastAttackEndsTheRaidFadesTheEnemyOutAndArmsTheNextRaid) {
    HomeRaid game({.attacks = 1});
    game.enter();
    game.showEnemy();
    ASSERT_TRUE(game.runAttacks(1, 1));
    game.h.random().push(1234);  // the delay to the next raid: 1234 mod 100 + 40
    ASSERT_TRUE(game.runUntilLoss());
    const int64_t endedAt = game.h.wallClock().now();

    EXPECT_FALSE(game.raidNow());
    EXPECT_EQ(game.store().getIntegerForKey("beat_off_pattern_01", -1), kRaidOutcomeAttacksSpent);
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kRaidSchedule, 0), endedAt);
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kRaidScheduleTime, 0), 74);
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kBeatOffCount, 0), 0);
    EXPECT_TRUE(game.home->isScheduled(MainScene::kAddEnemyAnimationTimer));
    EXPECT_FALSE(game.home->isScheduled(MainScene::kMoveEnemyAnimationTimer));
    // Raid music until the enemy has faded out.
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kPlayBgmId, 0), raid::kRaidMusic);
    game.h.advance(1.6);
    EXPECT_EQ(game.enemy(), nullptr);
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kPlayBgmId, 0), raid::kMainMusic);

    game.h.advance(74);
    EXPECT_TRUE(game.raidNow());
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kRaidCount, 0), 2);
    EXPECT_NE(game.enemy(), nullptr);
}

TEST(HomeRaid, NoWalkIsMadeOnceTheRaidIsOver) {
    HomeRaid game;
    game.enter();
    game.showEnemy();
    game.store().setBoolForKey(SaveData::kRaidNow, false);
    const eng::Vec2 spot = game.enemy()->getPosition();
    game.h.advance(15);
    EXPECT_EQ(game.enemy()->getPosition(), spot);
    EXPECT_EQ(game.attacksLeft(), 5);
}

TEST(HomeRaid, AReturnThatDroppedTheRaidTakesItsEnemyOffTheCourtyard) {
    HomeRaid game;
    game.store().setIntegerForKey(SaveData::kRaidCount, 3);
    game.store().setIntegerForKey(SaveData::kRaidSchedule, 1000);
    game.enter(true);
    ASSERT_NE(game.enemy(), nullptr);
    // The pause drops the raid; an hour away brings no raid of the time away.
    game.h.background();
    game.h.foreground(3600);
    ASSERT_FALSE(game.raidNow());
    // The depth sort, every 0.1 s from 0.4 s after the screen came in, sees the return.
    game.h.advance(0.5);
    EXPECT_EQ(game.enemies(), 0);
    EXPECT_FALSE(game.home->isScheduled(MainScene::kMoveEnemyAnimationTimer));
    // Nothing is left to tap to a beaten raid that no longer exists.
    game.h.advance(10);
    EXPECT_EQ(game.store().getIntegerForKey("beat_off_pattern_03", -1), -1);
    EXPECT_TRUE(game.home->isScheduled(MainScene::kAddEnemyAnimationTimer)) << "the next raid is armed";
}

TEST(HomeRaid, TapsBeatTheEnemyOffByTheNumberOfClassesOwned) {
    struct Case {
        int ownedClasses;
        int taps;  // 100 / (owned + 2) per tap
    };
    const Case cases[] = {{0, 2}, {3, 5}, {11, 15}};
    for (const Case& c : cases) {
        HomeRaid game;
        game.ownClasses(c.ownedClasses);
        game.enter();
        game.store().setIntegerForKey(SaveData::kBeatOffCount, 4);
        game.showEnemy();
        game.store().setIntegerForKey(SaveData::kRaidAttack, 2);  // as after three attacks
        for (int tap = 1; tap < c.taps; ++tap) game.tapEnemy();
        EXPECT_TRUE(game.raidNow()) << c.ownedClasses;
        EXPECT_GT(game.home->enemyLifeGauge->getPercentage(), 0) << c.ownedClasses;
        game.tapEnemy();

        EXPECT_LE(game.home->enemyLifeGauge->getPercentage(), 0) << c.ownedClasses;
        EXPECT_FALSE(game.raidNow()) << c.ownedClasses;
        EXPECT_EQ(game.store().getIntegerForKey("beat_off_pattern_01", -1), kRaidOutcomeBeaten) << c.ownedClasses;
        EXPECT_EQ(game.store().getIntegerForKey(SaveData::kBeatOffCount, 0), 5) << c.ownedClasses;
        EXPECT_EQ(game.attacksLeft(), 5) << c.ownedClasses;
        // The next raid: (r mod 100) + 40 seconds.
        EXPECT_GE(game.store().getIntegerForKey(SaveData::kRaidScheduleTime, 0), 40) << c.ownedClasses;
        EXPECT_LT(game.store().getIntegerForKey(SaveData::kRaidScheduleTime, 0), 140) << c.ownedClasses;
        EXPECT_FALSE(game.store().getBoolForKey(SaveData::kTabBatchHome, true)) << c.ownedClasses;
        EXPECT_EQ(game.store().getIntegerForKey(SaveData::kPlayBgmId, 0), raid::kMainMusic) << c.ownedClasses;
        EXPECT_FALSE(game.tapButton()->isEnabled()) << c.ownedClasses;
        EXPECT_TRUE(game.home->isScheduled(MainScene::kAddEnemyAnimationTimer)) << c.ownedClasses;
    }
}

TEST(HomeRaid, BeatenEnemyDiesFadesOutAndMakesNoMoreAttacks) {
    HomeRaid game;
    game.enter();
    game.showEnemy();
    game.h.advance(3.5);  // walking
    game.tapEnemy();
    game.tapEnemy();
    eng::Sprite* enemy = game.enemy();
    ASSERT_NE(enemy, nullptr);
    EXPECT_NE(enemy->getActionByTag(home::kEnemyDeathActionTag), nullptr);
    game.h.advance(0.85);
    EXPECT_EQ(enemy->getActionByTag(home::kEnemyDeathActionTag), nullptr);
    game.h.advance(0.7);
    EXPECT_EQ(game.enemy(), nullptr);
    game.h.advance(20);
    EXPECT_EQ(game.attacksLeft(), 5);
}

TEST(HomeRaid, VideoOfferFollowsABeatOffByChanceWhenVideoCanShow) {
    enum class AdSettings { Missing, SlotAt100, SlotAt0 };
    struct Case {
        const char* name;
        AdSettings adSettings;
        bool videoReady;
        int statusFlag;
        uint32_t roll;
        bool offered;
    };
    // MOVIE_SHOW is 30 in these settings.
    const Case cases[] = {
        {"no ad settings: never", AdSettings::Missing, true, 2, 0, false},
        {"slot at 100: always", AdSettings::SlotAt100, true, 2, 99, true},
        {"video not ready", AdSettings::SlotAt100, false, 2, 0, false},
        {"status 1: never", AdSettings::SlotAt100, true, 1, 0, false},
        {"slot at 0: MOVIE_SHOW, last in", AdSettings::SlotAt0, true, 2, 29, true},
        {"slot at 0: MOVIE_SHOW, first out", AdSettings::SlotAt0, true, 2, 130, false},
    };
    for (const Case& c : cases) {
        HomeRaid game;
        if (c.adSettings != AdSettings::Missing) {
            const int frequency = c.adSettings == AdSettings::SlotAt100 ? 100 : 0;
            Cobalto::adSetting["5"] = eng::ValueMap{{"0", eng::ValueMap{{"ad_network_id", 1}, {"frequency", frequency}}}};
        }
        game.h.java().setReply("org/gameshell/cpp/AppActivity", "canShowVideo", "()Z", c.videoReady);
        game.store().setIntegerForKey(SaveData::kStatusFlag, c.statusFlag);
        game.enter();
        game.showEnemy();
        game.h.random().push(0);  // the delay to the next raid
        game.h.random().push(c.roll);
        game.tapEnemy();
        game.tapEnemy();
        ASSERT_FALSE(game.raidNow()) << c.name;
        EXPECT_EQ(game.home->isScheduled(MainScene::kMovieDialogTimer), c.offered) << c.name;
        game.h.advance(0.15);
        EXPECT_EQ(game.h.find("**/btnPlay") != nullptr, c.offered) << c.name;
    }
}

}  // namespace
