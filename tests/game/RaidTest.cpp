// Raids on the class, shop and record screens: the start of a raid in the store, the
// loss of each attack and its records, the end of a raid and the next one armed, the
// record screen's notifications, one chain of attacks, the delay rule and the enemy's
// animations.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Animation.h"
#include "engine/gfx/AnimationCache.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "game/common/NodeSlots.h"
#include "game/common/NotificationNames.h"
#include "game/common/Raid.h"
#include "game/common/RaidRules.h"
#include "game/scenes/class/ClassScene.h"
#include "game/scenes/record/RecordScene.h"
#include "game/scenes/shop/ShopScene.h"
#include "tests/game/support/GameHarness.h"

namespace {

using game::test::GameHarness;
using SceneFactory = eng::RefPtr<eng::Scene> (*)();

// The raid tunables of a test, written as the server's settings file.
struct RaidSettings {
    int attacks = 5;
    double share = 0.25;
    int span = 600;
    int fixed = 600;
};

// A game past its tutorial on one of the screens other than home, whose raid
// timer fires at the first frame of the scene.
struct OffHomeRaid {
    explicit OffHomeRaid(const RaidSettings& raid = {}, int sceneId = kSceneRecord,
                         SceneFactory create = &RecordScene::createScene) {
        h.boot();
        h.writeServerSettings([raid](eng::ValueMap& tree) {
            eng::ValueMap common = tree["common"].asValueMap();
            common["RAID_ATTACK"] = raid.attacks;
            common["RAID_ATTACK_MAG"] = raid.share;
            common["ENEMY_SECOND"] = raid.span;
            common["ENEMY_SECOND_SUM"] = raid.fixed;
            tree["common"] = common;
        });
        store().setBoolForKey(SaveData::kTutorialEnd, true);
        store().setBoolForKey(SaveData::kDidFinishLaunching, false);
        store().setIntegerForKey(SaveData::kRaidSchedule, static_cast<int32_t>(h.wallClock().now()));
        store().setIntegerForKey(SaveData::kRaidScheduleTime, 0);
        this->sceneId = sceneId;
        this->create = create;
    }
    // Builds the scene; the raid starts at its first frame.
    void enter() {
        h.enterScene(sceneId, create);
        h.step();
    }
    eng::KeyValueStore& store() { return h.store(); }
    Common& layer() { return *h.runningLayer(); }
    int attacksLeft() { return store().getIntegerForKey(SaveData::kRaidAttack, -1); }
    bool raidNow() { return store().getBoolForKey(SaveData::kRaidNow, false); }
    // Runs until the running enemy has made `attacks` attacks in all.
    bool runAttacks(int attacks, int attacksPerRaid) {
        return h.runUntil([&] { return attacksLeft() == attacksPerRaid - attacks; }, 12.0 * attacks);
    }
    std::string text(const std::string& key) { return store().getStringForKey(key, "unset"); }

    GameHarness h;
    int sceneId;
    SceneFactory create;
};

// Counts the posts of one notification.
struct NotificationCount {
    NotificationCount(const char* name) : name(name) {
        eng::NotificationCenter::getInstance()->addObserver(this, name, [this](eng::Ref*) { ++posts; });
    }
    ~NotificationCount() { eng::NotificationCenter::getInstance()->removeObserver(this, name); }
    const char* name;
    int posts = 0;
};

TEST(RaidOffHome, RaidStartIsStoredAndPlaysTheRaidMusic) {
    OffHomeRaid game;
    game.store().setIntegerForKey(SaveData::kRaidCount, 6);
    game.store().setIntegerForKey(SaveData::kRaidAttack, 0);
    game.enter();

    EXPECT_TRUE(game.raidNow());
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kRaidCount, 0), 7);
    EXPECT_EQ(game.attacksLeft(), 5);
    // 2024-01-15 12:00 UTC on a device in Japan.
    EXPECT_EQ(game.text("raid_datetime_07"), "01/15 21:00");
    EXPECT_TRUE(game.store().getBoolForKey(SaveData::kTabBatchHome, false));
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kPlayBgmId, 0), raid::kRaidMusic);
}

TEST(RaidOffHome, FirstAttackComesFiveSecondsAfterTheStartPlusTheRandomWait) {
    struct Case {
        uint32_t draw;
        double wait;  // (draw mod 50 + 50) / 10
    };
    const Case cases[] = {{0, 5.0}, {49, 9.9}, {1'000'012, 6.2}};
    for (const Case& c : cases) {
        OffHomeRaid game;
        game.enter();
        game.h.random().push(c.draw);
        game.h.advance(5.0 + c.wait - 0.05);
        EXPECT_EQ(game.attacksLeft(), 5) << "draw " << c.draw;
        game.h.advance(0.1);
        EXPECT_EQ(game.attacksLeft(), 4) << "draw " << c.draw;
        // The next attack: 0.5 s, then a new wait.
        game.h.random().push(0);
        game.h.advance(0.5 + 5.0 - 0.1);
        EXPECT_EQ(game.attacksLeft(), 4) << "draw " << c.draw;
        game.h.advance(0.1);
        EXPECT_EQ(game.attacksLeft(), 3) << "draw " << c.draw;
    }
}

TEST(RaidOffHome, EachAttackTakesItsShareAndRecordsTheWholeLoss) {
    struct Case {
        const char* name;
        const char* count;
        double share;
        double countAfter;
        const char* recordedLoss;
    };
    const Case cases[] = {
        {"a quarter", "1000", 0.25, 750, "250.000000"},
        {"a fraction is recorded, not taken", "15", 0.25, 12, "3.750000"},
        {"the share is widened from single precision", "1000", 0.1, 900, "100.000001"},
        {"nothing to take", "0", 0.25, 0, "0.000000"},
        {"a share above the whole is refused but recorded", "100", 1.5, 100, "150.000000"},
        {"a share below nothing takes and records nothing", "100", -0.5, 100, "0.000000"},
    };
    for (const Case& c : cases) {
        OffHomeRaid game({.share = c.share});
        game.store().setStringForKey(SaveData::kCurrentCount, c.count);
        game.store().setIntegerForKey(SaveData::kRaidCount, 2);
        game.enter();
        ASSERT_TRUE(game.runAttacks(1, 5)) << c.name;

        EXPECT_DOUBLE_EQ(SaveData::getCountValue(game.store(), SaveData::kCurrentCount), c.countAfter) << c.name;
        EXPECT_EQ(game.text(SaveData::kRaidLostTotalCount), c.recordedLoss) << c.name;
        EXPECT_EQ(game.text("raid_lost_count_03"), c.recordedLoss) << c.name;
        // Raid 2's record is not touched.
        EXPECT_EQ(game.text("raid_lost_count_02"), "unset") << c.name;
    }
}

TEST(RaidOffHome, LossesAddUpOverTheAttacksAndOnTheOlderTotal) {
    OffHomeRaid game({.attacks = 2});
    game.store().setStringForKey(SaveData::kCurrentCount, "1000");
    game.store().setStringForKey(SaveData::kRaidLostTotalCount, "10");
    game.enter();
    ASSERT_TRUE(game.runAttacks(2, 2));
    // 250, then a quarter of 750: 187.5, of which 187 is taken.
    EXPECT_DOUBLE_EQ(SaveData::getCountValue(game.store(), SaveData::kCurrentCount), 563);
    EXPECT_EQ(game.text("raid_lost_count_01"), "437.500000");
    EXPECT_EQ(game.text(SaveData::kRaidLostTotalCount), "447.500000");
}

TEST(RaidOffHome, LastAttackEndsTheRaidAndArmsTheNextOne) {
    for (const int attacks : {1, 3}) {
        OffHomeRaid game({.attacks = attacks, .span = 100, .fixed = 40});
        game.enter();
        ASSERT_TRUE(game.runAttacks(attacks - 1, attacks)) << attacks;
        EXPECT_TRUE(game.raidNow()) << attacks;
        // The wait before the last attack, then the delay to the next raid: 1234 mod 100 + 40.
        game.h.random().push(0);
        game.h.random().push(1234);
        ASSERT_TRUE(game.runAttacks(attacks, attacks)) << attacks;
        const int64_t endedAt = game.h.wallClock().now();

        EXPECT_FALSE(game.raidNow()) << attacks;
        EXPECT_EQ(game.store().getIntegerForKey("beat_off_pattern_01", -1), kRaidOutcomeAttacksSpent) << attacks;
        EXPECT_EQ(game.store().getIntegerForKey(SaveData::kRaidSchedule, 0), endedAt) << attacks;
        EXPECT_EQ(game.store().getIntegerForKey(SaveData::kRaidScheduleTime, 0), 74) << attacks;
        EXPECT_FALSE(game.store().getBoolForKey(SaveData::kTabBatchHome, true)) << attacks;
        EXPECT_EQ(game.store().getIntegerForKey(SaveData::kPlayBgmId, 0), raid::kMainMusic) << attacks;
        EXPECT_TRUE(game.layer().isScheduled(Common::kAddEnemyTimer)) << attacks;
        EXPECT_FALSE(game.layer().isScheduled(Common::kMoveEnemyTimer)) << attacks;

        // No further attack; the next raid comes after the delay.
        game.h.advance(73.9);
        EXPECT_EQ(game.attacksLeft(), 0) << attacks;
        EXPECT_FALSE(game.raidNow()) << attacks;
        game.h.advance(0.2);
        EXPECT_TRUE(game.raidNow()) << attacks;
        EXPECT_EQ(game.store().getIntegerForKey(SaveData::kRaidCount, 0), 2) << attacks;
    }
}

TEST(RaidOffHome, RaidsFromTheHundredthOnWriteThreeDigitKeys) {
    OffHomeRaid game({.attacks = 1});
    game.store().setIntegerForKey(SaveData::kRaidCount, 99);
    game.store().setStringForKey(SaveData::kCurrentCount, "1000");
    game.enter();
    ASSERT_TRUE(game.runAttacks(1, 1));
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kRaidCount, 0), 100);
    EXPECT_EQ(game.text("raid_datetime_100"), "01/15 21:00");
    EXPECT_EQ(game.text("raid_lost_count_100"), "250.000000");
    EXPECT_EQ(game.store().getIntegerForKey("beat_off_pattern_100", -1), kRaidOutcomeAttacksSpent);
}

TEST(RaidOffHome, OnlyTheRecordScreenHearsOfRaidStartsAndAttacks) {
    struct Case {
        int sceneId;
        SceneFactory create;
        int starts;
        int attacks;
    };
    const Case cases[] = {
        {kSceneRecord, &RecordScene::createScene, 1, 2},
        {kSceneClass, &ClassScene::createScene, 0, 0},
        {kSceneShop, &ShopScene::createScene, 0, 0},
    };
    for (const Case& c : cases) {
        OffHomeRaid game({.attacks = 2}, c.sceneId, c.create);
        NotificationCount starts(notice::kUpdateAttackStatus);
        NotificationCount attacks(notice::kUpdateLostStatus);
        game.enter();
        ASSERT_TRUE(game.runAttacks(2, 2)) << c.sceneId;
        EXPECT_EQ(starts.posts, c.starts) << c.sceneId;
        EXPECT_EQ(attacks.posts, c.attacks) << c.sceneId;
    }
}

TEST(RaidOffHome, AnAttackDueAfterTheRaidWasClearedTakesItsLossAndArmsNothing) {
    OffHomeRaid game;
    game.store().setStringForKey(SaveData::kCurrentCount, "1000");
    game.enter();
    game.h.advance(5.5);  // the enemy waits for its first attack
    game.store().setBoolForKey(SaveData::kRaidNow, false);
    ASSERT_TRUE(game.runAttacks(1, 5));
    EXPECT_DOUBLE_EQ(SaveData::getCountValue(game.store(), SaveData::kCurrentCount), 750);
    EXPECT_FALSE(game.layer().isScheduled(Common::kMoveEnemyTimer));
    EXPECT_FALSE(game.layer().isScheduled(Common::kAddEnemyTimer));
    EXPECT_EQ(game.layer().getActionByTag(slots::kRaidWaitActionTag), nullptr);
    EXPECT_EQ(game.store().getIntegerForKey("beat_off_pattern_01", -1), -1);
}

TEST(RaidOffHome, MovingTheEnemyAgainKeepsOneChainOfAttacks) {
    // As the growth tick does after a return from the background while a raid runs:
    // the running wait and a pending move are replaced, not doubled.
    struct Case {
        const char* name;
        double callAfter;  // seconds after the raid's start
        bool byResume;     // moved by the growth tick after a return, else called here
    };
    const Case cases[] = {
        {"while the first move is pending", 2.0, false},
        {"while the enemy waits to attack", 7.0, false},
        {"by the growth tick after a return from the background", 7.0, true},
    };
    for (const Case& c : cases) {
        OffHomeRaid game;
        game.enter();
        game.h.advance(c.callAfter);
        game.h.random().push(0);  // the new wait: 5.0 s
        if (c.byResume) {
            game.h.foreground(0);
        } else {
            game.layer().moveEnemy(0);
        }
        game.h.advance(0.05);  // the next growth tick has run
        game.h.random().push(0);
        game.h.random().push(0);
        game.h.advance(4.9);
        EXPECT_EQ(game.attacksLeft(), 5) << c.name;
        game.h.advance(0.2);
        EXPECT_EQ(game.attacksLeft(), 4) << c.name;
        // Only the chain of the new wait goes on: the next attack 5.5 s later.
        game.h.advance(5.3);
        EXPECT_EQ(game.attacksLeft(), 4) << c.name;
        game.h.advance(0.2);
        EXPECT_EQ(game.attacksLeft(), 3) << c.name;
    }
}

TEST(RaidOffHome, ARaidFoundRunningAfterAReturnDropsTheTimerOfTheNextRaid) {
    // The time away settled a raid that is still under way at the return; the
    // timer armed before the pause must not start a second raid on top of it.
    OffHomeRaid game;
    game.store().setIntegerForKey(SaveData::kRaidScheduleTime, 20);
    game.enter();
    ASSERT_TRUE(game.layer().isScheduled(Common::kAddEnemyTimer));
    game.store().setBoolForKey(SaveData::kRaidNow, true);
    game.store().setIntegerForKey(SaveData::kRaidCount, 4);
    game.store().setIntegerForKey(SaveData::kRaidAttack, 5);
    game.h.foreground(0);
    game.h.advance(0.05);  // the growth tick moves the enemy on

    EXPECT_FALSE(game.layer().isScheduled(Common::kAddEnemyTimer));
    // Five attacks take at least 27.5 s.
    game.h.advance(25);
    EXPECT_TRUE(game.raidNow());
    EXPECT_EQ(game.store().getIntegerForKey(SaveData::kRaidCount, 0), 4);
    EXPECT_GT(game.attacksLeft(), 0);
}

TEST(RaidRules, DelayToTheNextRaidIsTheRandomSpanPlusTheFixedPart) {
    struct Case {
        const char* name;
        int span;
        int fixed;
        uint32_t draw;
        float delay;
    };
    const Case cases[] = {
        {"ordinary", 600, 600, 1234, 634},
        {"the whole unsigned range", 600, 600, 4'294'967'295u, 1095},
        {"no span", 0, 30, 77, 30},
        {"a negative span counts as 1", -5, 30, 77, 30},
        {"a span of 1", 1, 30, 77, 30},
    };
    for (const Case& c : cases) {
        OffHomeRaid game({.span = c.span, .fixed = c.fixed});
        game.store().setBoolForKey(SaveData::kTutorialEnd, false);  // no raid of its own
        game.enter();
        game.h.random().push(c.draw);
        EXPECT_EQ(game.layer().nextRaidDelay(), c.delay) << c.name;
    }
}

TEST(RaidRules, EnemyAnimationsAreRegisteredForEveryTabScene) {
    struct Case {
        const char* name;
        std::vector<std::string> frames;
        float delay;
        bool restoresFrame;
    };
    const Case cases[] = {
        {raid::kAttackAnimation, {"enemy02.png", "enemy03.png"}, 0.5f, true},
        {raid::kDeathAnimation, {"enemy_death00.png", "enemy_death01.png"}, 0.4f, false},
    };
    OffHomeRaid game({}, kSceneShop, &ShopScene::createScene);
    game.enter();
    for (const Case& c : cases) {
        eng::Animation* animation = eng::AnimationCache::getInstance()->getAnimation(c.name);
        ASSERT_NE(animation, nullptr) << c.name;
        std::vector<eng::SpriteFrame*> expected;
        for (const std::string& frame : c.frames) {
            expected.push_back(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
            ASSERT_NE(expected.back(), nullptr) << frame;
        }
        std::vector<eng::SpriteFrame*> frames;
        for (const auto& frame : animation->getFrames()) frames.push_back(frame.get());
        EXPECT_EQ(frames, expected) << c.name;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), c.delay) << c.name;
        EXPECT_EQ(animation->getLoops(), 1u) << c.name;
        EXPECT_EQ(animation->getRestoreOriginalFrame(), c.restoresFrame) << c.name;
    }
}

}  // namespace
