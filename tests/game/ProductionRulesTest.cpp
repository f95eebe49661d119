// The economic rules of the scene base: the production formula with its
// single-precision factors, unit prices (saturating at the 64-bit limit), the counts
// of released classes and levels, spending the count, and reincarnation.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "tests/game/support/BareScene.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/SettingsEdit.h"

namespace {

using game::test::BareScene;
using game::test::GameHarness;
using game::test::setSetting;

// Each test boots a game through Economy, writes owned units, levels and other progress straight
// into the key-value store, calls one economy method of the running Common layer and reads the
// result back from its return value or the store. The store is thus the shared state: whatever one
// case leaves there is seen by the next, so a table runs on one game only where each case sets the
// keys it depends on, and otherwise builds a new game. Settings are a second input, fixed when the
// Economy is built. Amounts are compared as stored text, which pins six decimals as well as the
// value.
constexpr long long kHighestPrice = std::numeric_limits<long long>::max();

// A booted game on the class tab, whose settings carry `changes`.
struct Economy {
    // A default-constructed std::function tests false, so an Economy without an argument skips the
    // write and runs on the settings the harness already has. The settings go in before the boot
    // and the scene, so both start with them in place.
    explicit Economy(const std::function<void(eng::ValueMap&)>& changes = {}) {
        if (changes) h.writeServerSettings(changes);
        h.boot();
        h.enterScene(kSceneClass, &BareScene::createScene);
    }
    // Looked up afresh on each call, because the running layer changes with the scene: after a
    // reincarnation has faded home this is no longer the layer built here.
    Common& scene() { return *h.runningLayer(); }
    // The fallback is a text no amount can produce, so a key that was never written fails a
    // comparison instead of passing for a zero.
    std::string stored(const char* key) { return h.store().getStringForKey(key, "unset"); }

    GameHarness h;
};

// Class 1 produces 0.5 a unit; level 3 doubles, the class item adds half, a
// reincarnation adds half, boost 1 doubles.
void formulaSettings(eng::ValueMap& tree) {
    // The factors are chosen so that each leaves a recognisable mark: 10 units give 10 * 0.5 = 5,
    // level 3 and the item make that 5 * 2 * 1.5 = 15, and two reincarnations multiply by 1 + 2 *
    // 0.5 = 2.
    setSetting(tree, "classes/1/fecundity", 0.5);
    setSetting(tree, "classes/mag/3", 2.0);
    setSetting(tree, "item/class/mag", 1.5);
    setSetting(tree, "common/REINCARNATION_BONUS", 0.5);
    setSetting(tree, "item/boost/1/effect_mag", 2.0);
}

// The factors multiply, while the reincarnations first add up to a single one. With everything on,
// 10 * 0.5 * 2 * 1.5 * 2 * 2 = 60 is multiplied by the production level's 1.3, which as a widened
// float is about 1.29999995, and 77.9999971 prints as 77.999997. The same tiny error on 5 units'
// worth vanishes in the sixth decimal, so that case reads 6.500000.
TEST(ProductionFormula, CombinesUnitsLevelsItemProductionLevelReincarnationsAndBoost) {
    struct Case {
        const char* name;
        int count;
        int level;
        bool item;
        int fecundityLevel;
        int reincarnation;
        int boost;
        const char* expected;
    };
    // Production levels outside 1 to 7, including zero and negative ones, are expected to give the
    // factor 2, as level 8 does. A boost number with no multiplier in the settings must give 1 and
    // not 0, or the production would vanish.
    const Case cases[] = {
        {"nothing owned, whatever else", 0, 3, true, 5, 2, 1, "0.000000"},
        {"10 units at 0.5", 10, 1, false, 1, 0, 0, "5.000000"},
        {"production level 2: 6.4999997... rounds", 10, 1, false, 2, 0, 0, "6.500000"},
        {"two reincarnations at 0.5 double it", 10, 1, false, 1, 2, 0, "10.000000"},
        {"level 3 and the class item", 10, 3, true, 1, 0, 0, "15.000000"},
        {"boost 1", 10, 1, false, 1, 0, 1, "10.000000"},
        {"a boost without a multiplier counts as none", 10, 1, false, 1, 0, 7, "5.000000"},
        {"production level 8", 10, 1, false, 8, 0, 0, "10.000000"},
        {"production level 0", 10, 1, false, 0, 0, 0, "10.000000"},
        {"negative production level", 10, 1, false, -3, 0, 0, "10.000000"},
        {"everything at once", 10, 3, true, 2, 2, 1, "77.999997"},
    };
    // One game serves the whole table, since each case overwrites all six inputs below; a new
    // input to the formula has to be set in the loop too, or it would leak from case to case.
    Economy game(formulaSettings);
    eng::KeyValueStore& store = game.h.store();
    for (const Case& c : cases) {
        store.setIntegerForKey(SaveData::classCountKey(1), c.count);
        store.setIntegerForKey(SaveData::classLevelKey(1), c.level);
        store.setBoolForKey(SaveData::classItemKey(1), c.item);
        store.setIntegerForKey(SaveData::kFecundityLevel, c.fecundityLevel);
        store.setIntegerForKey(SaveData::kReincarnation, c.reincarnation);
        store.setIntegerForKey(SaveData::kIsBoost, c.boost);
        // Writing the inputs changes nothing by itself; the stored production moves only when this
        // recomputes it from the store.
        game.scene().updateFecundity();
        EXPECT_EQ(game.stored(SaveData::kFecundity), c.expected) << c.name;
    }
}

// A production of a million shifts the rounding error of a float factor into the printed decimals.
// Factors written as doubles would give a plain 1300000.000000 at level 2, so this test fails if
// someone changes their type.
TEST(ProductionFormula, FactorsAndBonusAreSinglePrecisionConstantsWidened) {
    struct Case {
        int fecundityLevel;
        float bonus;
        int reincarnation;
        const char* expected;  // one unit producing a million
    };
    // Levels 1, 4 and 8 come out exact because 1, 1.5 and 2 have exact binary forms. In the last
    // case 0.1f widens to 0.10000000149 and is added to 1 in double precision, giving
    // 1100000.001490; a sum in single precision would give 1100000.023842.
    const Case cases[] = {
        {1, 0.5f, 0, "1000000.000000"}, {2, 0.5f, 0, "1299999.952316"}, {3, 0.5f, 0, "1399999.976158"},
        {4, 0.5f, 0, "1500000.000000"}, {5, 0.5f, 0, "1700000.047684"}, {6, 0.5f, 0, "1799999.952316"},
        {7, 0.5f, 0, "1899999.976158"}, {8, 0.5f, 0, "2000000.000000"}, {1, 0.1f, 1, "1100000.001490"},
    };
    for (const Case& c : cases) {
        // The bonus is a setting and not a stored value, so each case needs a game of its own.
        Economy game([&c](eng::ValueMap& tree) {
            setSetting(tree, "classes/1/fecundity", 1e6);
            setSetting(tree, "common/REINCARNATION_BONUS", c.bonus);
        });
        game.h.store().setIntegerForKey(SaveData::classCountKey(1), 1);
        game.h.store().setIntegerForKey(SaveData::kFecundityLevel, c.fecundityLevel);
        game.h.store().setIntegerForKey(SaveData::kReincarnation, c.reincarnation);
        game.scene().updateFecundity();
        EXPECT_EQ(game.stored(SaveData::kFecundity), c.expected) << "level " << c.fecundityLevel;
    }
}

// The price is the class's release price times 1.15 to the power of the units owned, cut to a
// whole number: 100 * 1.15 * 1.15 = 132.25 becomes 132. The limit has to be applied before the
// conversion to an integer, because converting a double that is out of range is undefined in C++.
TEST(UnitPrice, GrowsBy15PercentPerUnitTruncatedAndSaturatesAtThe64BitLimit) {
    struct Case {
        const char* name;
        int classNumber;
        int count;
        long long expected;
    };
    // The two saturating cases overflow differently. 9000000000000000000 * 1.15 is about 1.035e19,
    // still an ordinary double but above the 64-bit limit of about 9.22e18, while 1.15 to the
    // power of 100000 is beyond what a double can hold at all.
    const Case cases[] = {
        {"no unit yet", 1, 0, 100},
        {"one unit: 114.99999999999999 truncates", 1, 1, 114},
        {"two units", 1, 2, 132},
        {"beyond the range saturates", 2, 1, kHighestPrice},
        {"an endless growth saturates", 1, 100000, kHighestPrice},
    };
    Economy game([](eng::ValueMap& tree) {
        setSetting(tree, "classes/1/1/release", "100");
        setSetting(tree, "classes/2/1/release", "9000000000000000000");
    });
    for (const Case& c : cases) {
        game.h.store().setIntegerForKey(SaveData::classCountKey(c.classNumber), c.count);
        EXPECT_EQ(game.scene().getRelease(c.classNumber), c.expected) << c.name;
    }
}

// A level counts only while its class has at least one unit. In the second case classes 1 and 4
// count, with levels 3 + 2 = 5, and class 7 adds nothing although its stored level is 4.
TEST(ReleasedClasses, CountOwnedClassesAndSumTheirLevels) {
    struct Owned {
        int classNumber;
        int count;
        int level;
    };
    struct Case {
        const char* name;
        std::vector<Owned> owned;
        int classes;
        int levels;
    };
    std::vector<Owned> everyClassAtLevel4;
    for (int n = 1; n <= 11; ++n) everyClassAtLevel4.push_back({n, 1, 4});
    const Case cases[] = {
        {"none", {}, 0, 0},
        {"a class without units does not count its level", {{1, 3, 3}, {4, 1, 2}, {7, 0, 4}}, 2, 5},
        {"all eleven at level 4", everyClassAtLevel4, 11, 44},
    };
    for (const Case& c : cases) {
        // The cases name only the classes they touch, so a shared game would still hold the units
        // of the case before.
        Economy game;
        for (const Owned& o : c.owned) {
            game.h.store().setIntegerForKey(SaveData::classCountKey(o.classNumber), o.count);
            game.h.store().setIntegerForKey(SaveData::classLevelKey(o.classNumber), o.level);
        }
        EXPECT_EQ(game.scene().getReleaseClass(), c.classes) << c.name;
        EXPECT_EQ(game.scene().getReleaseCount(), c.levels) << c.name;
        // Expected true in every case, even with no unit owned: isReleaseClass does not follow the
        // unit counts that the two methods above read.
        EXPECT_TRUE(game.scene().isReleaseClass(5)) << c.name;
    }
}

// An amount is paid when it is not negative and the count covers it, equality included, so a count
// of 10 can be spent down to zero.
TEST(Spending, PaysFromTheCountOrRefusesAndLeavesItAsItWas) {
    struct Case {
        const char* name;
        const char* current;
        long long amount;
        bool paid;
        const char* after;
    };
    const Case cases[] = {
        {"half a unit short", "9.5", 10, false, "9.5"},
        {"the whole count", "10", 10, true, "0.000000"},
        {"integer text is read in full", "150", 100, true, "50.000000"},
        {"a negative amount would add", "10", -5, false, "10"},
        {"a saturated price", "5000", kHighestPrice, false, "5000"},
    };
    Economy game;
    for (const Case& c : cases) {
        game.h.store().setStringForKey(SaveData::kCurrentCount, c.current);
        EXPECT_EQ(game.scene().subtractCurrentCount(c.amount), c.paid) << c.name;
        // The stored text shows whether the count was written at all: a payment rewrites it with
        // six decimals, while a refusal must leave "9.5" as it stands and not turn it into
        // "9.500000".
        EXPECT_EQ(game.stored(SaveData::kCurrentCount), c.after) << c.name;
    }
}

// Below 8 the new level is the old one plus 1 but at least 5, so 3 jumps to 5 and 5 goes to 6.
// From 8 on it stays, and a stored 12 is not pulled down to 8.
TEST(Reincarnation, RaisesTheProductionLevelToAtLeastFive) {
    const std::pair<int, int> cases[] = {{0, 5}, {3, 5}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 8}, {12, 12}};
    for (const auto& [before, after] : cases) {
        Economy game;
        game.h.store().setIntegerForKey(SaveData::kFecundityLevel, before);
        game.scene().reincarnation();
        EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::kFecundityLevel, -1), after) << "from " << before;
    }
}

// The values seeded for the reset differ from what the reset writes, for example level 4 against 1
// and raid attacks 1 against 5, so a key it forgets shows up as a failure.
TEST(Reincarnation, ResetsTheRunKeepsTheRecordsAndFadesHomeInTwoSeconds) {
    Economy game;
    GameHarness& h = game.h;
    eng::KeyValueStore& store = h.store();
    store.setBoolForKey(SaveData::kTalkBoss, true);
    store.setStringForKey(SaveData::kCurrentCount, "123456.500000");
    store.setStringForKey(SaveData::kFecundity, "987.000000");
    store.setStringForKey(SaveData::kTotalCount, "5000000.000000");
    store.setStringForKey(SaveData::kHighestCount, "400000.000000");
    for (int n = 1; n <= 11; ++n) {
        store.setIntegerForKey(SaveData::classCountKey(n), n);
        store.setIntegerForKey(SaveData::classLevelKey(n), 4);
        store.setBoolForKey(SaveData::classItemKey(n), true);
    }
    store.setBoolForKey(SaveData::kRaidNow, true);
    store.setIntegerForKey(SaveData::kRaidAttack, 1);
    store.setIntegerForKey(SaveData::kRaidSchedule, 1000);
    store.setIntegerForKey(SaveData::kRaidScheduleTime, 300);
    store.setIntegerForKey(SaveData::kGameMiddleTime, 77);
    store.setIntegerForKey(SaveData::kGameJustBeforeTime, 88);
    store.setIntegerForKey(SaveData::kReincarnation, 2);
    store.setBoolForKey(SaveData::kReincarnationPossible, true);
    store.setIntegerForKey(SaveData::kIsBoost, 1);
    store.setIntegerForKey(SaveData::kBoostTime, 30);
    store.setBoolForKey(SaveData::kTabBatchShop, true);
    // Drops the calls made while booting and entering the scene, so that those found below come
    // from the reincarnation.
    h.java().clearCalls();

    game.scene().reincarnation();

    // The fallbacks in these reads are the opposite of the expected value, or -1 for numbers, so a
    // key that was deleted instead of reset fails as well.
    EXPECT_FALSE(store.getBoolForKey(SaveData::kTalkBoss, true));
    // The count is reset to the text "0" while the production is written with six decimals; the
    // two forms are not interchangeable in these comparisons.
    EXPECT_EQ(game.stored(SaveData::kCurrentCount), "0");
    // Not recomputed: the production stays 0 until the next recomputation.
    EXPECT_EQ(game.stored(SaveData::kFecundity), "0.000000");
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(store.getIntegerForKey(SaveData::classCountKey(n), -1), 0) << "class " << n;
        EXPECT_EQ(store.getIntegerForKey(SaveData::classLevelKey(n), -1), 1) << "class " << n;
        EXPECT_FALSE(store.getBoolForKey(SaveData::classItemKey(n), true)) << "class " << n;
    }
    EXPECT_FALSE(store.getBoolForKey(SaveData::kRaidNow, true));
    EXPECT_EQ(store.getIntegerForKey(SaveData::kRaidAttack, -1), 5);  // common/RAID_ATTACK
    EXPECT_EQ(store.getIntegerForKey(SaveData::kRaidSchedule, -1), 0);
    EXPECT_EQ(store.getIntegerForKey(SaveData::kRaidScheduleTime, -1), 0);
    // The clock has not been advanced since the call, so the new start time must equal the present
    // second exactly.
    EXPECT_EQ(store.getIntegerForKey(SaveData::kGameStartTime, -1), h.wallClock().now());
    EXPECT_EQ(store.getIntegerForKey(SaveData::kGameMiddleTime, -1), 0);
    EXPECT_EQ(store.getIntegerForKey(SaveData::kGameJustBeforeTime, -1), 0);
    EXPECT_EQ(store.getIntegerForKey(SaveData::kReincarnation, -1), 3);
    EXPECT_FALSE(store.getBoolForKey(SaveData::kReincarnationPossible, true));
    // Kept.
    EXPECT_EQ(game.stored(SaveData::kTotalCount), "5000000.000000");
    EXPECT_EQ(game.stored(SaveData::kHighestCount), "400000.000000");
    EXPECT_EQ(store.getIntegerForKey(SaveData::kIsBoost, -1), 1);
    EXPECT_EQ(store.getIntegerForKey(SaveData::kBoostTime, -1), 30);
    EXPECT_TRUE(store.getBoolForKey(SaveData::kTabBatchShop, false));

    // The ranking with the new count, then the analytics event.
    std::vector<eng::JavaCall> calls;
    // Keeps just the two methods of interest, in the order they were called; other Java calls may
    // come in between without failing the test.
    for (const eng::JavaCall& call : h.java().calls()) {
        if (call.method.methodName == "sendReincarnationRanking" || call.method.methodName == "trackEvent") {
            calls.push_back(call);
        }
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (eng::JavaArgs{std::string("reincarnation"), int64_t{3}}));
    EXPECT_EQ(calls[1].args, (eng::JavaArgs{std::string("RESULT"), std::string("転生"), std::string("03回")}));

    // The scene id switches at once, while the fade is still to run.
    EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneHome);
    // The two checks bracket the fade's 2 seconds: at 1.95 s the transition is still the running
    // scene, at 2.05 s it has given way.
    h.advance(1.95);
    EXPECT_NE(dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene()), nullptr);
    h.advance(0.1);
    EXPECT_EQ(dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_EQ(h.runningSceneClass(), "MainScene");
}

}  // namespace
