// The tutorial as a new player meets it, on the real screens: a fresh install from
// the splash through the prologue to the home screen's first steps and the class tab;
// and, from the class screen's level release (stored progress 6), the tutorial's
// story on the home screen to its bonus.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"
#include "game/story/Prologue.h"
#include "tests/game/HomeScreenFixture.h"

namespace {

using game::test::GameHarness;
using home::test::HomeGame;

struct NewPlayer : HomeGame {
    NewPlayer() : HomeGame(false) {}

    std::string text(int dialog) {
        return Settings::getString(h.runningLayer()->settings, "tutorial/dialog_text" + std::to_string(dialog));
    }
    // Waits for tutorial dialog `number` to show, then lets its fade-in end.
    bool awaitDialog(int number, double maxSeconds = 1.0) {
        const std::string shown = text(number);
        const bool opened = h.runUntil([&] { return dialogShows(shown); }, maxSeconds);
        h.advance(0.15);
        return opened;
    }
    // OK on the open tutorial dialog, then its fade-out.
    bool tapOk() {
        eng::ui::Button* ok = h.runningLayer()->btnOk.get();
        if (ok == nullptr) return false;
        h.tapAt(ok->convertToWorldSpace(centre(*ok)));
        h.advance(0.15);
        return true;
    }
    // Taps through the running scene's scenario until it closes, then its fade-out.
    bool playScenario() {
        for (int taps = 0; listening(); ++taps) {
            if (taps == 80) return false;
            h.tapAt({320, 568});
        }
        h.advance(0.35);
        return true;
    }
    bool listening() {
        Common* scene = h.runningLayer();
        return scene->scenarioTouchListener && scene->scenarioTouchListener->isRegistered();
    }
    int progress() { return h.store().getIntegerForKey(SaveData::kTutorialProgress, -1); }
    eng::Node* arrowOn(eng::Node* parent) { return parent ? parent->getChildByTag(1500) : nullptr; }
    static eng::Vec2 centre(const eng::Node& node) {
        return eng::Vec2(node.getContentSize().width / 2, node.getContentSize().height / 2);
    }
    // The latest music started, by its file.
    std::string musicStartedLast(int back = 0) {
        int seen = 0;
        const auto& calls = h.audio().calls();
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->kind != eng::AudioCall::Kind::PlayBackgroundMusic) continue;
            if (seen++ == back) return call->path.substr(call->path.find_last_of('/') + 1);
        }
        return "";
    }
};

TEST(TutorialFlow, AFreshInstallLeadsThroughThePrologueAndTheFirstStepsToTheClassTab) {
    NewPlayer player;
    GameHarness& h = player.h;
    ASSERT_TRUE(h.runUntil([&] { return h.runningSceneClass() == "Prologue"; }, 6.0));
    // The story music from the prologue's creation, then the scenario's over its layout.
    EXPECT_EQ(player.musicStartedLast(1), "bgm_story.wav");
    EXPECT_EQ(player.musicStartedLast(), "bgm_scenario.wav");
    EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneStory);
    ASSERT_TRUE(player.playScenario());

    ASSERT_TRUE(h.runUntil([&] { return h.runningSceneClass() == "MainScene"; }, 0.5));
    EXPECT_TRUE(h.store().getBoolForKey(SaveData::kShowPrologue, false));
    ASSERT_TRUE(player.awaitDialog(1, 2.5));  // after the 2.0 s fade
    // The growth tick has written them back since, in six-decimal text.
    EXPECT_EQ(SaveData::countValue(player.count(SaveData::kCurrentCount)), 150);
    EXPECT_EQ(SaveData::countValue(player.count(SaveData::kTotalCount)), 150);
    EXPECT_EQ(player.progress(), 1);

    ASSERT_TRUE(player.tapOk());
    EXPECT_EQ(player.progress(), 2);
    eng::Node* arrow = player.arrowOn(player.courtyard());
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getPosition(), eng::Vec2(588, -15));
    EXPECT_EQ(arrow->getRotation(), 180);

    // The first class's release from its panel.
    ASSERT_TRUE(player.tapClassButton(1));
    h.advance(0.2);
    ASSERT_TRUE(h.tap("**/imgDialog/btnRelease"));
    ASSERT_TRUE(player.awaitDialog(2, 2.0));
    EXPECT_EQ(player.progress(), 3);
    auto* door = dynamic_cast<eng::Sprite*>(player.home().imgDialog->getChildByTag(2010));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->getSpriteFrame(), eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("upitem01_on.png"));
    arrow = player.arrowOn(player.courtyard());
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getPosition(), eng::Vec2(320, 300));
    EXPECT_EQ(arrow->getRotation(), 0);
    ASSERT_TRUE(player.tapOk());

    // Fifteen taps on the door, with the list back at its top (the drag to the class
    // button moved it; a first touch of the door would only bring it back).
    player.home().scrollMain->jumpToTop();
    for (int tap = 1; tap <= 15; ++tap) {
        EXPECT_EQ(player.progress(), 3) << "before tap " << tap;
        ASSERT_TRUE(h.tap("mainLayout/bg/scrollMain/imgSquare/btnDoor"));
    }
    EXPECT_EQ(player.progress(), 4);
    ASSERT_TRUE(player.awaitDialog(3, 0.1));
    EXPECT_EQ(player.arrowOn(player.courtyard()), nullptr);

    // Dialog 4 half a second after dialog 3's OK.
    ASSERT_TRUE(player.tapOk());
    h.advance(0.3);
    EXPECT_FALSE(player.dialogShows(player.text(4)));
    ASSERT_TRUE(player.awaitDialog(4, 0.3));
    Common& home = player.home();
    EXPECT_FALSE(home.btnChara->isEnabled());
    ASSERT_TRUE(player.tapOk());
    EXPECT_EQ(player.progress(), 5);
    EXPECT_EQ(home.releasingClass, 0);
    EXPECT_TRUE(home.btnChara->isEnabled());
    EXPECT_FALSE(home.btnShop->isEnabled());
    arrow = player.arrowOn(home.footerRoot);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getPosition(), eng::Vec2(195, 170));

    h.tapAt(home.btnChara->convertToWorldSpace(NewPlayer::centre(*home.btnChara)));
    h.step();
    EXPECT_EQ(h.runningSceneClass(), "ClassScene");
}

TEST(TutorialFlow, BackHomeAfterTheLevelReleaseTheStoryPlaysAndTheBonusEndsTheTutorial) {
    NewPlayer player;
    GameHarness& h = player.h;
    h.store().setIntegerForKey(SaveData::kTutorialProgress, 6);
    h.store().setIntegerForKey(SaveData::classCountKey(1), 1);
    h.store().setIntegerForKey(SaveData::classLevelKey(1), 2);
    player.enterHome();
    Common& home = player.home();
    home.unschedule(Common::kGrowthTickTimer);  // the counts stay as stored
    player.setCount(SaveData::kCurrentCount, "1234.75");
    player.setCount(SaveData::kTotalCount, "9000");

    EXPECT_EQ(home.scenarioGroup, 0);
    EXPECT_EQ(home.scenarioNumber, 2);
    ASSERT_TRUE(player.playScenario());
    // The black panel in the scenario layer's slot, 2.3 s in all.
    eng::Node* panel = home.getChildByTag(1005);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel, home.scenarioLayer.get());
    h.advance(2.0);
    EXPECT_EQ(player.progress(), 6);
    ASSERT_TRUE(h.runUntil([&] { return player.progress() == 7; }, 0.4));
    EXPECT_EQ(home.scenarioGroup, 1);
    EXPECT_EQ(home.scenarioNumber, 1);

    ASSERT_TRUE(player.playScenario());
    EXPECT_TRUE(h.store().getBoolForKey(SaveData::kTutorialEnd, false));
    EXPECT_EQ(player.progress(), 0);
    ASSERT_TRUE(player.awaitDialog(5, 0.1));
    EXPECT_FALSE(home.btnShop->isEnabled());
    ASSERT_TRUE(player.tapOk());

    const int bonus = Settings::getInt(home.settings, "common/TUTORIAL_BONUS");
    EXPECT_EQ(player.count(SaveData::kCurrentCount), std::to_string(1234 + bonus));
    EXPECT_EQ(player.count(SaveData::kTotalCount), std::to_string(9000 + bonus));
    for (eng::ui::Button* tab : {home.btnHome.get(), home.btnChara.get(), home.btnShop.get(), home.btnRecord.get()}) {
        EXPECT_TRUE(tab->isEnabled());
    }
    EXPECT_EQ(player.javaCalls("trackEvent").back(),
              (eng::JavaArgs{std::string("RESULT"), std::string("END"), std::string("チュートリアル")}));
}

}  // namespace
