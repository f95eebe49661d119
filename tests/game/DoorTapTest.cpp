// The door tap and the ranking button of the home screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/common/Settings.h"
#include "tests/game/HomeScreenFixture.h"

namespace {

using home::test::HomeGame;
using home::test::setSetting;

constexpr const char* kDoorPath = "mainLayout/bg/scrollMain/imgSquare/btnDoor";

// Returns the "+N" labels in child order, so with labels added one after another the first is the
// oldest. The pointers are borrowed and hold only while the label is still on the door. A node
// with this tag that is not a Label would come back as null.
std::vector<eng::Label*> tapLabels(eng::Node* door) {
    std::vector<eng::Label*> labels;
    for (const auto& child : door->getChildren()) {
        if (child->getTag() == 4160) labels.push_back(dynamic_cast<eng::Label*>(child.get()));
    }
    return labels;
}

// Each row sets up a new game, taps once and compares everything the tap can change. Counts are
// compared as decimal strings, so the values near the 64-bit limit are checked digit by digit.
TEST(DoorTap, AddsTheLevelsValueToTheCountsAndCountsTheTap) {
    struct Case {
        const char* name;
        bool tutorialEnd;
        int progress;
        int level;
        const char* value;  // production/<level>/value
        const char* current;
        const char* total;
        const char* tapMade;
        const char* taps;
        // after the tap
        const char* currentAfter;
        const char* totalAfter;
        const char* tapMadeAfter;
        const char* tapsAfter;
        int progressAfter;
        const char* label;  // null: the tap did nothing
    };
    // The largest signed 64-bit value. In the saturation row 9223372036854775800 + 10 would pass
    // it by 3, so the count stops here instead of wrapping to a negative number.
    constexpr const char* kMax = "9223372036854775807";
    // The tutorial moves from 3 to 4 only when the tap brings the count to 15: 14 + 1 does, 3 + 1
    // does not. A fraction is dropped from the stored sum, so 1234.5 + 10 becomes 1244. A negative
    // value still counts the tap and shows "+0", whereas progress 2 blocks the tap altogether.
    const Case cases[] = {
        {"15th tap of the tutorial", false, 3, 1, "10", "1000", "5000", "0", "14",
         "1010", "5010", "10", "15", 4, "+10"},
        {"a tap after the tutorial", true, 0, 1, "10", "1000", "5000", "0", "14",
         "1010", "5010", "10", "15", 0, "+10"},
        {"an earlier tutorial tap", false, 3, 1, "10", "150", "150", "0", "3",
         "160", "160", "10", "4", 3, "+10"},
        {"a count with a fraction", true, 0, 1, "10", "1234.500000", "1234.500000", "20", "7",
         "1244", "1244", "30", "8", 0, "+10"},
        {"a high production level", true, 0, 8, "1000000", "0", "0", "0", "0",
         "1000000", "1000000", "1000000", "1", 0, "+1,000,000"},
        {"sums saturate at the 64-bit limit", true, 0, 1, "10", "9223372036854775800", kMax, kMax, kMax,
         kMax, kMax, kMax, kMax, 0, "+10"},
        {"tutorial before the door step", false, 2, 1, "10", "1000", "5000", "0", "14",
         "1000", "5000", "0", "14", 2, nullptr},
        {"a value below nothing gains nothing", true, 0, 1, "-5", "1000", "5000", "0", "14",
         "1000", "5000", "0", "15", 0, "+0"},
        // The value set is that of a door that does not exist; the shipped ones are read.
        {"a level below the doors is the first door's (1)", true, 0, 0, "5", "1000", "5000", "0", "14",
         "1001", "5001", "1", "15", 0, "+1"},
        {"a level above the doors is the last door's (10,000)", true, 0, 12, "5", "1000", "5000", "0", "14",
         "11000", "15000", "10000", "15", 0, "+10,000"},
    };
    for (const Case& c : cases) {
        HomeGame game(c.tutorialEnd);
        // Settings and counts are written before the home screen is entered, so the screen starts
        // from the row's values.
        game.h.writeServerSettings([&](eng::ValueMap& tree) {
            setSetting(tree, "production/" + std::to_string(c.level) + "/value", c.value);
        });
        game.h.store().setIntegerForKey(SaveData::kTutorialProgress, c.progress);
        game.h.store().setIntegerForKey(SaveData::kFecundityLevel, c.level);
        game.setCount(SaveData::kCurrentCount, c.current);
        game.setCount(SaveData::kTotalCount, c.total);
        game.setCount(SaveData::kTapFecundityCount, c.tapMade);
        game.setCount(SaveData::kTapCount, c.taps);
        game.enterHome();
        // The comparisons below are exact, so nothing but the tap may add to the counts from here
        // on.
        game.stopGrowth();
        // The tutorial's arrow, pointing at the door.
        game.courtyard()->addChild(eng::Node::create().get(), 1500, 1500);
        // Sounds made while entering the screen must not be counted with the tap's own effect.
        game.h.audio().clearCalls();

        // Must hold even in the row whose tap changes nothing. Whether the door acted is read from
        // the counts, the sound and the label.
        ASSERT_TRUE(game.h.tap(kDoorPath)) << c.name;
        EXPECT_EQ(game.count(SaveData::kCurrentCount), c.currentAfter) << c.name;
        EXPECT_EQ(game.count(SaveData::kTotalCount), c.totalAfter) << c.name;
        EXPECT_EQ(game.count(SaveData::kTapFecundityCount), c.tapMadeAfter) << c.name;
        EXPECT_EQ(game.count(SaveData::kTapCount), c.tapsAfter) << c.name;
        // The default of -1 tells a key that was never stored from a progress of 0.
        EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::kTutorialProgress, -1), c.progressAfter) << c.name;
        EXPECT_EQ(game.effectsPlayed(26), c.label ? 1 : 0) << c.name;

        // True only in the first row. There the arrow with tag 1500 must be gone and the dialog
        // must show the next text; in the other rows the arrow stays and that text does not
        // appear.
        const bool tutorialTapsDone = !c.tutorialEnd && c.progressAfter == 4;
        EXPECT_EQ(game.courtyard()->getChildByTag(1500) == nullptr, tutorialTapsDone) << c.name;
        EXPECT_EQ(game.dialogShows(Settings::getString(game.home().settings, "tutorial/dialog_text3")), tutorialTapsDone)
            << c.name;

        const std::vector<eng::Label*> labels = tapLabels(game.door());
        // An assertion, because labels[0] is read right after it.
        ASSERT_EQ(labels.size(), c.label ? 1u : 0u) << c.name;
        if (c.label == nullptr) continue;
        EXPECT_EQ(labels[0]->getString(), c.label) << c.name;
        EXPECT_EQ(labels[0]->getColor(), eng::Color3B::WHITE) << c.name;
        EXPECT_EQ(labels[0]->getHorizontalAlignment(), eng::TextHAlignment::CENTER) << c.name;
    }
}

// The badge depends on the count after the tap being equal to an unlock: 99 + 1 = 100 sets it,
// while 100 + 1 = 101 has already passed it and does not.
TEST(DoorTap, BadgesTheClassTabWhenTheTapsReachAProductionItemsUnlock) {
    struct Case {
        const char* tapsBefore;
        bool badged;
    };
    // Production items 2, 3 and 4 unlock at 100, 800 and 3000 taps.
    const Case cases[] = {
        {"99", true}, {"100", false}, {"799", true}, {"2999", true}, {"3000", false}, {"5", false},
    };
    for (const Case& c : cases) {
        // A new game for each row: a badge left over from the "99" row would make the "100" row
        // fail.
        HomeGame game;
        game.h.writeServerSettings([](eng::ValueMap& tree) {
            setSetting(tree, "production/2/unlock", 100);
            setSetting(tree, "production/3/unlock", 800);
            setSetting(tree, "production/4/unlock", 3000);
        });
        game.setCount(SaveData::kTapCount, c.tapsBefore);
        game.enterHome();
        ASSERT_TRUE(game.h.tap(kDoorPath));
        EXPECT_EQ(game.h.store().getBoolForKey(SaveData::kTabBatchClass, false), c.badged) << c.tapsBefore;
    }
}

TEST(DoorTap, AnyTouchOnTheDoorShowsTheTopOfTheScreenEvenWhenDraggedOff) {
    HomeGame game;
    game.enterHome();
    eng::ui::ScrollView* scroll = game.home().scrollMain.get();
    // Scroll down a little by dragging the courtyard's lower part upwards.
    game.h.engine().press(eng::Vec2(60, 300));
    game.h.engine().move(eng::Vec2(60, 400));
    game.h.engine().release(eng::Vec2(60, 400));
    // Without a real scroll first, the check for 0 after the press would prove nothing.
    ASSERT_GT(scroll->getScrolledDistance(), 0);
    game.h.step(30);
    // Worked out after the scroll, because scrolling moves the door on the screen and an earlier
    // position would miss it.
    const eng::Vec2 door = game.door()->convertToWorldSpace(
        eng::Vec2(game.door()->getContentSize().width / 2, game.door()->getContentSize().height / 2));

    game.h.engine().press(door);
    // Checked before the touch moves or ends and without a frame in between, so the press alone
    // has to bring the top back at once.
    EXPECT_EQ(scroll->getScrolledDistance(), 0) << "on the press";
    game.h.engine().move(eng::Vec2(door.x + 400, door.y));
    game.h.engine().release(eng::Vec2(door.x + 400, door.y));
    EXPECT_EQ(game.count(SaveData::kTapCount), "0") << "a touch that ends off the door counts nothing";
    EXPECT_TRUE(tapLabels(game.door()).empty());
}

TEST(DoorTap, FiveQuickTapsRiseFiveLabelsAndSendFiveWalkersFromTheDoor) {
    HomeGame game;
    // Walkers come out only if a class is owned, as the test after this one shows.
    game.ownClass(3, 1);
    game.enterHome();
    eng::Node* door = game.door();
    // The square may already hold walkers, so the taps are measured against this starting number.
    const size_t crowd = HomeGame::characters(game.courtyard()).size();
    const int counted = GameManager::getInstance()->squareWalkerCount;
    game.h.log().clear();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.h.tap(kDoorPath));

    std::vector<eng::Label*> labels = tapLabels(door);
    ASSERT_EQ(labels.size(), 5u);
    // Each rises from 80 to 160 while it fades out over 3 s; the first is the highest.
    EXPECT_GT(labels[0]->getPositionY(), labels[4]->getPositionY());
    EXPECT_GT(labels[0]->getPositionY(), 80);
    EXPECT_LT(labels[0]->getOpacity(), labels[4]->getOpacity());
    EXPECT_EQ(HomeGame::characters(game.courtyard()).size(), crowd + 5);
    EXPECT_EQ(GameManager::getInstance()->squareWalkerCount, counted + 5);
    const std::vector<std::string> lines = game.h.log().messages();
    // The further up the door is, the lower the z order, so walkers start behind those nearer the
    // bottom. A door at y 300 would give 550 - 200 = 350.
    const int zAtTheDoor = 550 - static_cast<int>(door->getPositionY() - 100);
    // The whole line has to match, including the spelling the game logs.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "add caharacter:" + std::to_string(zAtTheDoor)), 5);

    // Each label is removed when its 3 s rise ends, in the order they were made.
    std::vector<int> removedAtFrame;
    // 200 frames leave room beyond the 180 of a 3 s rise, and the limit ends the loop even if a
    // label never goes away.
    for (int frame = 1; frame <= 200 && !tapLabels(door).empty(); ++frame) {
        const size_t before = tapLabels(door).size();
        game.h.step();
        // Records one entry per label, so two labels going in the same frame would repeat a frame
        // number and fail the even spacing expected below.
        for (size_t gone = tapLabels(door).size(); gone < before; ++gone) removedAtFrame.push_back(frame);
        if (!tapLabels(door).empty()) {
            EXPECT_EQ(tapLabels(door).back(), labels[4]);
        }
    }
    ASSERT_EQ(removedAtFrame.size(), 5u);
    // A tap takes two frames (press, release); the first label was made 8 frames before the last.
    const std::vector<int> expected = {removedAtFrame[0], removedAtFrame[0] + 2, removedAtFrame[0] + 4,
                                       removedAtFrame[0] + 6, removedAtFrame[0] + 8};
    EXPECT_EQ(removedAtFrame, expected);
    EXPECT_NEAR(removedAtFrame[4], 180, 1) << "the last label lives 3 s";
}

// Only the walker depends on an owned class; the tap itself is still counted.
TEST(DoorTap, NoWalkerComesOutWhileNoClassIsOwned) {
    HomeGame game;
    game.enterHome();
    ASSERT_TRUE(game.h.tap(kDoorPath));
    EXPECT_TRUE(HomeGame::characters(game.courtyard()).empty());
    EXPECT_EQ(game.count(SaveData::kTapCount), "1");
}

TEST(RankingButton, SendsTheScoresThenOpensTheRanking) {
    HomeGame game;
    game.enterHome();
    game.h.audio().clearCalls();
    ASSERT_TRUE(game.h.tap("mainLayout/bg/scrollMain/imgSquare/btnRanking"));
    EXPECT_EQ(game.effectsPlayed(21), 1);
    std::vector<std::string> lobi;
    // Other Java calls are ignored, but the order and number of these two are kept, so opening the
    // ranking before sending, or sending twice, fails.
    for (const std::string& method : game.h.javaMethodsCalled()) {
        if (method == "sendRanking" || method == "presentRanking") lobi.push_back(method);
    }
    const std::vector<std::string> expected = {"sendRanking", "presentRanking"};
    EXPECT_EQ(lobi, expected);
}

}  // namespace
