// The record screen's buttons: the replay grid (which slots open, by a release in
// this run, a reincarnation or the ending seen; what their taps start), the
// reincarnation offer, and the ranking button.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"
#include "game/scenes/record/RecordScene.h"
#include "tests/game/RecordScreen.h"

namespace {

using game::test::RecordScreen;

// Frames are compared by pointer in these tests, so an expected frame has to come from the same
// shared cache that the scene draws from.
eng::SpriteFrame* frameNamed(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

// A button that shows no image gives null, so the comparison with an expected frame fails with its
// message and nothing is dereferenced.
eng::SpriteFrame* normalFrame(eng::ui::Button* button) {
    eng::Sprite* image = button->getShownImage();
    return image ? image->getSpriteFrame() : nullptr;
}

// Slots 1 to 11 are the classes, 13 is the prologue and 14 the ending; 12, 15 and 16 must exist as
// buttons but stay hidden. Each case is checked twice: first what the sixteen buttons show, then
// how the class buttons answer a tap.
TEST(ReplayGrid, OpensClassSlotsByAReleaseInThisRunOrAnyReincarnation) {
    struct Case {
        const char* name;
        std::vector<int> classesWithUnits;
        // A stored level must not open a slot by itself: the second case gives class 2 level 3
        // without a unit and still expects it locked.
        std::vector<int> classesWithLevelOnly;  // a level stored, no unit
        int reincarnation;
        bool endingSeen;
        // This one set decides the expected frame, the expected children and the expected sound of
        // a tap.
        std::set<int> openClassSlots;
    };
    const std::set<int> everyClass = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const Case cases[] = {
        {"a new player", {}, {}, 0, false, {}},
        {"classes released in this run", {1, 5, 11}, {2}, 0, false, {1, 5, 11}},
        {"after a reincarnation every class", {}, {}, 1, false, everyClass},
        {"the ending seen", {3}, {}, 0, true, {3}},
    };
    for (const Case& c : cases) {
        // The store has to start empty with each new RecordScreen: the last case expects slots 1,
        // 5 and 11 locked, although the second case stored units for them. The values are written
        // before show(), so the scene finds them when it is built.
        RecordScreen screen;
        for (int n : c.classesWithUnits) screen.store().setIntegerForKey(SaveData::classCountKey(n), 2);
        for (int n : c.classesWithLevelOnly) screen.store().setIntegerForKey(SaveData::classLevelKey(n), 3);
        screen.store().setIntegerForKey(SaveData::kReincarnation, c.reincarnation);
        screen.store().setBoolForKey(SaveData::kShowEnding, c.endingSeen);
        RecordScene& scene = screen.show();
        eng::SpriteFrame* locked = frameNamed("cell_locked.png");
        ASSERT_NE(locked, nullptr);

        for (int slot = 1; slot <= 16; ++slot) {
            eng::ui::Button* button = RecordScreen::slotButton(scene, slot);
            ASSERT_NE(button, nullptr) << c.name << ", slot " << slot;
            const std::string where = std::string(c.name) + ", slot " + std::to_string(slot);
            const bool hidden = slot == 12 || slot == 15 || slot == 16;
            EXPECT_EQ(button->isVisible(), !hidden) << where;
            if (hidden) continue;

            // Locked is the starting assumption and the lines below replace it. Slot 13 is open in
            // all cases, even for a new player, while slot 14 stays locked until the ending has
            // been seen.
            eng::SpriteFrame* expectedFrame = locked;
            if (c.openClassSlots.count(slot)) expectedFrame = frameNamed("box_on.png");
            if (slot == 13) expectedFrame = frameNamed("prologue_icon.png");
            if (slot == 14 && c.endingSeen) expectedFrame = frameNamed("ending_icon.png");
            EXPECT_EQ(normalFrame(button), expectedFrame) << where;

            // Slots 13 and 14 are never in the set, so they take this branch too: open or not,
            // they carry no icon or badge.
            if (!c.openClassSlots.count(slot)) {
                EXPECT_EQ(button->getChildrenCount(), 0u) << where;
                continue;
            }
            // The class's level-1 icon in the middle, the badge in the top-right corner.
            const eng::Size size = button->getContentSize();
            // The cast yields null both for a missing child and for one that is no sprite, so the
            // two asserts below cover either failure.
            auto* icon = dynamic_cast<eng::Sprite*>(button->getChildByTag(2014));
            auto* badge = dynamic_cast<eng::Sprite*>(button->getChildByTag(2015));
            ASSERT_NE(icon, nullptr) << where;
            ASSERT_NE(badge, nullptr) << where;
            EXPECT_EQ(button->getChildrenCount(), 2u) << where;
            // The slot number is padded to two digits: slot 5 needs "05_lv1_on_icon.png", slot 11
            // needs "11_lv1_on_icon.png".
            EXPECT_EQ(icon->getSpriteFrame(), frameNamed(eng::formatString("%02d_lv1_on_icon.png", slot))) << where;
            EXPECT_EQ(icon->getPosition(), eng::Vec2(size.width / 2, size.height / 2)) << where;
            EXPECT_EQ(icon->getLocalZOrder(), 1) << where;
            EXPECT_EQ(badge->getSpriteFrame(), frameNamed("ok_batch.png")) << where;
            // With anchor (1, 1) the badge's own top-right corner lies on the button's, so it
            // stays inside the button whatever its size.
            EXPECT_EQ(badge->getAnchorPoint(), eng::Vec2(1, 1)) << where;
            EXPECT_EQ(badge->getPosition(), eng::Vec2(size.width, size.height)) << where;
            EXPECT_EQ(badge->getLocalZOrder(), 1) << where;
        }

        // Only open class slots answer a tap (with the confirm sound); the record
        // screen stays under a replayed class scenario.
        screen.scrollToTheGrid(scene);
        // The loop stops at 11 because the prologue and ending buttons leave this scene; a
        // separate test below follows them.
        for (int slot = 1; slot <= 11; ++slot) {
            // Forgetting the earlier calls makes the count below that of this tap alone.
            screen.h.audio().clearCalls();
            screen.tapNode(RecordScreen::slotButton(scene, slot));
            EXPECT_EQ(screen.confirmSounds(), c.openClassSlots.count(slot) ? 1 : 0) << c.name << ", slot " << slot;
            EXPECT_EQ(screen.h.runningLayer(), &scene) << c.name << ", slot " << slot;
            // A replayed scenario covers the grid: take it away before the next tap.
            scene.removeChildByTag(1005);
            scene.removeTouchEvent();
        }
    }
}

TEST(ReplayGrid, DraggingTheListOverAButtonIsNoTap) {
    RecordScreen screen;
    screen.store().setIntegerForKey(SaveData::kReincarnation, 1);
    RecordScene& scene = screen.show();
    screen.scrollToTheGrid(scene);
    // Start a drag on the prologue button and pull the list back down.
    eng::ui::Button* prologue = RecordScreen::slotButton(scene, 13);
    // Half the content size is the button's centre in its own coordinates; the touch needs that
    // point in world coordinates, which depend on how far the list is scrolled.
    const eng::Vec2 start = prologue->convertToWorldSpace(
        eng::Vec2(prologue->getContentSize().width / 2, prologue->getContentSize().height / 2));
    screen.h.engine().press(start);
    // The 200 of movement between press and release is what makes this a drag. The release comes
    // at the same point as the move, so nothing else differs from a tap.
    screen.h.engine().move(start + eng::Vec2(0, -200));
    screen.h.engine().release(start + eng::Vec2(0, -200));
    // A scene change begun by mistake gets two steps to show up before the checks.
    screen.h.step(2);
    EXPECT_EQ(screen.confirmSounds(), 0);
    EXPECT_EQ(screen.h.runningSceneClass(), "RecordScene");
}

// The story scene that a replay button hands over to.
struct StoryHandOff {
    int slot;
    const char* sceneClass;
    int endingOrigin;  // what the hand-off leaves in GameManager's endingOrigin
};

TEST(ReplayGrid, ThePrologueAndTheEndingPlayAfterAFadeOfOneAndAHalfSeconds) {
    const StoryHandOff cases[] = {{13, "Prologue", 0}, {14, "Ending", 4}};
    for (const StoryHandOff& c : cases) {
        RecordScreen screen;
        screen.store().setBoolForKey(SaveData::kShowPrologue, true);
        screen.store().setBoolForKey(SaveData::kShowEnding, true);
        // These two values are witnesses for the end of the test. They are read back there with
        // the opposite value as default, so a deleted key fails just as a changed one does.
        screen.store().setBoolForKey(SaveData::kBossBattle, true);
        screen.store().setBoolForKey(SaveData::kReincarnationPossible, false);
        RecordScene& scene = screen.show();
        screen.scrollToTheGrid(scene);
        screen.tapNode(RecordScreen::slotButton(scene, c.slot));
        EXPECT_EQ(screen.confirmSounds(), 1) << c.sceneClass;
        EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneStory) << c.sceneClass;
        EXPECT_EQ(GameManager::getInstance()->endingOrigin, c.endingOrigin) << c.sceneClass;

        screen.h.step();
        // During the fade the director's running scene is the transition itself, while the harness
        // reports the class of the story scene coming in.
        auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr) << c.sceneClass;
        EXPECT_FLOAT_EQ(fade->getDuration(), 1.5f) << c.sceneClass;
        EXPECT_EQ(screen.h.runningSceneClass(), c.sceneClass);
        // Built as a story scene: no header or tab bar of its own.
        EXPECT_EQ(screen.h.runningLayer()->headerRoot, nullptr) << c.sceneClass;

        // The incoming scene is fetched while the transition still runs; 1.6 seconds then carry
        // the clock just past the 1.5 of the fade.
        eng::Scene* incoming = fade->getInScene();
        screen.h.advance(1.6);
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), incoming) << c.sceneClass;
        // The hand-off stores nothing of the run.
        EXPECT_TRUE(screen.store().getBoolForKey(SaveData::kBossBattle, false)) << c.sceneClass;
        EXPECT_FALSE(screen.store().getBoolForKey(SaveData::kReincarnationPossible, true)) << c.sceneClass;
    }
}

// ---- the reincarnation offer ----

TEST(ReincarnationOffer, StandsOnlyOnceTheEndingHasBeenReachedInThisRun) {
    struct Case {
        const char* name;
        bool possible;
        int reincarnation;
    };
    // The second case separates the two keys: a reincarnation in the past does not enable the
    // button, which depends on kReincarnationPossible.
    const Case cases[] = {
        {"before the ending", false, 0},
        {"before the ending after an earlier reincarnation", false, 1},
        {"after the ending", true, 0},
    };
    for (const Case& c : cases) {
        RecordScreen screen;
        screen.store().setBoolForKey(SaveData::kReincarnationPossible, c.possible);
        screen.store().setIntegerForKey(SaveData::kReincarnation, c.reincarnation);
        RecordScene& scene = screen.show();
        EXPECT_EQ(scene.btnNewGame->isEnabled(), c.possible) << c.name;
        EXPECT_EQ(scene.btnNewGame->getColor(), c.possible ? eng::Color3B::WHITE : eng::Color3B(100, 100, 100))
            << c.name;

        screen.tapNode(scene.btnNewGame);
        screen.h.advance(0.2);
        EXPECT_EQ(screen.confirmSounds(), c.possible ? 1 : 0) << c.name;
        eng::Node* dialog = scene.getChildByTag(2005);
        EXPECT_EQ(dialog != nullptr, c.possible) << c.name;
        // Without a dialog there is no text to read, so the case ends before imgDialog is touched.
        if (dialog == nullptr) continue;
        std::vector<std::string> texts;
        for (const auto& child : scene.imgDialog->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(child.get())) texts.push_back(label->getString());
        }
        // Comparing whole vectors also demands that the dialog holds exactly one label. The
        // expected text is read from the scene's settings, so rewording it there does not break
        // the test.
        EXPECT_EQ(texts, std::vector<std::string>{Settings::getString(scene.settings, "dialog/reincarnation")})
            << c.name;
        EXPECT_FALSE(texts.front().empty()) << c.name;
    }
}

TEST(ReincarnationOffer, YesReincarnatesAndStartsTheNextRunAtHome) {
    RecordScreen screen;
    screen.store().setBoolForKey(SaveData::kReincarnationPossible, true);
    screen.store().setIntegerForKey(SaveData::classCountKey(4), 9);
    RecordScene& scene = screen.show();
    screen.tapNode(scene.btnNewGame);
    screen.h.advance(0.2);
    // The Yes button belongs to the dialog, so the offer has to be opened before it can be tapped.
    ASSERT_NE(scene.btnYes, nullptr);
    screen.tapNode(scene.btnYes);
    screen.h.advance(2.1);

    EXPECT_EQ(screen.store().getIntegerForKey(SaveData::kReincarnation, 0), 1);
    EXPECT_FALSE(screen.store().getBoolForKey(SaveData::kReincarnationPossible, true));
    // The default of -1 tells a count written back as 0 from a key that is simply missing; the 9
    // units stored above must not survive.
    EXPECT_EQ(screen.store().getIntegerForKey(SaveData::classCountKey(4), -1), 0);
    EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneHome);
    EXPECT_EQ(screen.h.runningSceneClass(), "MainScene");
}

// ---- the ranking ----

TEST(RankingButton, SendsTheScoresThenOpensTheRanking) {
    RecordScreen screen;
    screen.store().setStringForKey(SaveData::kFecundity, "123.456789");
    screen.store().setStringForKey(SaveData::kTapCount, "42");
    RecordScene& scene = screen.show();
    // Java calls made while the screen was being shown are dropped, so the list below holds just
    // those caused by the tap.
    screen.h.java().clearCalls();
    screen.tapNode(scene.rankingButton);

    EXPECT_EQ(screen.confirmSounds(), 1);
    EXPECT_EQ(screen.h.javaMethodsCalled(), (std::vector<std::string>{"sendRanking", "presentRanking"}));
    // Both names come first, then both scores in the same order. The production value is sent
    // times ten with the rest cut off: 123.456789 becomes 1234.56789 and then 1234, where rounding
    // would give 1235. The tap count goes out unchanged.
    const eng::JavaArgs scores = {std::string("fecundity"), std::string("door_tap"), int64_t{1234}, int64_t{42}};
    EXPECT_EQ(screen.h.java().calls().front().args, scores);
    EXPECT_EQ(screen.h.runningLayer(), &scene);
}

}  // namespace
