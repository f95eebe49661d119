// The header bar of the tab scenes and the timers it owns: the growth tick (counts,
// highest count, labels, boost styling, status notifications, the raid re-arm after
// a resume), the boosted label's pulse and the boost countdown.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Widget.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "game/common/NotificationNames.h"
#include "tests/game/support/BareScene.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/SettingsEdit.h"

namespace {

using game::test::BareScene;
using game::test::GameHarness;

// A booted game showing the tab scene `sceneId`, built after `preset` has written
// the store.
struct TabScreen {
    // `settings` changes a server copy of the settings, which the scene reads.
    explicit TabScreen(int sceneId, const std::function<void(eng::KeyValueStore&)>& preset = {},
                       const std::function<void(eng::ValueMap&)>& settings = {}) {
        // The order matters. The boot writes the launch defaults, which would overwrite a preset
        // made earlier, and the scene reads the store and the settings while it is being built, so
        // both must be in place before enterScene.
        h.boot();
        if (preset) preset(h.store());
        if (settings) h.writeServerSettings(settings);
        h.enterScene(sceneId, &BareScene::createScene);
    }
    Common& scene() { return *h.runningLayer(); }
    eng::Label* label(int tag) { return dynamic_cast<eng::Label*>(scene().layoutHeader->getChildByTag(tag)); }
    eng::Label* countLabel() { return label(2003); }
    eng::Label* productionLabel() { return label(2004); }
    std::string stored(const char* key) { return h.store().getStringForKey(key, "unset"); }

    GameHarness h;
};

// The notifications of `names` posted while it lives, in order.
class PostRecorder {
public:
    // Each name gets its own observer, whose callback holds `this` and the name's pointer: the
    // recorder must stay where it was built, and the names must outlive it. The observers add to
    // one list, so the order between different names is kept too.
    explicit PostRecorder(const std::vector<const char*>& names) {
        for (const char* name : names) {
            eng::NotificationCenter::getInstance()->addObserver(this, name,
                                                                [this, name](eng::Ref*) { posted.emplace_back(name); });
        }
    }
    // Without this the center would keep callbacks into a destroyed recorder. The tests declare
    // the recorder after the screen, so it is destroyed, and unregistered, before the harness
    // goes.
    ~PostRecorder() { eng::NotificationCenter::getInstance()->removeAllObservers(this); }
    long count(const std::string& name) const { return std::count(posted.begin(), posted.end(), name); }

    std::vector<std::string> posted;
};

TEST(HeaderBar, HangsFromTheTopWithTheCountAndTheProductionPerSecond) {
    // The two labels treat fractions differently: the count 1234567.8 is cut to 1,234,567, while
    // the production 1234.56 is rounded to 1,234.6.
    TabScreen screen(kSceneRecord, [](eng::KeyValueStore& store) {
        store.setStringForKey(SaveData::kCurrentCount, "1234567.800000");
        store.setStringForKey(SaveData::kFecundity, "1234.560000");
    });
    Common& scene = screen.scene();
    ASSERT_NE(scene.headerRoot, nullptr);
    EXPECT_EQ(scene.getChildByTag(2001), scene.headerRoot.get());
    EXPECT_EQ(scene.headerRoot->getLocalZOrder(), 10);
    // Anchor (0, 1) is the bar's top left corner, so a y equal to the window's height puts its top
    // edge on the window's.
    EXPECT_EQ(scene.headerRoot->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(scene.headerRoot->getPositionY(), eng::Director::getInstance()->getWinSize().height);
    ASSERT_NE(screen.countLabel(), nullptr);
    ASSERT_NE(screen.productionLabel(), nullptr);
    EXPECT_EQ(screen.countLabel()->getString(), "1,234,567匹");
    EXPECT_EQ(screen.productionLabel()->getString(), "1,234.6匹/秒");
    EXPECT_EQ(screen.productionLabel()->getColor(), eng::Color3B::WHITE);
    // Both labels are placed from the middle of the bar, the count 20 units above it and the
    // production 15 below.
    const eng::Size bar = scene.headerRoot->getContentSize();
    EXPECT_EQ(screen.countLabel()->getPosition(), eng::Vec2(bar.width / 2, bar.height / 2 + 20));
    EXPECT_EQ(screen.productionLabel()->getPosition(), eng::Vec2(bar.width / 2, bar.height / 2 - 15));
    EXPECT_FALSE(scene.btnBd->isVisible());
    EXPECT_FALSE(scene.btnApp->isVisible());
}

// The limit is counted in bytes but must not split a character: 匹 takes three bytes in UTF-8, so
// 50 bytes hold sixteen of them, 48 bytes, and the two left over stay unused. With one-byte
// letters all 50 are used.
TEST(HeaderBar, AUnitWordIsCutToFiftyBytesAtACharacterBoundary) {
    const std::string hugeUnit(100'000 / 3 * 3, 'x');
    const std::string japaneseUnit = [] {
        std::string unit;
        while (unit.size() < 100'000) unit += "匹";
        return unit;
    }();
    // `unit` is a reference, so both strings above have to outlive the table.
    const struct {
        const char* name;
        const std::string& unit;
        std::string shown;
    } cases[] = {
        {"a 100 KB unit word", hugeUnit, "1,234" + std::string(50, 'x')},
        {"three bytes a character: sixteen of them", japaneseUnit, "1,234" + japaneseUnit.substr(0, 48)},
    };
    for (const auto& c : cases) {
        TabScreen screen(
            kSceneRecord, [](eng::KeyValueStore& store) { store.setStringForKey(SaveData::kCurrentCount, "1234"); },
            [&c](eng::ValueMap& tree) { game::test::setSetting(tree, "common/unit", eng::Value(c.unit)); });
        screen.h.advance(0.05);
        EXPECT_EQ(screen.countLabel()->getString(), c.shown) << c.name;
    }
}

// Twelve units at 1e308 go beyond the range of a double, and infinity is already there. The stored
// texts must stop at the largest signed 64-bit integer, 9223372036854775807, and the label must
// still group it without overflow.
TEST(GrowthTick, AProductionBeyondTheNumbersRangeIsStoredAtTheCountLimit) {
    for (const double perUnit : {1e308, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(perUnit);
        TabScreen screen(
            kSceneShop, [](eng::KeyValueStore& store) { store.setIntegerForKey(SaveData::classCountKey(1), 12); },
            [perUnit](eng::ValueMap& tree) { game::test::setSetting(tree, "classes/1/fecundity", eng::Value(perUnit)); });
        // Stores the production that follows from the owned classes. The preset has only stored a
        // class count, and the growth tick works from the stored production.
        screen.scene().updateFecundity();
        screen.h.advance(1.0);
        EXPECT_EQ(screen.stored(SaveData::kFecundity), "9223372036854775807.000000");
        EXPECT_EQ(screen.stored(SaveData::kCurrentCount), "9223372036854775807.000000");
        EXPECT_EQ(screen.stored(SaveData::kTotalCount), "9223372036854775807.000000");
        EXPECT_EQ(screen.countLabel()->getString(), "9,223,372,036,854,775,807匹");
    }
}

// 12 x -1,000,000 would be a loss of twelve million a second. The production is stored as 0
// instead, so twenty ticks leave the count at 1000.
TEST(GrowthTick, ANegativeProductionTakesNothingFromTheCounts) {
    TabScreen screen(
        kSceneShop,
        [](eng::KeyValueStore& store) {
            store.setIntegerForKey(SaveData::classCountKey(1), 12);
            store.setStringForKey(SaveData::kCurrentCount, "1000");
        },
        [](eng::ValueMap& tree) { game::test::setSetting(tree, "classes/1/fecundity", eng::Value(-1e6)); });
    screen.scene().updateFecundity();
    screen.h.advance(1.0);
    EXPECT_EQ(screen.stored(SaveData::kFecundity), "0.000000");
    EXPECT_EQ(screen.stored(SaveData::kCurrentCount), "1000.000000");
}

// One tick covers 0.05 s: at 3.0 a second it adds 3 / 20 = 0.15, so 10 becomes 10.15 and the total
// 100.15, while the label still shows 10 because it drops the fraction. The counts are kept as
// text with six decimals, and after twenty ticks the steps must add up to 3 without drift.
TEST(GrowthTick, AddsATwentiethOfTheProductionToBothCountsEveryTwentiethOfASecond) {
    struct Case {
        const char* name;
        const char* current;
        const char* fecundity;
        double seconds;
        const char* expectedCurrent;
        const char* expectedTotal;
        const char* expectedLabel;
    };
    const Case cases[] = {
        {"one tick at 3.0", "10", "3.000000", 0.05, "10.150000", "100.150000", "10匹"},
        {"twenty ticks add exactly 3.0", "10", "3.000000", 1.0, "13.000000", "103.000000", "13匹"},
        {"integer text from a door tap is read in full", "150", "0.000000", 0.05, "150.000000", "100.000000",
         "150匹"},
    };
    for (const Case& c : cases) {
        TabScreen screen(kSceneShop, [&c](eng::KeyValueStore& store) {
            store.setStringForKey(SaveData::kCurrentCount, c.current);
            store.setStringForKey(SaveData::kTotalCount, "100");
            store.setStringForKey(SaveData::kFecundity, c.fecundity);
        });
        screen.h.advance(c.seconds);
        EXPECT_EQ(screen.stored(SaveData::kCurrentCount), c.expectedCurrent) << c.name;
        EXPECT_EQ(screen.stored(SaveData::kTotalCount), c.expectedTotal) << c.name;
        EXPECT_EQ(screen.countLabel()->getString(), c.expectedLabel) << c.name;
    }
}

// With no production the count stays at 100. The first tick finds it above the record of 99.5 and
// stores 100; on the next two it is equal, which does not count as passing. The new record is
// stored on each of the three screens, but the posts go out on the record screen alone.
TEST(GrowthTick, TellsOnlyTheRecordScreenAboutAPassedHighestCountAndEveryTick) {
    struct Case {
        int sceneId;
        long highestPosts;
        long statusPosts;
    };
    const Case cases[] = {{kSceneRecord, 1, 3}, {kSceneShop, 0, 0}, {kSceneHome, 0, 0}};
    for (const Case& c : cases) {
        TabScreen screen(c.sceneId, [](eng::KeyValueStore& store) {
            store.setStringForKey(SaveData::kCurrentCount, "100");
            store.setStringForKey(SaveData::kHighestCount, "99.5");
            store.setStringForKey(SaveData::kFecundity, "0");
        });
        // Made after the scene, so posts sent while it was being built are not counted.
        PostRecorder posts({notice::kUpdateHighestStatus, notice::kUpdateStatus});
        screen.h.advance(0.15);  // three ticks; the count passes the record on the first only
        EXPECT_EQ(screen.stored(SaveData::kHighestCount), "100.000000") << "sceneId " << c.sceneId;
        EXPECT_EQ(posts.count(notice::kUpdateHighestStatus), c.highestPosts) << "sceneId " << c.sceneId;
        EXPECT_EQ(posts.count(notice::kUpdateStatus), c.statusPosts) << "sceneId " << c.sceneId;
    }
}

// The pulse runs between the label's normal scale of 0.48 and 0.552, which is 15 percent larger.
// The boost is preset before the scene is built, so the scene's timers find it already running.
TEST(GrowthTick, BoostedProductionIsOrangeAndPulsesUntilTheBoostEnds) {
    TabScreen screen(kSceneShop, [](eng::KeyValueStore& store) {
        store.setIntegerForKey(SaveData::kIsBoost, 1);
        store.setIntegerForKey(SaveData::kBoostTime, 3);  // ends at the countdown's third call, at 3.0 s
    });
    eng::Label* label = screen.productionLabel();
    ASSERT_NE(label, nullptr);
    // Both start outside the scale's range, so the first frame replaces them.
    float smallest = 10;
    float largest = 0;
    for (int frame = 0; frame < 170; ++frame) {  // to 2.85 s
        screen.h.step();
        smallest = std::min(smallest, label->getScaleX());
        largest = std::max(largest, label->getScaleX());
    }
    EXPECT_EQ(label->getColor(), eng::Color3B(255, 156, 33));
    EXPECT_FLOAT_EQ(smallest, 0.48f);
    EXPECT_FLOAT_EQ(largest, 0.552f);

    // The boost ends at 3.0 s; the tick after it scales back within 0.4 s.
    screen.h.advance(0.65);
    EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kIsBoost, -1), 0);
    EXPECT_EQ(label->getScaleX(), 0.48f);
    EXPECT_EQ(label->getColor(), eng::Color3B::WHITE);
    EXPECT_FALSE(screen.scene().isScheduled(Common::kBoostPulseTimer));
    // Keeps watching after the timer is gone, because a scale action still running would move the
    // label again.
    for (int frame = 0; frame < 90; ++frame) {
        screen.h.step();
        EXPECT_EQ(label->getScaleX(), 0.48f) << "frame " << frame;
    }
}

// The countdown logs the time left, one second less on each call: three seconds are three calls,
// 3, 2 and 1, and the last of them ends the boost without a further call for 0. A stored time of 0
// still takes one call to end. On the shop each call posts the label's update and then the
// button's; a chargesItemNo of 2 puts the dialog's post in front of both.
TEST(BoostCountdown, EndsTheBoostOnItsLastCallAndTellsTheShop) {
    struct Case {
        const char* name;
        int sceneId;
        int boostTime;
        int chargesItemNo;
        std::vector<std::string> logged;
        std::vector<std::string> posted;
    };
    const std::string label = notice::kUpdateBoostLabel;
    const std::string button = notice::kUpdateBoostButton;
    const std::string charges = notice::kUpdateChargesDialog;
    const Case cases[] = {
        {"three seconds on the shop", kSceneShop, 3, 0, {"Boost残り:3", "Boost残り:2", "Boost残り:1"},
         {label, button, label, button, label, button}},
        {"one second ends at the first call", kSceneShop, 1, 0, {"Boost残り:1"}, {label, button}},
        {"no time left ends at the first call", kSceneShop, 0, 0, {"Boost残り:0"}, {label, button}},
        {"a charge dialog is told first", kSceneShop, 1, 2, {"Boost残り:1"}, {charges, label, button}},
        {"other screens are told nothing", kSceneClass, 2, 2, {"Boost残り:2", "Boost残り:1"}, {}},
    };
    for (const Case& c : cases) {
        TabScreen screen(c.sceneId, [&c](eng::KeyValueStore& store) {
            store.setIntegerForKey(SaveData::kIsBoost, 1);
            store.setIntegerForKey(SaveData::kBoostTime, c.boostTime);
            store.setStringForKey(SaveData::kFecundity, "999.000000");  // stale: nothing is owned
        });
        screen.scene().chargesItemNo = c.chargesItemNo;
        PostRecorder posts({notice::kUpdateChargesDialog, notice::kUpdateBoostLabel, notice::kUpdateBoostButton});
        screen.h.log().clear();
        // Runs 2.5 s past the boost's length, so that a call too many would show in the log or the
        // posts.
        screen.h.advance(c.boostTime + 2.5);

        std::vector<std::string> logged;
        for (const std::string& line : screen.h.log().messages()) {
            if (line.starts_with("Boost残り:")) logged.push_back(line);
        }
        EXPECT_EQ(logged, c.logged) << c.name;
        EXPECT_EQ(posts.posted, c.posted) << c.name;
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kIsBoost, -1), 0) << c.name;
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kBoostTime, -1), 0) << c.name;
        // Ending the boost computes the production afresh; no class is owned, so the stale 999
        // becomes 0.
        EXPECT_EQ(screen.stored(SaveData::kFecundity), "0.000000") << c.name;
        EXPECT_FALSE(screen.scene().isScheduled(Common::kBoostCountdownTimer)) << c.name;
    }
}

// The first tick after a resume handles the flag that the resume left. Without a raid it picks a
// new delay and stores it with the current time; during a raid it sends the enemy to attack again
// and keeps the stored schedule. With raids removed it just clears the flag, and on the home
// screen it leaves the flag set.
TEST(GrowthTick, AfterAResumeRearmsTheRaidOnTheOtherTabsAndLeavesHomeItsFlag) {
    enum class Rearm { Fresh, AttackAtOnce, None };
    struct Case {
        const char* name;
        int sceneId;
        bool raidNow;
        bool enemyDelete;
        bool flagAfter;
        Rearm rearm;
    };
    const Case cases[] = {
        {"shop, no raid running: a fresh delay", kSceneShop, false, false, false, Rearm::Fresh},
        {"class, no raid running: a fresh delay", kSceneClass, false, false, false, Rearm::Fresh},
        {"record, raid running: the enemy attacks again", kSceneRecord, true, false, false, Rearm::AttackAtOnce},
        {"home keeps the flag for the home screen", kSceneHome, false, false, true, Rearm::None},
        {"raids removed: the flag is only cleared", kSceneShop, false, true, false, Rearm::None},
    };
    for (const Case& c : cases) {
        GameHarness h;
        // A short raid delay, so that the fresh timer is seen firing.
        h.writeServerSettings([](eng::ValueMap& tree) {
            game::test::setSetting(tree, "common/ENEMY_SECOND", 1);
            game::test::setSetting(tree, "common/ENEMY_SECOND_SUM", 2);
        });
        h.boot();
        eng::KeyValueStore& store = h.store();
        store.setBoolForKey(SaveData::kTutorialEnd, true);
        store.setBoolForKey(SaveData::kDidFinishLaunching, false);
        store.setBoolForKey(SaveData::kRaidNow, c.raidNow);
        store.setBoolForKey(SaveData::kEnemyDelete, c.enemyDelete);
        const auto armedAt = static_cast<int32_t>(h.wallClock().now());
        store.setIntegerForKey(SaveData::kRaidSchedule, armedAt);
        store.setIntegerForKey(SaveData::kRaidScheduleTime, 5000);  // the timer the scene restores
        h.enterScene(c.sceneId, &BareScene::createScene);
        Common& scene = *h.runningLayer();
        // Set only now, so that the tick called below meets the flag and not the building of the
        // scene.
        store.setBoolForKey(SaveData::kWillEnterForeground, true);
        h.log().clear();
        // Called directly and not through advance(), so the clock stands still and the new
        // schedule time can be compared with now() exactly.
        scene.updateNaviBarLabel(0);  // the first tick after the resume

        EXPECT_EQ(store.getBoolForKey(SaveData::kWillEnterForeground, false), c.flagAfter) << c.name;
        EXPECT_EQ(h.logged("復帰！敵襲撃中!"), c.rearm == Rearm::AttackAtOnce) << c.name;
        EXPECT_EQ(store.getBoolForKey(SaveData::kTabBatchHome, false), c.rearm == Rearm::AttackAtOnce) << c.name;
        if (c.rearm == Rearm::AttackAtOnce) {
            // The move the scene restored at 0.5 s is not made a second time.
            EXPECT_FALSE(scene.isScheduled(Common::kMoveEnemyTimer)) << c.name;
        }
        if (c.rearm != Rearm::Fresh) {
            EXPECT_FALSE(h.logged("復帰！敵襲撃まで:")) << c.name;
            EXPECT_EQ(store.getIntegerForKey(SaveData::kRaidSchedule, 0), armedAt) << c.name;
            continue;
        }
        std::string line;
        for (const std::string& message : h.log().messages()) {
            if (message.starts_with("復帰！敵襲撃まで:")) line = message;
        }
        ASSERT_FALSE(line.empty()) << c.name;
        // The test knows beforehand only that the delay is at most 2, so it reads the value from
        // the log line and compares it with the stored one. std::stoi stops at the first character
        // that is no digit.
        const int delay = std::stoi(line.substr(std::string("復帰！敵襲撃まで:").size()));
        EXPECT_EQ(store.getIntegerForKey(SaveData::kRaidScheduleTime, -1), delay) << c.name;
        EXPECT_EQ(store.getIntegerForKey(SaveData::kRaidSchedule, 0), h.wallClock().now()) << c.name;
        EXPECT_LE(delay, 2) << c.name;
        // The restored 5000 s timer is gone: the raid comes after the fresh delay.
        EXPECT_TRUE(scene.isScheduled(Common::kAddEnemyTimer)) << c.name;
        // A tenth of a second more than the delay, so that the timer has had its time to fire and
        // is no longer scheduled.
        h.advance(delay + 0.1);
        EXPECT_FALSE(scene.isScheduled(Common::kAddEnemyTimer)) << c.name;
    }
}

}  // namespace
