// The walking characters of the home screen: the courtyard crowd and the panel units,
// their walk cycle and exits, the depth sort, and the raid's resume after a return
// from the background.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "game/common/Settings.h"
#include "game/scenes/home/HomeSlots.h"
#include "tests/game/HomeScreenFixture.h"

namespace {

using home::test::HomeGame;
using home::test::setSetting;

// Checks the walking characters on a real home screen: the tests store limits, owned classes and
// flags, enter the screen, and read positions, depth and counters as time advances. Stored values
// must be in place before enterHome(), because the crowd is built then. Walkers and panel units
// are found by tags from 6001 up, under the courtyard or a class panel. Chance is fixed by queuing
// draws, which are used in the order pushed, so they have to be queued before the step that takes
// them.
constexpr const char* kDoorPath = "mainLayout/bg/scrollMain/imgSquare/btnDoor";

// The first limit does not cap the courtyard alone: an owned class brings five walkers on top of
// it, so even 0 leaves a crowd unless the boss battle is on. The second limits the units shown in
// a class panel.
void limitCrowds(HomeGame& game, int squareShowMax, int classShowMax) {
    game.h.writeServerSettings([=](eng::ValueMap& tree) {
        setSetting(tree, "common/SQUARE_SHOW_MAX", squareShowMax);
        setSetting(tree, "common/CLASS_SHOW_MAX", classShowMax);
    });
}

TEST(Walkers, CourtyardCrowdGrowsWithTheClassesReleased) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        bool tutorialEnd;
        int progress;
        bool bossBattle;
        size_t walkers;
    };
    // With SQUARE_SHOW_MAX at 10 the crowd is 10 plus 5 per class owned: 10 + 3 * 5 = 25, or 15
    // for one class. The boss battle drops the part per class and leaves 10. With nothing owned
    // there is no class to show, hence 0 and not 10. The 5 is not CLASS_SHOW_MAX: the test of the
    // starting points sets that to 1 and still finds five walkers for one class.
    const Case cases[] = {
        {"3 classes", {2, 5, 11}, true, 0, false, 25},
        {"3 classes in the boss battle", {2, 5, 11}, true, 0, true, 10},
        {"nothing owned", {}, true, 0, false, 0},
        {"tutorial, door taps done", {1}, false, 4, false, 15},
        {"tutorial, before the door taps", {1}, false, 3, false, 0},
    };
    for (const Case& c : cases) {
        HomeGame game(c.tutorialEnd);
        limitCrowds(game, 10, 5);
        game.h.store().setIntegerForKey(SaveData::kTutorialProgress, c.progress);
        game.h.store().setBoolForKey(SaveData::kBossBattle, c.bossBattle);
        game.h.store().setBoolForKey(SaveData::kTalkBoss, true);
        for (const int n : c.owned) game.ownClass(n, 3, 2);
        game.enterHome();
        std::set<eng::SpriteFrame*> ownedFrames;
        // The classes are owned at level 2, so class 5 has to appear as 05chara_lv02a.png.
        // Comparing pointers relies on the cache giving the same frame for the same name.
        for (const int n : c.owned) {
            ownedFrames.insert(
                eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(eng::formatString("%02dchara_lv02a.png", n)));
        }

        const std::vector<eng::Node*> walkers = HomeGame::characters(game.courtyard());
        ASSERT_EQ(walkers.size(), c.walkers) << c.name;
        // An empty crowd has no first or last tag, and the checks below would dereference the
        // iterators of an empty set.
        if (c.walkers == 0) continue;
        // The counter and the next tag number both stand one above the crowd: 25 walkers give 26,
        // and the next walker would get tag 6026.
        EXPECT_EQ(GameManager::getInstance()->squareWalkerCount, static_cast<int>(c.walkers) + 1) << c.name;
        EXPECT_EQ(GameManager::getInstance()->nextSquareWalkerTag, static_cast<int>(c.walkers) + 1) << c.name;
        std::set<int> tags;
        for (eng::Node* node : walkers) {
            tags.insert(node->getTag());
            auto* walker = dynamic_cast<eng::Sprite*>(node);
            ASSERT_NE(walker, nullptr) << c.name;
            EXPECT_TRUE(ownedFrames.count(walker->getSpriteFrame())) << c.name << ": a walker of an owned class";
            EXPECT_EQ(walker->getAnchorPoint(), eng::Vec2(0, 0)) << c.name;
        }
        EXPECT_EQ(*tags.begin(), 6001) << c.name;
        EXPECT_EQ(*tags.rbegin(), 6000 + static_cast<int>(c.walkers)) << c.name;
    }
}

TEST(Walkers, CharactersStartAtTheirDrawnPointsInDepthOrderAndSize) {
    HomeGame game;
    limitCrowds(game, 0, 1);
    game.ownClass(1, 1);
    // Each first walk goes to the point the character stands on, so nothing moves.
    const uint32_t draws[] = {
        99,                     // the page-transition interstitial's roll: none
        160, 49, 160, 49, 0, 0,  // the panel unit at (100, 49), then its walk
        0, 40, 0, 40, 0, 0, 0,   // courtyard walker 1: class 1 at (0, 0), then its walk
        0, 579, 279, 579, 279, 0, 0,  // walker 2: class 1 at (539, 279)
    };
    // The order follows the building of the screen, so one draw too many or too few would shift
    // the later values to the wrong use. A panel X is the draw less 60 (160 gives 100), a
    // courtyard X the draw less 40 (579 gives 539).
    for (const uint32_t value : draws) game.h.random().push(value);
    game.enterHome();

    struct Expected {
        eng::Node* character;
        eng::Vec2 at;
        int z;
        float scale;
    };
    // In the courtyard z is 550 - y and the scale 1.2 - y / 1400, so y = 279 gives 271 and
    // 1.0007143. In a panel z is 150 - y and the scale 1 - y / 250, so y = 49 gives 101 and 0.804.
    const Expected expected[] = {
        {game.panel(1)->getChildByTag(6001), {100, 49}, 101, 0.804f},
        {game.courtyard()->getChildByTag(6001), {0, 0}, 550, 1.2f},
        {game.courtyard()->getChildByTag(6002), {539, 279}, 271, 1.0007143f},
    };
    for (const Expected& e : expected) {
        ASSERT_NE(e.character, nullptr);
        EXPECT_EQ(e.character->getPosition(), e.at);
        EXPECT_EQ(e.character->getLocalZOrder(), e.z);
        EXPECT_FLOAT_EQ(e.character->getScale(), e.scale);
    }
    // One class brings five walkers, of which the draws above place only the first two.
    EXPECT_EQ(HomeGame::characters(game.courtyard()).size(), 5u);
}

TEST(Walkers, WalkGoesToADrawnPointPausesThenLeavesWhenOverTheLimit) {
    HomeGame game;
    // No walker at the build and no panel unit, so the walker from the door is the
    // only one drawing; with a limit of 0 it leaves after its first pause.
    limitCrowds(game, 0, 0);
    // The boss battle keeps away the five walkers that the owned class would bring even at a limit
    // of 0.
    game.h.store().setBoolForKey(SaveData::kBossBattle, true);
    game.h.store().setBoolForKey(SaveData::kTalkBoss, true);
    game.ownClass(3, 1);
    game.enterHome();
    ASSERT_TRUE(HomeGame::characters(game.courtyard()).empty());
    // The boss stands in front of the door's middle, where the tap below lands.
    game.courtyard()->removeChildByTag(home::kBossTag);

    game.h.random().push(2);        // class (2 mod 11) + 1 = 3
    // The draw is wrapped to 580 values before use: 880 mod 580 is 300, and less 40 that is 260.
    game.h.random().push(580 + 300);  // X 300 - 40 = 260
    game.h.random().push(100);      // Y 100
    game.h.random().push(25);       // pause 2.5 s
    game.h.random().push(20);       // walk 5.0 s
    ASSERT_TRUE(game.h.tap(kDoorPath));
    const std::vector<eng::Node*> walkers = HomeGame::characters(game.courtyard());
    ASSERT_EQ(walkers.size(), 1u);
    auto* walker = dynamic_cast<eng::Sprite*>(walkers[0]);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->getTag(), 6001);
    EXPECT_EQ(walker->getSpriteFrame(), eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("03chara_lv01a.png"));
    const eng::Vec2 door = game.door()->getPosition();
    // The anchor is the lower left corner, so half the walker's width is taken off to centre it on
    // the door.
    EXPECT_NEAR(walker->getPositionX(), static_cast<int>(door.x - 0.5f * walker->getContentSize().width), 4);
    // Flipped means facing right, so it is expected only if the walker set out from the left of
    // its goal at 260.
    EXPECT_EQ(walker->getPositionX() < 260, walker->isFlippedX()) << "it faces the way it walks";
    EXPECT_EQ(GameManager::getInstance()->squareWalkerCount, 2);

    // Counted from the tap, the walk ends at 5.0 s, the pause at 7.5 s and the exit at 10.5 s. The
    // checks fall at 5.05, 7.4, 7.6, 10.3 and 10.7 s, on either side of these changes.
    game.h.advance(5.05);
    EXPECT_EQ(walker->getPosition(), eng::Vec2(260, 100));
    // Queued during the pause, because the exit takes its three draws once the pause is over.
    game.h.random().push(1);   // odd: leaves to the right
    game.h.random().push(30);  // Y 30
    game.h.random().push(0);   // 3.0 s
    game.h.advance(2.35);
    EXPECT_EQ(GameManager::getInstance()->squareWalkerCount, 2) << "still pausing";
    game.h.advance(0.2);
    EXPECT_EQ(GameManager::getInstance()->squareWalkerCount, 1) << "counted off as it starts to leave";
    EXPECT_TRUE(walker->isFlippedX());
    game.h.advance(2.7);
    // Already off the counter, the walker stays a child of the courtyard until its exit ends, so
    // the two numbers differ for a while.
    ASSERT_EQ(HomeGame::characters(game.courtyard()).size(), 1u);
    EXPECT_GT(walker->getPositionX(), 600);
    game.h.advance(0.4);
    EXPECT_TRUE(HomeGame::characters(game.courtyard()).empty()) << "removed at (840, 30)";
}

TEST(Walkers, CrowdOverTheLimitShrinksBackToIt) {
    HomeGame game;
    limitCrowds(game, 10, 5);
    game.ownClass(7, 1);
    game.enterHome();
    ASSERT_EQ(HomeGame::characters(game.courtyard()).size(), 15u);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.h.tap(kDoorPath));
    // The door lets walkers out even when the crowd is full, so 15 and three taps make 18.
    EXPECT_EQ(HomeGame::characters(game.courtyard()).size(), 18u);
    // Walks and pauses last at most 7.9 + 4.9 s, an exit 7.9 s.
    game.h.advance(30);
    // A walk, a pause and an exit take at most 7.9 + 4.9 + 7.9 = 20.7 s, so after 30 s the three
    // extra walkers are gone.
    EXPECT_EQ(HomeGame::characters(game.courtyard()).size(), 15u);
    EXPECT_EQ(GameManager::getInstance()->squareWalkerCount, 16);
    // Another 30 s shows that the crowd stops at its limit and does not go on shrinking.
    game.h.advance(30);
    EXPECT_EQ(HomeGame::characters(game.courtyard()).size(), 15u);
}

TEST(Walkers, PanelShowsAtMostItsLimitAndSendsTheExtraUnitOff) {
    HomeGame game;
    limitCrowds(game, 0, 5);
    game.ownClass(1, 12);
    game.h.store().setIntegerForKey(SaveData::classLineCountKey(2), 7);  // left from an earlier build
    game.enterHome();
    const std::string lineCount = SaveData::classLineCountKey(1);
    eng::Node* panel = game.panel(1);

    std::vector<eng::Node*> units = HomeGame::characters(panel);
    std::set<int> tags;
    for (eng::Node* unit : units) {
        tags.insert(unit->getTag());
        // A panel X is a draw from 0 to 579 less 60, hence the range from -60 to 519.
        EXPECT_GE(unit->getPositionX(), -60);
        EXPECT_LE(unit->getPositionX(), 519);
        EXPECT_LT(unit->getPositionY(), 50);
    }
    // Twelve units are owned but only five are shown, tagged from 6001 without a gap.
    EXPECT_EQ(tags, (std::set<int>{6001, 6002, 6003, 6004, 6005}));
    EXPECT_EQ(game.h.store().getIntegerForKey(lineCount, 0), 5);
    // Class 2 is not owned, so entering the screen resets its old 7 to 0. The default of -1 would
    // give away a missing entry.
    EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::classLineCountKey(2), -1), 0);

    // Tag 6013 is that of a thirteenth unit, after the twelve owned. Adding it ignores the limit
    // of 5: the line count rises to 6, and a unit is sent off only later, at the end of a pause.
    game.home().addClassAnimation(1, 6013);
    eng::Node* added = panel->getChildByTag(6013);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getPosition(), eng::Vec2(-60, 0));
    EXPECT_EQ(added->getLocalZOrder(), 150);
    EXPECT_EQ(game.h.store().getIntegerForKey(lineCount, 0), 6);

    // A walk and its pause last at most 7.9 + 4.9 = 12.8 s, so within 15 s a unit has reached the
    // point where it is sent off.
    ASSERT_TRUE(game.h.runUntil([&] { return game.h.store().getIntegerForKey(lineCount, 0) == 5; }, 15));
    // The unit leaving is still on its way off; it is gone once out.
    game.h.advance(8);
    EXPECT_EQ(HomeGame::characters(panel).size(), 5u);
    game.h.advance(20);
    EXPECT_EQ(game.h.store().getIntegerForKey(lineCount, 0), 5);
    EXPECT_EQ(HomeGame::characters(panel).size(), 5u);
}

TEST(Walkers, DepthSortPutsLowerCharactersInFrontAndDrawsThemLarger) {
    struct Case {
        const char* name;
        bool inPanel;
        int tag;
        float y;
        int z;  // expected; kLeftAlone: untouched
        float scale;
    };
    // A starting depth that no sorted case expects, so a node that still has it was not touched by
    // the sort.
    constexpr int kLeftAlone = 77;
    // The enemy's tag 9000 is sorted by the courtyard's rule, 550 - 100 = 450, and y = 600 takes
    // the depth below zero, to -50. In a panel the sort goes by the units owned: with two owned,
    // 6001 and 6002 are covered and 6003 is left alone.
    const Case cases[] = {
        {"walker at the bottom", false, 6001, 0, 550, 1.2f},
        {"walker at the top", false, 6001, 279, 271, 1.0007143f},
        {"walker above the courtyard", false, 6001, 600, -50, 0.77142859f},
        {"enemy", false, 9000, 100, 450, 1.1285714f},
        {"courtyard node of another kind", false, 7500, 100, kLeftAlone, 1},
        {"panel unit at the top", true, 6001, 49, 101, 0.804f},
        {"panel unit at the bottom", true, 6001, 0, 150, 1},
        {"panel unit beyond the units owned", true, 6003, 0, kLeftAlone, 1},
    };
    for (const Case& c : cases) {
        HomeGame game;
        limitCrowds(game, 0, 1);
        game.ownClass(4, 2);
        game.enterHome();
        eng::Node* parent = c.inPanel ? game.panel(4) : game.courtyard();
        // A still character in the slot of the case.
        parent->removeChildByTag(c.tag);
        eng::RefPtr<eng::Sprite> character = eng::Sprite::create();
        character->setPosition(200, c.y);
        parent->addChild(character.get(), kLeftAlone, c.tag);
        // Drops what was logged while the screen was built, so the line looked for below can only
        // come from this one sort.
        game.h.log().clear();

        game.home().updateZorder(0);
        EXPECT_EQ(character->getLocalZOrder(), c.z) << c.name;
        EXPECT_FLOAT_EQ(character->getScale(), c.scale) << c.name;
        EXPECT_EQ(game.h.logged("updateZ:-50"), c.z == -50) << c.name;
    }
}

TEST(Walkers, DepthSortRunsEveryTenthOfASecondFromTheFourthTenth) {
    HomeGame game;
    limitCrowds(game, 0, 1);
    game.ownClass(4, 1);
    game.enterHome();
    eng::Node* unit = game.panel(4)->getChildByTag(6001);
    ASSERT_NE(unit, nullptr);
    // Without its walk the unit keeps the Y set here; a moving unit would give another depth at
    // each sort.
    unit->stopAllActions();
    unit->setPositionY(40);
    unit->setLocalZOrder(0);
    // No sort has run after 0.35 s, so the 0 set above remains. The next 0.1 s passes the fourth
    // tenth and gives 150 - 40 = 110, and 0.1 s later y = 10 gives 140.
    game.h.advance(0.35);
    EXPECT_EQ(unit->getLocalZOrder(), 0);
    game.h.advance(0.1);
    EXPECT_EQ(unit->getLocalZOrder(), 110);
    unit->setPositionY(10);
    game.h.advance(0.1);
    EXPECT_EQ(unit->getLocalZOrder(), 140);
}

TEST(Walkers, DepthSortResumesTheRaidAfterTheAppReturns) {
    struct Case {
        const char* name;
        bool raidNow;
        bool enemyDelete;
        bool armsTimer;
        const char* log;  // null: nothing
    };
    const Case cases[] = {
        {"no raid running", false, false, true, "復帰！敵襲撃まで:"},
        {"a raid running", true, false, false, "復帰！敵襲撃中"},
        {"raids removed", false, true, false, nullptr},
    };
    for (const Case& c : cases) {
        HomeGame game;
        game.h.store().setBoolForKey(SaveData::kEnemyDelete, c.enemyDelete);
        game.h.store().setBoolForKey(SaveData::kRaidNow, c.raidNow);
        // The raid the screen arms is far off (and dropped below).
        game.h.store().setIntegerForKey(SaveData::kRaidSchedule, static_cast<int32_t>(game.h.wallClock().now()));
        game.h.store().setIntegerForKey(SaveData::kRaidScheduleTime, 100000);
        game.enterHome();
        // Removes the timer armed on entering, so a timer found later was armed by the resume.
        game.home().unschedule(MainScene::kAddEnemyAnimationTimer);
        game.h.store().setBoolForKey(SaveData::kWillEnterForeground, true);
        game.h.log().clear();
        // One second covers several sorts, yet the resume may be logged only once. Clearing the
        // foreground flag is what keeps the later sorts from repeating it.
        game.h.advance(1.0);

        if (!c.armsTimer) {
            EXPECT_FALSE(game.home().isScheduled(MainScene::kAddEnemyAnimationTimer)) << c.name;
        }
        const std::vector<std::string> lines = game.h.log().messages();
        const auto resumes = std::count_if(lines.begin(), lines.end(),
                                           [](const std::string& line) { return line.starts_with("復帰！"); });
        EXPECT_EQ(resumes, c.log ? 1 : 0) << c.name;
        if (c.log == nullptr) continue;
        EXPECT_FALSE(game.h.store().getBoolForKey(SaveData::kWillEnterForeground, true)) << c.name;
        if (c.armsTimer) {
            // The delay is read back from the store because the test does not fix it; the log has
            // to name the same number of seconds.
            const int delay = game.h.store().getIntegerForKey(SaveData::kRaidScheduleTime, -1);
            EXPECT_TRUE(game.h.logged(std::string(c.log) + std::to_string(delay) + "秒")) << c.name;
            // A delay of 1 s or less may already have run out during the second advanced above, so
            // the timer is expected only for longer ones.
            if (delay > 1) {
                EXPECT_TRUE(game.home().isScheduled(MainScene::kAddEnemyAnimationTimer)) << c.name;
            }
            EXPECT_NEAR(game.h.store().getIntegerForKey(SaveData::kRaidSchedule, 0), game.h.wallClock().now(), 1)
                << c.name;
        } else {
            EXPECT_TRUE(game.h.logged(c.log)) << c.name;
        }
    }
}

TEST(Walkers, RockingTurnsAWalkerEveryHalfSecondWhileItExists) {
    HomeGame game;
    // Even at limits of 0 the owned class brings its five walkers, and the test needs the one
    // tagged 6001.
    limitCrowds(game, 0, 0);
    game.ownClass(2, 1);
    game.enterHome();
    eng::Node* walker = game.courtyard()->getChildByTag(6001);
    ASSERT_NE(walker, nullptr);
    game.home().angleSquareAnimation(6001);
    // The anchor moves from the lower left corner to the middle of the lower edge, so the walker
    // rocks on its feet. The call sets the first turn of 5 at once; later turns swap the sign.
    EXPECT_EQ(walker->getAnchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(walker->getRotation(), 5);
    game.h.advance(0.5);
    EXPECT_EQ(walker->getRotation(), -5);
    game.h.advance(0.5);
    EXPECT_EQ(walker->getRotation(), 5);
    // Once the walker is gone the rocking stops by itself.
    game.courtyard()->removeChild(walker);
    // Two more turns would fall due in this second, with no node left under the tag. The direct
    // call after it must also cope with the missing walker and not create one.
    game.h.advance(1.0);
    game.home().angleSquareAnimation(6001);
    EXPECT_EQ(game.courtyard()->getChildByTag(6001), nullptr);
}

}  // namespace
