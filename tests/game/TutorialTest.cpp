// The tutorial: its dialogs, the steps their OK buttons take, the arrow, and the
// tutorial's part of the scenario end (the start counts, the black panel, the close).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"
#include "tests/game/StoryStage.h"
#include "tests/game/support/ScreenWidth.h"

namespace {

using namespace story::test;

// Runs the tutorial on a stage scene, where the tests open dialogs, play scenarios and compare the
// nodes and stored values that follow. The stored progress links the parts: a scenario's end acts
// on it, and the OK of some dialogs writes the next step, so it has to be set before the play or
// the tap. Expected texts come from the scene's own settings. Where timing counts, a test stops
// one frame of 1/60 s early, checks that nothing has changed yet, and then steps once.
constexpr double kFrame = 1.0 / 60.0;

// The number is joined to the key unpadded, so dialog 10 reads tutorial/dialog_text10. Comparing
// with the setting lets the wording change without touching the tests.
std::string dialogText(Common& scene, int number) {
    return Settings::getString(scene.settings, "tutorial/dialog_text" + std::to_string(number));
}

// The label of the dialog's panel.
eng::Label* dialogLabel(eng::Node* panel) {
    // Only direct children are searched, so a label deeper down, such as one inside a button on
    // the panel, is not taken for the dialog's text. Null means the panel has no label of its own.
    for (const auto& child : panel->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) return label;
    }
    return nullptr;
}

// A stage whose scene has the tab bar of the home tab (its four tabs disabled, as
// before the tutorial's end) and stands in for the home screen's courtyard.
struct TutorialStage : StoryStage {
    TutorialStage() {
        // The scene is entered before scene() is used. The tab bar and imgSquare must both exist
        // before an OK is tapped, because dialog 1 hangs its arrow on imgSquare and dialog 4
        // enables a tab.
        enterStage();
        Common& s = scene();
        s.createTabBar(Common::kTabHome);
        s.imgSquare = eng::ui::ImageView::create();
        s.addChild(s.imgSquare);
    }
    void setProgress(int progress) { h.store().setIntegerForKey(SaveData::kTutorialProgress, progress); }
    // The default of -1 keeps a missing entry apart from the 0 that the end of the tutorial
    // writes.
    int progress() { return h.store().getIntegerForKey(SaveData::kTutorialProgress, -1); }
    std::vector<bool> tabsEnabled() {
        Common& s = scene();
        return {s.btnHome->isEnabled(), s.btnChara->isEnabled(), s.btnShop->isEnabled(), s.btnRecord->isEnabled()};
    }
    bool tapOk() { return h.tap("**/btnOk"); }
};

TEST(TutorialDialog, EachDialogShowsItsTextAtItsOwnHeightAndOnlyDialogTwoAPicture) {
    struct Case {
        int number;
        // How far the label's top edge lies above the panel's middle. In dialog 2 the picture's
        // foot is at +20 and the text begins at +15, so the text hangs 5 below the picture; a
        // start at +120 would run through it.
        float textRaise;
    };
    const Case cases[] = {{1, 120}, {2, 15}, {3, 120}, {4, 120}, {5, 120}, {10, 210}};
    for (const Case& c : cases) {
        // A new stage per case, so that no dialog or picture of an earlier case is found under the
        // same tags.
        TutorialStage stage;
        Common& scene = stage.scene();
        scene.createTutorialDialog(c.number);
        ASSERT_NE(scene.dialogRoot, nullptr);
        EXPECT_EQ(scene.getChildByTag(2005), scene.dialogRoot.get()) << c.number;
        EXPECT_EQ(scene.dialogRoot->getLocalZOrder(), 15);
        ASSERT_NE(scene.imgDialog, nullptr);
        ASSERT_NE(scene.btnOk, nullptr);
        EXPECT_EQ(scene.btnOk->getParent(), scene.imgDialog.get());

        const eng::Size panel = scene.imgDialog->getContentSize();
        eng::Label* text = dialogLabel(scene.imgDialog);
        ASSERT_NE(text, nullptr) << c.number;
        // Checked on its own because two empty strings would compare equal if the setting were
        // missing.
        EXPECT_FALSE(dialogText(scene, c.number).empty());
        EXPECT_EQ(text->getString(), dialogText(scene, c.number));
        EXPECT_EQ(text->getPosition(), eng::Vec2(panel.width / 2, panel.height / 2 + c.textRaise)) << c.number;
        EXPECT_EQ(text->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
        // Leaves a margin of 10 on either side of the centred text.
        EXPECT_FLOAT_EQ(game::test::screenWidth(text), panel.width - 20);
        EXPECT_EQ(text->getLineHeight(), 65);
        EXPECT_EQ(text->getColor(), eng::Color3B::BLACK);

        auto* picture = dynamic_cast<eng::Sprite*>(scene.imgDialog->getChildByTag(2010));
        EXPECT_EQ(picture != nullptr, c.number == 2) << c.number;
        if (picture == nullptr) continue;
        EXPECT_EQ(picture->getSpriteFrame(), eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("upitem01_on.png"));
        EXPECT_EQ(picture->getPosition(), eng::Vec2(panel.width / 2, panel.height / 2 + 20));
        EXPECT_EQ(picture->getAnchorPoint(), eng::Vec2(0.5f, 0.0f));
        EXPECT_EQ(picture->getLocalZOrder(), 2);
    }
}

TEST(TutorialDialog, EachOkTakesItsStepOnceEvenWhenTappedTwice) {
    enum class Arrow { None, Courtyard, ClassTab };
    struct Case {
        int number;
        int progressAfter;  // the stored progress was 9
        Arrow arrow;
        int releasingAfter;  // the release under way was 1
        bool classTabEnabled;
    };
    // Dialogs 3 and 5 have tests of their own. None of the OKs here writes 9, so a 9 afterwards
    // shows that the progress was left alone, while 2 and 5 show a write. Likewise only dialog 4
    // ends the release under way, turning 1 into 0.
    const Case cases[] = {
        {1, 2, Arrow::Courtyard, 1, false}, {2, 9, Arrow::None, 1, false}, {4, 5, Arrow::ClassTab, 0, true},
        {10, 9, Arrow::None, 1, false},
    };
    for (const Case& c : cases) {
        TutorialStage stage;
        Common& scene = stage.scene();
        stage.setProgress(9);
        scene.releasingClass = 1;
        scene.createTutorialDialog(c.number);
        // Cleared once the dialog is open, so the count below holds only what the taps on OK play.
        stage.h.audio().clearCalls();
        ASSERT_TRUE(stage.tapOk());
        EXPECT_FALSE(scene.btnOk->isEnabled()) << c.number;
        // The result is ignored on purpose: the button is already disabled, and what counts is
        // that this tap adds neither a sound nor a second step.
        stage.tapOk();
        ASSERT_EQ(stage.h.audio().calls().size(), 1u) << c.number;
        EXPECT_NE(stage.h.audio().calls()[0].path.find("se_close"), std::string::npos);

        EXPECT_EQ(stage.progress(), c.progressAfter) << c.number;
        EXPECT_EQ(scene.releasingClass, c.releasingAfter) << c.number;
        EXPECT_EQ(scene.btnChara->isEnabled(), c.classTabEnabled) << c.number;
        EXPECT_FALSE(scene.btnHome->isEnabled());
        // Both parents use tag 1500 for the arrow, so its place is told by which of the two has
        // such a child.
        eng::Node* courtyardArrow = scene.imgSquare->getChildByTag(1500);
        eng::Node* tabArrow = scene.footerRoot->getChildByTag(1500);
        EXPECT_EQ(courtyardArrow != nullptr, c.arrow == Arrow::Courtyard) << c.number;
        EXPECT_EQ(tabArrow != nullptr, c.arrow == Arrow::ClassTab) << c.number;
        eng::Node* arrow = courtyardArrow ? courtyardArrow : tabArrow;
        if (arrow == nullptr) continue;
        EXPECT_EQ(arrow->getPosition(), c.arrow == Arrow::Courtyard ? eng::Vec2(588, -15) : eng::Vec2(195, 170));
        EXPECT_EQ(arrow->getRotation(), 180);
        EXPECT_EQ(arrow->getLocalZOrder(), 1500);
    }
}

TEST(TutorialDialog, AfterDialogFoursOkTheClassTabLeadsToTheClassScreen) {
    TutorialStage stage;
    stage.scene().releasingClass = 1;
    stage.scene().createTutorialDialog(4);
    stage.h.advance(0.2);
    ASSERT_TRUE(stage.h.tap("**/btnChara"));
    // Gives a scene change a frame to take effect before the class name is read. The tab is still
    // disabled at this point, so the stage must go on running.
    stage.h.step();
    EXPECT_EQ(stage.h.runningSceneClass(), "story::test::StageScene");
    ASSERT_TRUE(stage.tapOk());
    stage.h.advance(0.2);
    ASSERT_TRUE(stage.h.tap("**/btnChara"));
    stage.h.step();
    EXPECT_EQ(stage.h.runningSceneClass(), "ClassScene");
    EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneClass);
}

TEST(TutorialDialog, DialogThreesOkOpensDialogFourHalfASecondLater) {
    TutorialStage stage;
    Common& scene = stage.scene();
    scene.createTutorialDialog(3);
    eng::Node* dialogThree = scene.dialogRoot.get();
    ASSERT_TRUE(stage.tapOk());
    // 29 of the 30 frames in half a second have passed and dialogRoot still points at dialog 3;
    // the single step after it is the 30th. The old pointer serves only for comparing addresses.
    stage.h.advance(0.5 - kFrame);
    EXPECT_EQ(scene.dialogRoot.get(), dialogThree);
    stage.h.step();
    ASSERT_NE(scene.dialogRoot.get(), dialogThree);
    EXPECT_EQ(dialogLabel(scene.imgDialog)->getString(), dialogText(scene, 4));
    EXPECT_TRUE(scene.btnOk->isEnabled());
}

TEST(TutorialDialog, DialogFivesOkGivesTheBonusOnTheWholeCountsAndEndsTheTutorial) {
    struct Case {
        const char* current;
        const char* total;
        const char* currentAfter;
        const char* totalAfter;
    };
    // TUTORIAL_BONUS is 500 in the settings.
    const Case cases[] = {
        {"1234.75", "5000.999999", "1734", "5500"},
        {"150", "150", "650", "650"},
        {"0", "0", "500", "500"},
    };
    for (const Case& c : cases) {
        TutorialStage stage;
        Common& scene = stage.scene();
        // The results in the table are literals that hold only for a bonus of 500, so a changed
        // setting stops the test here with a clear cause.
        ASSERT_EQ(Settings::getInt(scene.settings, "common/TUTORIAL_BONUS"), 500);
        stage.h.store().setStringForKey(SaveData::kCurrentCount, c.current);
        stage.h.store().setStringForKey(SaveData::kTotalCount, c.total);
        scene.createTutorialDialog(5);
        ASSERT_TRUE(stage.tapOk());

        // The fraction is cut, not rounded: 5000.999999 becomes 5000 and then 5500, where rounding
        // would give 5501. The stored text has no decimal part either.
        EXPECT_EQ(stage.h.store().getStringForKey(SaveData::kCurrentCount, ""), c.currentAfter);
        EXPECT_EQ(stage.h.store().getStringForKey(SaveData::kTotalCount, ""), c.totalAfter);
        EXPECT_EQ(stage.tabsEnabled(), std::vector<bool>(4, true));
        // Calling back() on an empty list is undefined, so the test leaves here if nothing was
        // recorded.
        ASSERT_FALSE(stage.h.java().calls().empty());
        const eng::JavaCall& event = stage.h.java().calls().back();
        EXPECT_EQ(event.method.methodName, "trackEvent");
        EXPECT_EQ(event.args, (eng::JavaArgs{std::string("RESULT"), std::string("END"), std::string("チュートリアル")}));
        // Pending right after the OK and gone half a second later, so the timer does not repeat.
        EXPECT_TRUE(scene.isScheduled("saveScreenShot"));
        stage.h.advance(0.5);
        EXPECT_FALSE(scene.isScheduled("saveScreenShot"));
    }
}

TEST(TutorialArrow, AnUnattachedLoopingArrowTurnedAsAsked) {
    TutorialStage stage;
    // Both rotations that the tutorial's steps use: 180 for the arrows after dialogs 1 and 4, 0
    // for the one that comes with dialog 2.
    for (const float rotation : {0.0f, 180.0f}) {
        // The arrow has no parent to keep it alive, so this reference holds it during the checks.
        eng::RefPtr<eng::Node> node = stage.scene().getArrowAnimation(rotation);
        auto* arrow = dynamic_cast<eng::armature::Armature*>(node.get());
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getArmatureName(), "ArrowAnimation");
        EXPECT_EQ(arrow->getParent(), nullptr);
        EXPECT_EQ(arrow->getRotation(), rotation);
        EXPECT_EQ(arrow->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        EXPECT_TRUE(arrow->getAnimation()->isPlaying());
        EXPECT_EQ(arrow->getAnimation()->getCurrentMovementIndex(), 0);
        EXPECT_TRUE(arrow->getAnimation()->getCurrentMovement().loop);
    }
}

// Plays scenario (group, number) on the stage to its end.
void playScenario(TutorialStage& stage, int group, int number) {
    // Store the progress before calling this, since the scenario's end reads it to choose what
    // follows. ASSERT_TRUE needs a function returning void, and a failure leaves only this helper.
    stage.scene().scenarioStart(group, number);
    ASSERT_TRUE(stage.playToEnd());
}

TEST(TutorialStory, AScenarioEndingAtStepOneGivesTheStartCountsAndDialogOne) {
    TutorialStage stage;
    stage.setProgress(1);
    playScenario(stage, 3, 1);
    EXPECT_EQ(stage.h.store().getStringForKey(SaveData::kCurrentCount, ""), "150");
    EXPECT_EQ(stage.h.store().getStringForKey(SaveData::kTotalCount, ""), "150");
    ASSERT_NE(stage.scene().imgDialog, nullptr);
    EXPECT_EQ(dialogLabel(stage.scene().imgDialog)->getString(), dialogText(stage.scene(), 1));
}

TEST(TutorialStory, AtStepSixABlackPanelHoldsThenTheFirstClassStoryPlaysAndItsEndClosesTheTutorial) {
    TutorialStage stage;
    Common& scene = stage.scene();
    stage.setProgress(6);
    // Followed to the end of the test, 1234.75 loses its fraction and gains 500, giving 1734, and
    // 2000 becomes 2500.
    stage.h.store().setStringForKey(SaveData::kCurrentCount, "1234.75");
    stage.h.store().setStringForKey(SaveData::kTotalCount, "2000");
    scene.scenarioStart(0, 2);
    ASSERT_TRUE(stage.tapToClose());
    // The black panel takes the scenario layer's slot when the layer's fade-out ends.
    ASSERT_TRUE(stage.h.runUntil([&] { return scene.getChildByTag(1005) != scene.scenarioLayer.get(); }, 0.5));
    // Tag 1005 is shared by the scenario layer and the panel, so comparing with scenarioLayer
    // tells which of them holds it.
    auto* panel = dynamic_cast<eng::ui::Layout*>(scene.getChildByTag(1005));
    ASSERT_NE(panel, nullptr);
    // Above a dialog's root, which sits at 15.
    EXPECT_EQ(panel->getLocalZOrder(), 20);
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_EQ(panel->getBackGroundColor(), eng::Color3B::BLACK);
    EXPECT_EQ(panel->getContentSize(), eng::Size(640, 1136));
    EXPECT_EQ(panel->getPosition(), eng::Vec2(320, 568));
    EXPECT_EQ(panel->getOpacity(), 0);
    // The panel takes 0.7 s to reach full black, holds it for 1.0 s and needs 0.6 s more, 2.3 s
    // together.
    stage.h.advance(0.7);
    EXPECT_EQ(panel->getOpacity(), 255);
    stage.h.advance(1.0);
    EXPECT_EQ(panel->getOpacity(), 255);
    // One frame short of the 2.3 s: the progress is still 6 and the panel still in place. The next
    // step moves both on and starts scenario (1, 1).
    stage.h.advance(0.6 - kFrame);
    EXPECT_EQ(stage.progress(), 6);
    EXPECT_EQ(scene.getChildByTag(1005), panel);
    stage.h.step();
    EXPECT_EQ(stage.progress(), 7);
    EXPECT_EQ(scene.scenarioGroup, 1);
    EXPECT_EQ(scene.scenarioNumber, 1);
    EXPECT_EQ(scene.getChildByTag(1005), scene.scenarioLayer.get());

    ASSERT_TRUE(stage.playToEnd());
    // The scenario's end resets the progress and sets the end flag before dialog 5 is answered;
    // the bonus and the tabs still wait for its OK.
    EXPECT_EQ(stage.progress(), 0);
    EXPECT_TRUE(stage.h.store().getBoolForKey(SaveData::kTutorialEnd, false));
    EXPECT_EQ(dialogLabel(scene.imgDialog)->getString(), dialogText(scene, 5));
    ASSERT_TRUE(stage.tapOk());
    EXPECT_EQ(stage.h.store().getStringForKey(SaveData::kCurrentCount, ""), "1734");
    EXPECT_EQ(stage.h.store().getStringForKey(SaveData::kTotalCount, ""), "2500");
    EXPECT_EQ(stage.tabsEnabled(), std::vector<bool>(4, true));
}

}  // namespace
