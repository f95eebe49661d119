// The home screen's build and entry: the door picture, the vertical shift, the class
// panels and their headings, the raid timer armed at the build, and the steps taken
// when the screen has appeared.

#include "game/scenes/home/MainScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "game/common/Settings.h"
#include "tests/game/HomeScreenFixture.h"
#include "tests/game/support/ScreenWidth.h"

namespace {

using home::test::HomeGame;
using home::test::setSetting;

// The picture follows the stored level in two runs of four: levels 1 to 4 take numbers 01 to 04,
// and from level 5 the numbering restarts with an "_a" suffix. The cases sit at both ends of each
// run, so level 4 gives 04 and level 5 gives 01_a.
TEST(HomeBuild, DoorShowsThePictureOfTheProductionLevel) {
    struct Case {
        int level;
        const char* frame;
    };
    const Case cases[] = {
        {1, "mein_upitem01.png"},   {4, "mein_upitem04.png"},   {5, "mein_upitem01_a.png"},
        {8, "mein_upitem04_a.png"},
    };
    for (const Case& c : cases) {
        HomeGame game;
        // The level has to be stored before enterHome, because the picture is expected to be right
        // as soon as the screen is built.
        game.h.store().setIntegerForKey(SaveData::kFecundityLevel, c.level);
        game.enterHome();
        ASSERT_NE(game.door(), nullptr);
        ASSERT_NE(game.door()->getShownImage(), nullptr) << c.level;
        EXPECT_EQ(game.door()->getShownImage()->getSpriteFrame(),
                  eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame))
            << "level " << c.level;
    }
}

TEST(HomeBuild, MascotsStandEitherSideOfTheDoorAndTheRightOneSpeaks) {
    HomeGame game;
    game.enterHome();
    // The expected places are measured from where the door actually stands, so the check holds
    // whatever vertical shift the build applied to the content.
    const eng::Vec2 door = game.door()->getPosition();
    struct Case {
        const char* frame;
        eng::Vec2 anchor;
        eng::Vec2 at;
    };
    const Case cases[] = {
        {"main_chara02.png", {0, 0}, {door.x - 180, door.y - 140}},
        {"main_chara01.png", {1, 0}, {door.x + 180, door.y - 140}},
    };
    for (const Case& c : cases) {
        eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame);
        eng::Sprite* mascot = nullptr;
        // The mascots are found by the frame they show. The loop does not stop at a match, so if
        // two sprites showed the frame, the last one would be checked.
        for (const auto& child : game.courtyard()->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
            if (sprite && sprite->getSpriteFrame() == frame) mascot = sprite;
        }
        ASSERT_NE(mascot, nullptr) << c.frame;
        EXPECT_EQ(mascot->getAnchorPoint(), c.anchor) << c.frame;
        EXPECT_EQ(mascot->getPosition(), c.at) << c.frame;
        // The order falls as y rises, so what stands lower on the screen is drawn in front. With a
        // door at y 300 the mascots stand at 160 and get order 390.
        EXPECT_EQ(mascot->getLocalZOrder(), static_cast<int>(550 - c.at.y)) << c.frame;
    }
    // The scene keeps a pointer to one of the two mascots. Comparing it with the second case's
    // place shows it is the right one.
    ASSERT_NE(game.home().mainChara, nullptr);
    EXPECT_EQ(game.home().mainChara->getPosition(), cases[1].at);
}

// The shift is the sum of two parts. The window gives 1136 minus the frame height, so 1280 gives
// -144. The banner gives minus its stored height, but only when ads are removed; a stored 100 with
// ads still shown changes nothing.
TEST(HomeBuild, ContentMovesByTheWindowAndByTheOldBannerOnlyOnceAdsAreRemoved) {
    struct Case {
        const char* name;
        bool adDelete;
        int bannerHeight;
        eng::Size frame;
        float shift;
    };
    const Case cases[] = {
        {"ads shown: the banner plays no part", false, 100, {640, 1136}, 0},
        {"ads removed", true, 100, {640, 1136}, -100},
        {"ads removed, no banner stored", true, 0, {640, 1136}, 0},
        {"taller window", false, 100, {640, 1280}, -144},
    };
    for (const Case& c : cases) {
        // The window size is fixed when the harness is constructed, so it goes in through the
        // options. The two stored values can follow later, as long as they precede enterHome.
        game::test::GameHarnessOptions options;
        options.frameSize = c.frame;
        HomeGame game(true, options);
        game.h.store().setBoolForKey(SaveData::kAdDelete, c.adDelete);
        game.h.store().setIntegerForKey(SaveData::kBannerHeight, c.bannerHeight);
        game.enterHome();
        // The geometry as authored.
        const eng::RefPtr<eng::ui::Widget> authored =
            eng::ui::LayoutReader::getInstance()->widgetFromJsonFile("uilayout/Main.json");
        // This second copy of the layout never passes through the scene's build, so its positions
        // are the unshifted ones. The raw scroll pointer belongs to the tree that `authored` holds
        // and is valid only as long as that reference lives.
        auto* authoredScroll =
            dynamic_cast<eng::ui::ScrollView*>(authored->getChildByName("bg")->getChildByName("scrollMain"));
        ASSERT_NE(authoredScroll, nullptr);
        // The scrolled area changes its height by the same amount as its children change their y.
        // With a taller window both lose 144.
        EXPECT_EQ(game.home().scrollMain->getInnerContainerSize().height,
                  authoredScroll->getInnerContainerSize().height + c.shift)
            << c.name;
        EXPECT_EQ(game.courtyard()->getPositionY(), authoredScroll->getChildByName("imgSquare")->getPositionY() + c.shift)
            << c.name;
        // The number is padded to two digits, so the names run from imgClass01 to imgClass11. A
        // panel left out of the shift would fail under its own name.
        for (int n = 1; n <= 11; ++n) {
            const std::string name = eng::formatString("imgClass%02d", n);
            EXPECT_EQ(game.panel(n)->getPositionY(), authoredScroll->getChildByName(name)->getPositionY() + c.shift)
                << c.name << " " << name;
        }
    }
}

// Production is units times yield times level magnifier times item magnifier: 4 units at level 3
// with the item give 4 x 0.5 x 5 x 1.5 = 15.0. Level 1 has no entry in the magnifier table and
// counts as 1, so 3 units give 1.5. The figure has one decimal and grouped thousands.
TEST(HomeBuild, PanelsOfOwnedClassesOpenAndHeadTheirNameCountAndProduction) {
    struct Case {
        const char* name;
        int units;
        int level;
        bool item;
        const char* production;  // the right heading
    };
    // One unit of class 1 yields 0.5; level magnifiers 2, 5, 10; the class item 1.5.
    const Case cases[] = {
        {"3 units at level 1", 3, 1, false, "P=1.5u"},
        {"3 units at level 2", 3, 2, false, "P=3.0u"},
        {"4 units at level 3 with the item", 4, 3, true, "P=15.0u"},
        {"3000 units at level 4", 3000, 4, false, "P=15,000.0u"},
    };
    for (const Case& c : cases) {
        HomeGame game;
        // The settings are replaced before the screen is built, since the headings are composed
        // from them. The left format takes level name, count and unit word; the right one takes a
        // single string in which number and power unit are already joined, such as "1.5u".
        game.h.writeServerSettings([](eng::ValueMap& tree) {
            setSetting(tree, "classes/head_left", "[%s|%d|%s]");
            setSetting(tree, "classes/head_right", "P=%s");
            setSetting(tree, "classes/1/fecundity", 0.5);
            setSetting(tree, "classes/mag", eng::ValueMap{{"2", 2.0}, {"3", 5.0}, {"4", 10.0}});
            setSetting(tree, "item/class/mag", 1.5);
            setSetting(tree, "common/class_unit", "匹");
            setSetting(tree, "common/unit_power", "u");
        });
        game.ownClass(1, c.units, c.level);
        game.h.store().setBoolForKey(SaveData::classItemKey(1), c.item);
        game.enterHome();

        eng::Node* panel = game.panel(1);
        EXPECT_FALSE(panel->getChildByName("imgLockLeft")->isVisible()) << c.name;
        EXPECT_FALSE(panel->getChildByName("imgLockRight")->isVisible()) << c.name;
        eng::Node* bar = panel->getChildByName("imgStatus");
        // The bar lies just below the lock pictures at 152 and the level button at 153, so neither
        // is hidden by it.
        EXPECT_EQ(bar->getLocalZOrder(), 151) << c.name;
        // The cast gives null both for a missing child and for one that is not a label. The two
        // assertions below stop the test before either pointer is used.
        auto* left = dynamic_cast<eng::Label*>(bar->getChildByTag(2012));
        auto* right = dynamic_cast<eng::Label*>(bar->getChildByTag(2013));
        ASSERT_NE(left, nullptr) << c.name;
        ASSERT_NE(right, nullptr) << c.name;
        // The name is looked up by class and level, so a heading that kept the level 1 name at a
        // higher level would fail wherever the names differ.
        const std::string levelName =
            Settings::getString(game.home().settings, "classes/1/" + std::to_string(c.level) + "/name");
        EXPECT_EQ(left->getString(), "[" + levelName + "|" + std::to_string(c.units) + "|匹]") << c.name;
        EXPECT_EQ(right->getString(), c.production) << c.name;
        EXPECT_EQ(left->getPosition(), eng::Vec2(50, 55)) << c.name;
        // The right heading is placed from the bar's far edge, so its x depends on the width of
        // the bar; the left one has a fixed x.
        EXPECT_EQ(right->getPosition(), eng::Vec2(bar->getContentSize().width - 40, 55)) << c.name;
        EXPECT_EQ(left->getColor(), eng::Color3B::BLACK) << c.name;
        EXPECT_FLOAT_EQ(game::test::screenWidth(left), bar->getContentSize().width) << c.name;
    }
}

TEST(HomeBuild, PanelsOfClassesNotOwnedStayLockedWithoutHeadingButTheirButtonWorks) {
    HomeGame game;
    // Class 1 is owned and class 2 is not, so one screen shows both states and the two bars can be
    // compared directly.
    game.ownClass(1, 2);
    game.enterHome();
    // Only the number leaves the lambda, so no pointer into the temporary layout outlives it.
    const float authoredBarY = [] {
        auto layout = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile("uilayout/Main.json");
        return layout->getChildByName("bg")->getChildByName("scrollMain")->getChildByName("imgClass02")->getChildByName(
            "imgStatus")->getPositionY();
    }();
    eng::Node* panel = game.panel(2);
    EXPECT_TRUE(panel->getChildByName("imgLockLeft")->isVisible());
    EXPECT_TRUE(panel->getChildByName("imgLockRight")->isVisible());
    EXPECT_EQ(panel->getChildByName("imgLockLeft")->getLocalZOrder(), 152);
    // The button is above the lock pictures, so the lock does not cover it. The tap at the end of
    // the test relies on the button staying usable.
    EXPECT_EQ(panel->getChildByName("btnLvUp")->getLocalZOrder(), 153);
    eng::Node* bar = panel->getChildByName("imgStatus");
    EXPECT_EQ(bar->getChildByTag(2012), nullptr);
    EXPECT_EQ(bar->getChildByTag(2013), nullptr);
    // A bar's position is relative to its panel, so the shift of the whole content does not enter
    // this comparison.
    EXPECT_EQ(bar->getPositionY(), authoredBarY);
    // The owned class's bar stands 15 higher.
    EXPECT_EQ(game.panel(1)->getChildByName("imgStatus")->getPositionY(), authoredBarY + 15);

    ASSERT_TRUE(game.tapClassButton(2));
    EXPECT_NE(game.h.runningLayer()->getChildByTag(2005), nullptr);
}

// The time left is start plus delay minus now: 1000 + 300 - 1100 = 200. A result of zero or less
// still arms the timer, which then fires on the next step, while the log and the store keep the
// true figure, such as -50. A running raid, removed raids or an unfinished tutorial leave both
// stored values alone.
TEST(HomeRaidTimer, BuildArmsTheNextRaidOrShowsTheRunningOne) {
    constexpr int64_t kNow = 1100;
    struct Case {
        const char* name;
        bool tutorialEnd;
        bool enemyDelete;
        bool raidNow;
        int armedAt;
        int delay;
        const char* log;     // null: no line
        int storedDelay;     // expected "raid_schedule_time" once armed
        double firesAfter;   // < 0: no timer
    };
    const Case cases[] = {
        {"time left", true, false, false, 1000, 300, "敵襲撃まで:200秒", 200, 200},
        {"ran out exactly on another tab", true, false, false, 1000, 100, "敵襲撃まで:0秒", 0, 0},
        {"ran out long ago", true, false, false, 1000, 50, "敵襲撃まで:-50秒", -50, 0},
        {"raid running", true, false, true, 1000, 300, "敵襲撃中", 300, -1},
        {"raids removed", true, true, false, 1000, 300, nullptr, 300, -1},
        {"tutorial", false, false, false, 1000, 300, nullptr, 300, -1},
    };
    for (const Case& c : cases) {
        HomeGame game(c.tutorialEnd);
        game.h.store().setBoolForKey(SaveData::kEnemyDelete, c.enemyDelete);
        game.h.store().setBoolForKey(SaveData::kRaidNow, c.raidNow);
        game.h.store().setIntegerForKey(SaveData::kRaidSchedule, c.armedAt);
        game.h.store().setIntegerForKey(SaveData::kRaidScheduleTime, c.delay);
        game.h.wallClock().set(kNow);
        // Clearing the log here means that a line found later was written by entering the screen
        // and not by the setup.
        game.h.log().clear();
        game.enterHome();

        const bool armed = c.firesAfter >= 0;
        // For a case with a null log the left side is already false and `logged` is not called, so
        // the null never reaches it.
        EXPECT_EQ(c.log != nullptr && game.h.logged(c.log), c.log != nullptr) << c.name;
        // Arming moves the start to now and shortens the delay to the rest, so the pair still
        // names the same moment: 1100 + 200 equals 1000 + 300. Changing one value without the
        // other would move the raid at every visit to the screen.
        EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::kRaidSchedule, 0), armed ? kNow : c.armedAt) << c.name;
        EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::kRaidScheduleTime, 0), c.storedDelay) << c.name;
        MainScene& home = game.home();
        if (!armed) {
            EXPECT_FALSE(home.isScheduled(MainScene::kAddEnemyAnimationTimer)) << c.name;
            continue;
        }
        if (c.firesAfter > 0) {
            // The timer is checked 0.1 s before its time and again 0.1 s after it: for 200 s, at
            // 199.9 and at 200.1.
            game.h.advance(c.firesAfter - 0.1);
            EXPECT_TRUE(home.isScheduled(MainScene::kAddEnemyAnimationTimer)) << c.name;
            game.h.advance(0.2);
        } else {
            game.h.step();
        }
        EXPECT_FALSE(home.isScheduled(MainScene::kAddEnemyAnimationTimer)) << c.name << ": the timer fired";
    }
}

// A stored start of 0 stands for no raid armed yet. The delay is then drawn anew, so the test
// reads it back from the store and builds the expected log line from it.
TEST(HomeRaidTimer, FirstRaidEverIsArmedWithAFreshDelay) {
    HomeGame game;
    game.h.store().setBoolForKey(SaveData::kEnemyDelete, false);
    game.h.store().setIntegerForKey(SaveData::kRaidSchedule, 0);
    game.h.log().clear();
    game.enterHome();
    const int delay = game.h.store().getIntegerForKey(SaveData::kRaidScheduleTime, -1);
    EXPECT_TRUE(game.h.logged("初回！敵襲撃まで:" + std::to_string(delay) + "秒"));
    EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::kRaidSchedule, 0), game.h.wallClock().now());
    // The clock has not been advanced since the build, so the full delay plus a small margin must
    // pass before the timer is gone.
    game.h.advance(delay + 0.1);
    EXPECT_FALSE(game.home().isScheduled(MainScene::kAddEnemyAnimationTimer));
}

TEST(HomeRaidTimer, ADelayBeyondTheIntRangeIsTheLongestItHolds) {
    // The wait is drawn in unsigned arithmetic: a fixed part of -2^31 makes it 2^31 s
    // and more, which the timer and the stored delay take as 2^31 - 1.
    HomeGame game;
    game.h.writeServerSettings([](eng::ValueMap& tree) {
        setSetting(tree, "common/ENEMY_SECOND_SUM", eng::Value(std::numeric_limits<int>::min()));
    });
    game.h.store().setBoolForKey(SaveData::kEnemyDelete, false);
    game.h.store().setIntegerForKey(SaveData::kRaidSchedule, 0);
    // Queuing the draw makes the run repeatable. The sum is already past the int range through the
    // fixed part, so the result is the cap and does not show the draw.
    game.h.random().push(5);
    game.enterHome();
    EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::kRaidScheduleTime, -1), std::numeric_limits<int>::max());
    EXPECT_TRUE(game.h.logged("初回！敵襲撃まで:2147483647秒"));
}

// Only an unfinished tutorial at progress 0 counts as a first start: progress goes to 1, both
// counts become 150 and the welcome dialog opens. Step 6 does none of this and takes no
// screenshot, while step 3 does take one. Once the tutorial has ended, progress 0 no longer
// restarts it.
TEST(HomeEntry, TutorialStartScenarioStepOrTheRunsScreenshot) {
    struct Case {
        const char* name;
        bool tutorialEnd;
        int progress;
        bool screenshotAlreadyScheduled;
        int progressAfter;
        bool countsSetTo150;
        bool welcomeDialog;
        bool screenshot;
    };
    const Case cases[] = {
        {"first start", false, 0, false, 1, true, true, false},
        {"tutorial scenario step", false, 6, false, 6, false, false, false},
        {"tutorial door step", false, 3, false, 3, false, false, true},
        {"after the tutorial", true, 0, false, 0, false, false, true},
        {"screenshot already taken this run", true, 0, true, 0, false, false, false},
    };
    for (const Case& c : cases) {
        HomeGame game(c.tutorialEnd);
        game.h.store().setIntegerForKey(SaveData::kTutorialProgress, c.progress);
        // The two counts start with different values, so an overwritten or swapped count shows up
        // in the checks.
        game.setCount(SaveData::kCurrentCount, "7");
        game.setCount(SaveData::kTotalCount, "8");
        // The flag lives in the shared GameManager and not in the scene, which is how it can limit
        // the screenshot to one per run. Each case sets it explicitly before entering.
        GameManager::getInstance()->screenshotScheduled = c.screenshotAlreadyScheduled;
        game.enterHome();

        EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::kTutorialProgress, -1), c.progressAfter) << c.name;
        EXPECT_EQ(game.count(SaveData::kCurrentCount), c.countsSetTo150 ? "150" : "7") << c.name;
        EXPECT_EQ(game.count(SaveData::kTotalCount), c.countsSetTo150 ? "150" : "8") << c.name;
        EXPECT_EQ(game.dialogShows(Settings::getString(game.home().settings, "tutorial/dialog_text1")), c.welcomeDialog)
            << c.name;
        EXPECT_EQ(game.home().isScheduled("saveScreenShot"), c.screenshot) << c.name;
        // This reads as an implication: where a screenshot is expected, the flag must be set. The
        // other cases pass without a look at the flag.
        EXPECT_TRUE(GameManager::getInstance()->screenshotScheduled || !c.screenshot) << c.name;
        // This goes just past the 0.1 s delay. Afterwards the timer must be gone in every case,
        // and the file tells whether it ran or was never scheduled.
        game.h.advance(0.11);
        EXPECT_FALSE(game.home().isScheduled("saveScreenShot")) << c.name << ": taken after 0.1 s";
        EXPECT_EQ(std::filesystem::exists(game.h.writablePath() + "screenshot.png"), c.screenshot) << c.name;
    }
}

// The flag is consumed by the first entry, so the second one neither opens the dialog nor reports
// the event again.
TEST(HomeEntry, ReturnFromTheEndingOpensItsDialogOnce) {
    HomeGame game;
    GameManager::getInstance()->returnedFromEnding = true;
    game.enterHome();
    const std::string text = Settings::getString(game.home().settings, "tutorial/dialog_text10");
    // The result is kept in a variable because the second entry below changes what is on screen;
    // it is checked at the end.
    const bool dialogShown = game.dialogShows(text);
    EXPECT_FALSE(GameManager::getInstance()->returnedFromEnding);
    const std::vector<eng::JavaArgs> ending = {
        {std::string("RESULT"), std::string("END"), std::string("エンディング")}};
    EXPECT_EQ(game.javaCalls("trackEvent"), ending);

    game.enterHome();
    EXPECT_FALSE(game.dialogShows(text));
    // The list still holds a single call, which shows that the second entry added none.
    EXPECT_EQ(game.javaCalls("trackEvent"), ending);
    EXPECT_TRUE(dialogShown);
}

}  // namespace
