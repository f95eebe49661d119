// The record screen's list and read-outs: where the blocks and rows sit (a short
// window and the banner's space after ad removal), the raid history of the newest
// four raids, the collection counters, the ten statistics, and the four statistics
// that the scene base's notifications rewrite while the screen is shown.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Label.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/NotificationNames.h"
#include "game/common/RaidRules.h"
#include "game/scenes/record/RecordScene.h"
#include "tests/game/RecordScreen.h"
#include "tests/game/support/ScreenWidth.h"
#include "tests/game/support/SettingsEdit.h"

namespace {

using game::test::GameHarnessOptions;
using game::test::RecordScreen;

// The text labels among the node's children, in the order they were added.
std::vector<eng::Label*> labelsIn(eng::Node* node) {
    std::vector<eng::Label*> labels;
    for (const auto& child : node->getChildren()) {
        // Panels hold images as well, such as imgEnemy in a raid panel. The cast leaves them out,
        // so an empty result means a panel without text.
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) labels.push_back(label);
    }
    return labels;
}

// The label of a raid panel at height `y`: 23 the outcome, 53 the date.
eng::Label* labelAtHeight(eng::Node* panel, float y) {
    // Comparing floats with == works here because 23 and 53 are whole numbers, which a float holds
    // exactly. With no label at that height the result is null, which callers assert on.
    for (eng::Label* label : labelsIn(panel)) {
        if (label->getPositionY() == y) return label;
    }
    return nullptr;
}

// A label made at `size` by the game's label helper (bitmap font, scaled size / 50).
float scaleOfSize(int size) { return static_cast<float>(size) / 50.0f; }

// The list is laid out for a window 1136 high. A shorter window pushes the content up by the
// missing height, and removing the ads pulls it down by the stored banner height; blocks, rows and
// the inner height all have to move by the same amount.
TEST(RecordList, PlacesTheBlocksAndRowsByTheWindowHeightAndTheBannerGivenBack) {
    struct Case {
        const char* name;
        eng::Size frame;
        bool adDelete;
        int storedBannerHeight;
        // The inner height is always 2372 plus this shift: 2372 - 100 = 2272 for the removed
        // banner, and 2372 + 176 = 2548 for a window of 960, since 1136 - 960 = 176.
        float shift;  // how far every block and row sits from its 1136-high place
        int innerHeight;
    };
    // The first case stores a banner height of 100 that must have no effect while ads are on. The
    // third removes the ads with a stored height of 0 and expects no shift, which shows that the
    // stored height is used and not a fixed 100.
    const Case cases[] = {
        {"1136 high with the banner", {640, 1136}, false, 100, 0, 2372},
        {"ads removed: the banner's space goes", {640, 1136}, true, 100, -100, 2272},
        {"ads removed with no stored height", {640, 1136}, true, 0, 0, 2372},
        {"960 high", {640, 960}, false, 100, 176, 2548},
    };
    for (const Case& c : cases) {
        GameHarnessOptions options;
        // The window size is part of the harness options, so it must be set before the
        // RecordScreen is constructed.
        options.frameSize = c.frame;
        RecordScreen screen(options);
        screen.store().setBoolForKey(SaveData::kAdDelete, c.adDelete);
        screen.store().setIntegerForKey(SaveData::kBannerHeight, c.storedBannerHeight);
        RecordScene& scene = screen.show();

        ASSERT_NE(scene.recordLayout, nullptr) << c.name;
        // The member and the child found by tag must be the same node.
        EXPECT_EQ(scene.getChildByTag(1004), scene.recordLayout.get()) << c.name;
        EXPECT_EQ(scene.recordLayout->getLocalZOrder(), 5) << c.name;
        ASSERT_NE(scene.scrollMain, nullptr) << c.name;
        EXPECT_EQ(scene.scrollMain->getInnerContainerSize(), eng::Size(640, static_cast<float>(c.innerHeight)))
            << c.name;
        EXPECT_TRUE(screen.h.logged("shopLine:" + std::to_string(c.innerHeight))) << c.name;

        // Heights of the four blocks in a 1136-high window with the banner in place; the case's
        // shift is added below.
        const std::pair<eng::ui::Widget*, float> blocks[] = {{scene.recordShare.get(), 2052},
                                                             {scene.recordEnemy.get(), 1712},
                                                             {scene.recordComplete.get(), 1432},
                                                             {scene.recordStatus.get(), 962}};
        for (const auto& [block, y] : blocks) {
            ASSERT_NE(block, nullptr) << c.name;
            // A block has to hang in the scroll view's inner container, or it would stay put while
            // the list scrolls.
            EXPECT_EQ(block->getParent(), scene.scrollMain->getInnerContainer()) << c.name;
            EXPECT_EQ(block->getPosition(), eng::Vec2(0, y + c.shift)) << c.name << ", " << block->getName();
        }
        for (int row = 0; row < 4; ++row) {
            // The four rows carry tags 5000 to 5003 and lie 193 apart: 772, 579, 386 and 193
            // before the shift. In the 960-high window the top one sits at 772 + 176 = 948.
            eng::Node* line = scene.scrollMain->getChildByTag(5000 + row);
            ASSERT_NE(line, nullptr) << c.name << ", row " << row;
            EXPECT_EQ(line->getLocalZOrder(), 1) << c.name;
            EXPECT_EQ(line->getPosition(), eng::Vec2(0, 772 - 193.0f * row + c.shift)) << c.name << ", row " << row;
        }
    }
}

TEST(RecordList, HeadsEachBlockAndSetsTheTwoButtonsSideBySideAroundTheCentre) {
    RecordScreen screen;
    RecordScene& scene = screen.show();
    const std::pair<eng::ui::Widget*, const char*> blocks[] = {{scene.recordShare.get(), "転生とランキング"},
                                                               {scene.recordEnemy.get(), "巨人の襲撃"},
                                                               {scene.recordComplete.get(), "コレクション"},
                                                               {scene.recordStatus.get(), "ステータス"}};
    for (const auto& [block, text] : blocks) {
        eng::Node* heading = block->getChildByName("heading");
        // The heading text is looked up by tag inside the block's "heading" child, so it has to be
        // added there and not to the block itself.
        auto* label = dynamic_cast<eng::Label*>(heading->getChildByTag(2007));
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->getString(), text);
        EXPECT_EQ(label->getLocalZOrder(), 2);
        EXPECT_EQ(label->getColor(), eng::Color3B::BLACK);
        EXPECT_EQ(label->getPosition(), eng::Vec2(heading->getContentSize().width / 2, 55));
        EXPECT_FLOAT_EQ(game::test::screenWidth(label), heading->getContentSize().width);
        // Size 23 means a scale of 23 / 50 = 0.46.
        EXPECT_FLOAT_EQ(label->getScale(), scaleOfSize(23));
    }

    ASSERT_NE(scene.btnNewGame, nullptr);
    ASSERT_NE(scene.rankingButton, nullptr);
    // The scene's members must point at the layout's own buttons, found by name; a second button
    // created beside them would fail here.
    EXPECT_EQ(scene.btnNewGame.get(), scene.recordShare->getChildByName("btnNewGame"));
    EXPECT_EQ(scene.rankingButton.get(), scene.recordShare->getChildByName("btnRanking"));
    // With these anchors x is the right edge of one button and the left edge of the other. Edges
    // at 270 and 370 leave 50 on each side of 320, the middle of the 640-wide list.
    EXPECT_EQ(scene.btnNewGame->getAnchorPoint(), eng::Vec2(1, 1));
    EXPECT_EQ(scene.rankingButton->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(scene.btnNewGame->getPositionX(), 270);
    EXPECT_EQ(scene.rankingButton->getPositionX(), 370);
    // Their heights are the layout's.
    EXPECT_EQ(scene.btnNewGame->getPositionY(), 195);
    EXPECT_EQ(scene.rankingButton->getPositionY(), 195);
}

// ---- the raid history ----

struct StoredRaid {
    // The number is part of the raid's store keys. Raids count from 1, so the newest one has the
    // number stored in kRaidCount.
    int number;
    int outcome;       // RaidOutcome; -1 leaves the key unwritten
    const char* loss;  // null leaves the key unwritten
    const char* date;  // null leaves the key unwritten
};

// The defaults describe an untouched panel, so {false} alone is a full expectation: no picture, no
// mark and no text.
struct ShownRaid {
    bool shown;  // false: the panel stays as the layout draws it
    const char* outcome = "";
    // In the cases, wording such as "被害なし" is set at 24 and a loss figure at 18.
    int outcomeSize = 0;
    const char* date = "";
    bool shieldMark = false;
};

// Slot 1 shows the newest raid and the numbers fall from there, so slot k holds raid raidCount - k
// + 1. With 150 raids the panels show 150, 149, 148 and 147; raid 146 is stored as well but must
// not appear. With two raids the last two panels stay untouched.
TEST(RaidHistory, ShowsTheNewestFourRaidsWithTheirOutcomeLossAndDate) {
    struct Case {
        const char* name;
        int raidCount;
        // The order of this list does not matter, as each raid is written under keys of its own.
        std::vector<StoredRaid> raids;
        ShownRaid slots[4];
    };
    // Losses are cut down to whole units of 万 (10,000) or 億 (100,000,000), never rounded up: 12345
    // reads 1万, 123456789012 reads 1234億, 99999999 reads 9999万 and 9999.999999 reads 9999. A loss
    // below one, such as 0.4, a negative one or an unwritten one reads as no damage. The outcome
    // "beaten" does not hide a loss, as raid 100 shows, while a shield does: raid 150 lost 5000
    // but shows the shield wording and its mark.
    const Case cases[] = {
        {"no raid yet", 0, {}, {{false}, {false}, {false}, {false}}},
        {"two raids: the newest first, two panels untouched",
         2,
         {{2, kRaidOutcomeBeaten, "0.400000", "01/15 21:05"},
          {1, kRaidOutcomeAttacksSpent, "12345.000000", "01/14 08:30"}},
         {{true, "被害なし", 24, "01/15 21:05"}, {true, "-1万匹", 18, "01/14 08:30"}, {false}, {false}}},
        {"a shield stop hides the loss; a running raid shows its loss; unwritten keys read as defaults",
         150,
         {{150, kRaidOutcomeShielded, "5000.000000", "03/01 10:00"},
          {149, kRaidOutcomeNone, "123456789012.000000", "02/28 23:59"},
          {148, -1, nullptr, nullptr},
          {147, kRaidOutcomeAttacksSpent, "99999999", "02/27 12:00"},
          {146, kRaidOutcomeAttacksSpent, "777", "02/26 12:00"}},
         {{true, "武器使用", 24, "03/01 10:00", true},
          {true, "-1234億匹", 18, "02/28 23:59"},
          {true, "被害なし", 24, "00/00 00:00"},
          {true, "-9999万匹", 18, "02/27 12:00"}}},
        {"two-digit and three-digit keys side by side",
         101,
         {{101, kRaidOutcomeAttacksSpent, "10000", "04/01 01:01"},
          {100, kRaidOutcomeBeaten, "9999.999999", "04/01 00:00"},
          {99, kRaidOutcomeShielded, "0", "03/31 23:00"},
          {98, kRaidOutcomeAttacksSpent, "-50.000000", "03/31 22:00"}},
         {{true, "-1万匹", 18, "04/01 01:01"},
          {true, "-9999匹", 18, "04/01 00:00"},
          {true, "武器使用", 24, "03/31 23:00", true},
          {true, "被害なし", 24, "03/31 22:00"}}},
    };
    for (const Case& c : cases) {
        RecordScreen screen;
        eng::KeyValueStore& store = screen.store();
        store.setIntegerForKey(SaveData::kRaidCount, c.raidCount);
        for (const StoredRaid& raid : c.raids) {
            // A -1 or a null skips the write, so the screen has to fall back on its own defaults;
            // raid 148 uses this for all three keys and must read as no damage at "00/00 00:00".
            if (raid.outcome >= 0) store.setIntegerForKey(SaveData::beatOffPatternKey(raid.number), raid.outcome);
            if (raid.loss) store.setStringForKey(SaveData::raidLostCountKey(raid.number), raid.loss);
            if (raid.date) store.setStringForKey(SaveData::raidDatetimeKey(raid.number), raid.date);
        }
        RecordScene& scene = screen.show();
        EXPECT_TRUE(screen.h.logged("raidCount:" + std::to_string(c.raidCount))) << c.name;

        for (int slot = 1; slot <= 4; ++slot) {
            // Panels are numbered from 1, the expected array from 0.
            const ShownRaid& expected = c.slots[slot - 1];
            eng::Node* panel = RecordScreen::raidPanel(scene, slot);
            ASSERT_NE(panel, nullptr) << c.name;
            const std::string where = std::string(c.name) + ", slot " + std::to_string(slot);
            EXPECT_EQ(panel->getChildByName("imgEnemy")->isVisible(), expected.shown) << where;
            EXPECT_EQ(panel->getChildByName("imgBatch")->isVisible(), expected.shieldMark) << where;
            // An unfilled panel must have no label at all, not merely an empty one, and there is
            // nothing further to check on it.
            if (!expected.shown) {
                EXPECT_TRUE(labelsIn(panel).empty()) << where;
                continue;
            }
            const float width = panel->getContentSize().width;
            // The two labels are told apart by their height in the panel. The asserts stop the
            // test before a missing one is dereferenced.
            eng::Label* outcome = labelAtHeight(panel, 23);
            eng::Label* date = labelAtHeight(panel, 53);
            ASSERT_NE(outcome, nullptr) << where;
            ASSERT_NE(date, nullptr) << where;
            EXPECT_EQ(outcome->getString(), expected.outcome) << where;
            EXPECT_FLOAT_EQ(outcome->getScale(), scaleOfSize(expected.outcomeSize)) << where;
            EXPECT_EQ(date->getString(), expected.date) << where;
            EXPECT_FLOAT_EQ(date->getScale(), scaleOfSize(18)) << where;
            // Both lines are centred boxes as wide as the panel, so texts of any length stay in
            // the middle.
            for (eng::Label* label : {outcome, date}) {
                EXPECT_EQ(label->getPositionX(), width / 2) << where;
                EXPECT_EQ(label->getColor(), eng::Color3B::WHITE) << where;
                EXPECT_FLOAT_EQ(game::test::screenWidth(label), width) << where;
                EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::CENTER) << where;
            }
        }
    }
}

// ---- the collection ----

TEST(Collection, CountsTheReleasedLevelsTheProductionLevelAndTheClassItems) {
    struct ClassState {
        int number;
        int count;
        // An unwritten level counts as 1 once the class has units, which is what class 7 checks.
        int level;  // 0 leaves the key unwritten
        bool item;
    };
    struct Case {
        const char* name;
        std::vector<ClassState> classes;
        int fecundityLevel;  // 0 leaves the key unwritten
        const char* list;
        const char* door;
        const char* item;
    };
    std::vector<ClassState> everything;
    // Eleven classes at level 4, each with its item, fill the collection: 11 x 4 = 44 levels and
    // 11 items.
    for (int n = 1; n <= 11; ++n) everything.push_back({n, 3, 4, true});
    // In the second case class 3 adds its 3 levels and class 7 adds 1. Classes 9 and 11 have
    // levels stored but no units and add nothing, so the list shows 4. The items of classes 7 and
    // 11 make 2. The new player shows 1 for the door, because an unwritten production level reads
    // as 1, not 0.
    const Case cases[] = {
        {"a new player", {}, 0, "0", "1", "0"},
        {"released levels count only for classes with units",
         {{3, 5, 3, false}, {7, 1, 0, true}, {9, 0, 4, false}, {11, 0, 2, true}},
         6,
         "4",
         "6",
         "2"},
        {"everything", everything, 8, "44", "8", "11"},
    };
    for (const Case& c : cases) {
        RecordScreen screen;
        eng::KeyValueStore& store = screen.store();
        for (const ClassState& state : c.classes) {
            store.setIntegerForKey(SaveData::classCountKey(state.number), state.count);
            if (state.level > 0) store.setIntegerForKey(SaveData::classLevelKey(state.number), state.level);
            store.setBoolForKey(SaveData::classItemKey(state.number), state.item);
        }
        // Leaving the key out, rather than storing a 0, is what tests the default.
        if (c.fecundityLevel > 0) store.setIntegerForKey(SaveData::kFecundityLevel, c.fecundityLevel);
        RecordScene& scene = screen.show();

        // Caption, counter and maximum of each column, in that order.
        std::vector<eng::Label*> labels = labelsIn(scene.layoutComplete);
        // Nine labels are needed for the indexing below; the assert ends the test before a shorter
        // list could be read past its end.
        ASSERT_EQ(labels.size(), 9u) << c.name;
        const char* counters[] = {c.list, c.door, c.item};
        const char* captions[] = {"クラス", "扉", "アイテム"};
        const char* limits[] = {"/44", "/8", "/11"};
        for (int column = 0; column < 3; ++column) {
            // Column 0 uses labels 0 to 2, column 1 labels 3 to 5 and column 2 labels 6 to 8. The
            // order in which the scene adds them is therefore part of what is tested.
            EXPECT_EQ(labels[3 * column]->getString(), captions[column]) << c.name;
            EXPECT_EQ(labels[3 * column + 1]->getString(), counters[column]) << c.name << ", column " << column;
            EXPECT_EQ(labels[3 * column + 2]->getString(), limits[column]) << c.name;
        }
        for (eng::Label* label : labels) {
            // All nine share one tag, so a lookup by tag could not tell them apart.
            EXPECT_EQ(label->getTag(), 2100) << c.name;
            EXPECT_EQ(label->getLocalZOrder(), 2) << c.name;
            EXPECT_EQ(label->getColor(), eng::Color3B::WHITE) << c.name;
        }
    }
}

TEST(Collection, SetsItsThreeColumnsByThePanelSize) {
    RecordScreen screen;
    RecordScene& scene = screen.show();
    // The size is read from the loaded panel, so the expected places follow the layout and hold no
    // fixed width or height.
    const eng::Size panel = scene.layoutComplete->getContentSize();
    const float w = panel.width;
    const float h = panel.height;
    struct Expected {
        eng::Vec2 position;
        eng::Vec2 anchor;
        eng::TextHAlignment alignment;
        float width;
        int size;
    };
    // Three entries per column: caption, counter, maximum. The counter is anchored at its right
    // edge and the maximum at its left, with a small gap of 10, 15 and 5 in the three columns. A
    // longer count therefore grows to the left, away from the maximum. The captions are centred at
    // w/6 + 10, w/2 and 5w/6 - 10.
    const Expected expected[] = {
        {{w / 6 + 10, h / 2 + 60}, {0.5f, 0.5f}, eng::TextHAlignment::CENTER, w, 30},
        {{w / 3 - 60, h / 2 - 10}, {1, 0.5f}, eng::TextHAlignment::RIGHT, w / 3, 90},
        {{w / 3 - 50, h / 2 - 40}, {0, 0.5f}, eng::TextHAlignment::LEFT, w / 3, 30},
        {{w / 2, h / 2 + 60}, {0.5f, 0.5f}, eng::TextHAlignment::CENTER, w, 30},
        {{w / 2 + 20, h / 2 - 10}, {1, 0.5f}, eng::TextHAlignment::RIGHT, w / 3, 90},
        {{w / 2 + 35, h / 2 - 40}, {0, 0.5f}, eng::TextHAlignment::LEFT, w / 3, 30},
        {{w / 2 + w / 3 - 10, h / 2 + 60}, {0.5f, 0.5f}, eng::TextHAlignment::CENTER, w, 30},
        {{w - 95, h / 2 - 10}, {1, 0.5f}, eng::TextHAlignment::RIGHT, w / 3, 90},
        {{w - 90, h / 2 - 40}, {0, 0.5f}, eng::TextHAlignment::LEFT, w / 3, 30},
    };
    std::vector<eng::Label*> labels = labelsIn(scene.layoutComplete);
    // Equal sizes are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(labels.size(), std::size(expected));
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->getPosition(), expected[i].position) << "label " << i;
        EXPECT_EQ(labels[i]->getAnchorPoint(), expected[i].anchor) << "label " << i;
        EXPECT_EQ(labels[i]->getHorizontalAlignment(), expected[i].alignment) << "label " << i;
        EXPECT_FLOAT_EQ(game::test::screenWidth(labels[i]), expected[i].width) << "label " << i;
        // Sizes 30 and 90 mean scales of 0.6 and 1.8, so the counters stand three times as large
        // as their captions.
        EXPECT_FLOAT_EQ(labels[i]->getScale(), scaleOfSize(expected[i].size)) << "label " << i;
    }
}

// ---- the statistics ----

// A stored value: text for the large counts, an int otherwise.
struct StoredValue {
    const char* key;
    const char* text;  // null: store `number` as an int
    int number = 0;
};

void storeValues(eng::KeyValueStore& store, const std::vector<StoredValue>& values) {
    for (const StoredValue& value : values) {
        // The choice rests on the pointer alone: an empty string would still be stored as text.
        // Each value must be written in the type that its key is read with.
        if (value.text) {
            store.setStringForKey(value.key, value.text);
        } else {
            store.setIntegerForKey(value.key, value.number);
        }
    }
}

// The rows run in a fixed order: total, highest, gathered by tap, taps, raids, beaten off, beaten
// off by item, lost, reincarnations and production bonus. The first nine are read from the store;
// the tenth is worked out from the number of reincarnations.
TEST(Statistics, ShowsEachRowFromTheStoreWithItsUnit) {
    struct Case {
        const char* name;
        std::vector<StoredValue> stored;
        const char* rows[10];
    };
    // Fractions are cut, not rounded: 1234567.89 shows 1,234,567 and 1234.5 shows 1,234. Zeros
    // inside a group are kept, so 1001000 shows 1,001,000. Twenty nines do not fit into 64 bits
    // and show the largest signed value, 9223372036854775807. The bonus is 1 plus 0.5 for each
    // reincarnation: 2 give 2.0, 5000 give 2,501.0 and none give 1.0.
    const Case cases[] = {
        {"a new player", {}, {"0匹", "0匹", "0匹", "0回", "0回", "0回", "0回", "0匹", "0回", "1.0倍"}},
        {"counts in either text form, grouped by three",
         {{SaveData::kTotalCount, "1234567.890000"},
          {SaveData::kHighestCount, "999"},
          {SaveData::kTapFecundityCount, "1000"},
          {SaveData::kTapCount, "1001000"},
          {SaveData::kRaidCount, nullptr, 150},
          {SaveData::kBeatOffCount, nullptr, 1234},
          {SaveData::kBeatOffItemCount, nullptr, 7},
          {SaveData::kRaidLostTotalCount, "1234.500000"},
          {SaveData::kReincarnation, nullptr, 2}},
         {"1,234,567匹", "999匹", "1,000匹", "1,001,000回", "150回", "1,234回", "7回", "1,234匹", "2回", "2.0倍"}},
        {"a count beyond 64 bits shows the largest; many reincarnations group the bonus",
         {{SaveData::kTotalCount, "99999999999999999999.000000"},
          {SaveData::kHighestCount, "9223372036854775807"},
          {SaveData::kReincarnation, nullptr, 5000}},
         {"9,223,372,036,854,775,807匹", "9,223,372,036,854,775,807匹", "0匹", "0回", "0回", "0回", "0回", "0匹",
          "5,000回", "2,501.0倍"}},
    };
    for (const Case& c : cases) {
        RecordScreen screen;
        storeValues(screen.store(), c.stored);
        RecordScene& scene = screen.show();
        for (int row = 1; row <= 10; ++row) {
            // Rows are numbered from 1, while the expected texts start at index 0.
            eng::Label* value = RecordScreen::statisticValue(scene, row);
            ASSERT_NE(value, nullptr) << c.name << ", row " << row;
            EXPECT_EQ(value->getString(), c.rows[row - 1]) << c.name << ", row " << row;
        }
    }
}

TEST(Statistics, TheProductionBonusFollowsTheSettings) {
    RecordScreen screen;
    // The setting is changed before the scene is shown. With the 0.5 that the other cases work
    // with, ten reincarnations would read 6.0倍, so the result tells the two apart.
    screen.h.writeServerSettings(
        [](eng::ValueMap& tree) { game::test::setSetting(tree, "common/REINCARNATION_BONUS", eng::Value(0.3)); });
    screen.store().setIntegerForKey(SaveData::kReincarnation, 10);
    RecordScene& scene = screen.show();
    // 10 x 0.3 in single precision, plus 1.
    EXPECT_EQ(RecordScreen::statisticValue(scene, 10)->getString(), "4.0倍");
}

TEST(Statistics, SetsCaptionsAndValuesInTenRows) {
    const char* captions[] = {"これまでに集めた数", "いちばん多かった数", "タップで集めた数", "扉をタップした回数",
                              "巨人の襲撃",         "タップで撃退",       "おまもりで撃退",   "巨人にとられた数",
                              "転生した回数",       "生産ボーナス"};
    RecordScreen screen;
    RecordScene& scene = screen.show();
    const float w = scene.layoutStatus->getContentSize().width;
    std::vector<eng::Label*> labels = labelsIn(scene.layoutStatus);
    // Ten rows of a caption and a value each, added in turn.
    ASSERT_EQ(labels.size(), 20u);
    for (int row = 1; row <= 10; ++row) {
        // Row 1 is labels 0 and 1, row 10 labels 18 and 19.
        eng::Label* caption = labels[2 * (row - 1)];
        eng::Label* value = labels[2 * (row - 1) + 1];
        // Bitmap-font labels sit 33 higher.
        const float y = 293 - 34.0f * (row - 1) + 33;
        // Rows lie 34 apart: the first at 293 + 33 = 326, the tenth at 293 - 306 + 33 = 20.
        EXPECT_EQ(caption->getString(), captions[row - 1]);
        EXPECT_EQ(caption->getTag(), 2100);
        EXPECT_EQ(caption->getPosition(), eng::Vec2(17, y)) << "row " << row;
        EXPECT_EQ(caption->getAnchorPoint(), eng::Vec2(0, 0));
        EXPECT_EQ(caption->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
        // Value tags count down from 9998 for row 1 to 9989 for row 10, so a single row can be
        // found and rewritten; the captions share tag 2100.
        EXPECT_EQ(value->getTag(), 9998 - (row - 1));
        EXPECT_EQ(value->getPosition(), eng::Vec2(w - 15, y)) << "row " << row;
        // Anchored at the right edge, 15 from the panel's side, a value grows to the left as its
        // number gets longer, and the units stay in line.
        EXPECT_EQ(value->getAnchorPoint(), eng::Vec2(1, 0));
        EXPECT_EQ(value->getHorizontalAlignment(), eng::TextHAlignment::RIGHT);
        for (eng::Label* label : {caption, value}) {
            EXPECT_EQ(label->getLocalZOrder(), 2);
            EXPECT_EQ(label->getColor(), eng::Color3B::WHITE);
            EXPECT_EQ(label->getLineHeight(), 60);
            EXPECT_FLOAT_EQ(game::test::screenWidth(label), w);
            // Size 20 means a scale of 0.4.
            EXPECT_FLOAT_EQ(label->getScale(), scaleOfSize(20));
        }
    }
}

// Four of the ten rows follow a notification: total, highest, raids and lost. The others keep the
// text they had when the screen was shown, even if their stored values change.
TEST(StatisticsObservers, EachNotificationRewritesItsOwnRowAndNoOther) {
    struct Case {
        const char* notification;
        int row;
        StoredValue changed;
        // The text the notified row must show afterwards, again with fractions cut: 50000.5 reads
        // 50,000 and 2500.75 reads 2,500.
        const char* text;
    };
    const Case cases[] = {
        {notice::kUpdateStatus, 1, {SaveData::kTotalCount, "1234567.000000"}, "1,234,567匹"},
        {notice::kUpdateHighestStatus, 2, {SaveData::kHighestCount, "50000.500000"}, "50,000匹"},
        {notice::kUpdateAttackStatus, 5, {SaveData::kRaidCount, nullptr, 1001}, "1,001回"},
        {notice::kUpdateLostStatus, 8, {SaveData::kRaidLostTotalCount, "2500.750000"}, "2,500匹"},
    };
    for (const Case& c : cases) {
        // A new screen for each notification, so that no row still carries the text of the case
        // before.
        RecordScreen screen;
        RecordScene& scene = screen.show();
        std::vector<std::string> before;
        // The texts are noted before the store changes; they are what nine of the ten rows must
        // still show at the end.
        for (int row = 1; row <= 10; ++row) before.push_back(RecordScreen::statisticValue(scene, row)->getString());
        // Every statistic changes in the store; only the notified row follows.
        storeValues(screen.store(), {{SaveData::kTotalCount, "1234567.000000"},
                                     {SaveData::kHighestCount, "50000.500000"},
                                     {SaveData::kTapFecundityCount, "777"},
                                     {SaveData::kTapCount, "888"},
                                     {SaveData::kRaidCount, nullptr, 1001},
                                     {SaveData::kBeatOffCount, nullptr, 3},
                                     {SaveData::kBeatOffItemCount, nullptr, 4},
                                     {SaveData::kRaidLostTotalCount, "2500.750000"},
                                     {SaveData::kReincarnation, nullptr, 6}});
        // The rows are read straight after the post with no step between, so the observer has to
        // rewrite its label within the post itself.
        eng::NotificationCenter::getInstance()->postNotification(c.notification);
        for (int row = 1; row <= 10; ++row) {
            const std::string expected = row == c.row ? c.text : before[row - 1];
            EXPECT_EQ(RecordScreen::statisticValue(scene, row)->getString(), expected)
                << c.notification << ", row " << row;
        }
    }
}

// One tick is 0.05 seconds and adds 20000 x 0.05 = 1000 to both the current and the total count.
// The highest count is not increased by the tick; it is raised to the current count once that
// overtakes it.
TEST(StatisticsObservers, TheGrowthTickKeepsTheTotalAndHighestCountsCurrent) {
    RecordScreen screen;
    eng::KeyValueStore& store = screen.store();
    store.setStringForKey(SaveData::kFecundity, "20000.000000");  // 1000 a tick
    // The current count has no row of its own but drives the highest: after one tick it is 6000,
    // above the stored 5500, so row 2 reads 6,000 and not 6,500. After the second tick both stand
    // at 7000.
    store.setStringForKey(SaveData::kCurrentCount, "5000");
    store.setStringForKey(SaveData::kTotalCount, "8000");
    store.setStringForKey(SaveData::kHighestCount, "5500");
    RecordScene& scene = screen.show();
    // Before time advances the rows show the stored values, which fixes the starting point for the
    // two ticks.
    EXPECT_EQ(RecordScreen::statisticValue(scene, 1)->getString(), "8,000匹");
    EXPECT_EQ(RecordScreen::statisticValue(scene, 2)->getString(), "5,500匹");

    screen.h.advance(0.05);
    EXPECT_EQ(RecordScreen::statisticValue(scene, 1)->getString(), "9,000匹");
    EXPECT_EQ(RecordScreen::statisticValue(scene, 2)->getString(), "6,000匹");
    screen.h.advance(0.05);
    EXPECT_EQ(RecordScreen::statisticValue(scene, 1)->getString(), "10,000匹");
    EXPECT_EQ(RecordScreen::statisticValue(scene, 2)->getString(), "7,000匹");
}

TEST(StatisticsObservers, LeaveWithTheScreen) {
    RecordScreen screen;
    RecordScene& scene = screen.show();
    eng::NotificationCenter* center = eng::NotificationCenter::getInstance();
    const char* names[] = {notice::kUpdateStatus, notice::kUpdateHighestStatus, notice::kUpdateAttackStatus,
                           notice::kUpdateLostStatus};
    // The observers are registered with the scene as their target. Checking that all four exist
    // first gives the late posts below their meaning, since without observers they would pass
    // trivially.
    for (const char* name : names) EXPECT_TRUE(center->hasObserver(&scene, name)) << name;

    // The screen is left the way a player does it, through the home button in the footer.
    ASSERT_TRUE(screen.h.tap("footerRoot/layoutFooter/btnHome"));
    screen.h.step(2);
    // The reference `scene` must not be used past this point, so the posts that follow go by name
    // alone.
    ASSERT_EQ(screen.h.runningSceneClass(), "MainScene");
    // The record screen is gone; a late notification reaches nothing of it.
    for (const char* name : names) center->postNotification(name);
    // No expectation follows: the test passes by getting through the posts and one more step
    // without a call into the destroyed scene.
    screen.h.step();
}

}  // namespace
