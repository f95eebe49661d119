// The prologue scene: its music, its layout with the prologue scenario over it, where
// it leads, and its own page player (which no screen starts).

#include "game/story/Prologue.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/core/TransitionScene.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Widget.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/scenes/record/RecordScene.h"
#include "tests/game/RecordScreen.h"
#include "tests/game/StoryStage.h"

namespace {

using story::test::StoryStage;

// Runs the prologue scene frame by frame and checks its two players. Normally the shared story
// scenario lies over the prologue's layout, takes the taps and finally fades to the home or the
// record screen, depending on a stored flag. The scene's own page player is tested by putting a
// script into the settings, removing the scenario layer and starting the player by hand. From
// there taps and elapsed time drive it: letters appear one by one, and typingFlag and
// scenarioLineIndex tell how far it has come.
constexpr double kFrame = 1.0 / 60.0;

struct PrologueStage : StoryStage {
    // The cast is dereferenced unchecked, so this may be called only while a Prologue is the
    // running layer.
    Prologue& prologue() { return *dynamic_cast<Prologue*>(h.runningLayer()); }
    void enterPrologue() { h.enterScene(kSceneStory, &Prologue::createScene); }
};

// Creation and entering are separate steps here: creating the scene already stores music 3, but
// the layout and the scenario appear only once the scene runs.
TEST(Prologue, StoryMusicFromItsCreationThenItsLayoutUnderThePrologueScenario) {
    PrologueStage stage;
    // This test builds the scene itself instead of going through enterPrologue, to inspect it
    // before its first frame, so it has to set the scene id too.
    GameManager::getInstance()->sceneId = kSceneStory;
    eng::RefPtr<eng::Scene> scene = Prologue::createScene();
    auto* prologue = dynamic_cast<Prologue*>(scene->getChildren().at(0).get());
    ASSERT_NE(prologue, nullptr);
    EXPECT_EQ(stage.h.store().getIntegerForKey(SaveData::kPlayBgmId, 0), 3);
    EXPECT_EQ(prologue->storyLayout, nullptr);
    EXPECT_FALSE(prologue->typingFlag);

    eng::Director::getInstance()->replaceScene(scene);
    stage.h.step();
    ASSERT_NE(prologue->storyLayout, nullptr);
    EXPECT_EQ(prologue->storyLayout->getParent(), prologue);
    EXPECT_EQ(prologue->storyLayout->getLocalZOrder(), 0);
    ASSERT_NE(prologue->layoutText, nullptr);
    EXPECT_EQ(prologue->layoutText->getName(), "layoutText");
    EXPECT_EQ(prologue->scenarioGroup, 0);
    EXPECT_EQ(prologue->scenarioNumber, 5);
    EXPECT_EQ(prologue->getChildByTag(1005), prologue->scenarioLayer.get());
    // The stored music has moved from 3 to 2 by the time the scenario is in place.
    EXPECT_EQ(stage.h.store().getIntegerForKey(SaveData::kPlayBgmId, 0), 2);
}

// The flag is read to choose the destination and is set in both cases, so the first viewing goes
// home and later ones return to the records.
TEST(Prologue, LeadsHomeTheFirstTimeAndBackToTheRecordScreenOnAReplay) {
    struct Case {
        bool seenBefore;
        const char* nextScene;
        int sceneId;
    };
    const Case cases[] = {{false, "MainScene", kSceneHome}, {true, "RecordScene", kSceneRecord}};
    for (const Case& c : cases) {
        PrologueStage stage;
        stage.h.store().setBoolForKey(SaveData::kShowPrologue, c.seenBefore);
        stage.enterPrologue();
        ASSERT_TRUE(stage.playToEnd()) << c.nextScene;
        EXPECT_TRUE(stage.h.store().getBoolForKey(SaveData::kShowPrologue, false));
        EXPECT_EQ(GameManager::getInstance()->sceneId, c.sceneId);
        // During a fade the director's running scene is the transition itself, while
        // runningSceneClass already names the scene being faded to; hence both checks hold at the
        // same moment.
        auto* fade = dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr) << c.nextScene;
        EXPECT_FLOAT_EQ(fade->getDuration(), 2.0f);
        EXPECT_EQ(stage.h.runningSceneClass(), c.nextScene);
    }
}

// Takes the real way in, a tap on slot 13 of the record grid, where the test above only sets the
// flag.
TEST(Prologue, ReplayedFromTheRecordScreenItReturnsThere) {
    game::test::RecordScreen screen;
    screen.store().setBoolForKey(SaveData::kShowPrologue, true);
    RecordScene& record = screen.show();
    screen.scrollToTheGrid(record);
    screen.tapNode(game::test::RecordScreen::slotButton(record, 13));
    ASSERT_TRUE(screen.h.runUntil([&] { return screen.h.runningSceneClass() == "Prologue"; }, 0.1));
    screen.h.advance(1.6);  // the fade from the record screen
    auto* prologue = dynamic_cast<Prologue*>(screen.h.runningLayer());
    ASSERT_NE(prologue, nullptr);
    ASSERT_NE(prologue->scenarioTouchListener, nullptr);
    // The scenario unregisters its listener when it is over, which ends the loop. The limit of 60
    // taps keeps a scenario that never ends from hanging the test.
    for (int taps = 0; prologue->scenarioTouchListener->isRegistered() && taps < 60; ++taps) {
        screen.h.tapAt({320, 568});
    }
    // Short enough to stay inside the 2 second fade, whose transition is examined below.
    screen.h.advance(0.35);
    EXPECT_EQ(screen.h.runningSceneClass(), "RecordScene");
    EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneRecord);
    auto* fade = dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 2.0f);
}

// The page player with a test script in prologue/scenario.
struct PagePlayerStage : PrologueStage {
    // The script's keys are the line numbers as text, starting at 1, so {1, {{"content", "abc"}}}
    // becomes prologue/scenario/1/content. It is written before the scene is entered, and the
    // player starts last, once the scenario and its touch handling are out of the way.
    explicit PagePlayerStage(const std::map<int, eng::ValueMap>& lines) {
        h.writeServerSettings([&](eng::ValueMap& tree) {
            eng::ValueMap script;
            for (const auto& [index, line] : lines) script[std::to_string(index)] = line;
            tree["prologue"] = eng::ValueMap{{"scenario", script}};
        });
        enterPrologue();
        // The page player runs on its own, without the scenario over it.
        prologue().removeChildByTag(1005);
        // The qualified name calls Common's own version, whatever Prologue may declare under the
        // same name.
        prologue().Common::removeTouchEvent();
        prologue().startScenario();
    }
    // Null while no page is up, as after a remove line. Fetch it again after each tap instead of
    // keeping the pointer, since a page can be taken away and a new one made.
    eng::Label* page() { return dynamic_cast<eng::Label*>(prologue().layoutText->getChildByTag(3421)); }
    eng::Node* picture(const char* name) { return prologue().storyLayout->getChildByName("bg")->getChildByName(name); }
    // An index without a letter counts as not shown, but a page has to exist.
    bool letterShown(int index) { return page()->getLetter(index) && page()->getLetter(index)->isVisible(); }
};

TEST(ProloguePagePlayer, ATapDuringTheRevealShowsThePageAndTheNextTapPlaysTheNextLine) {
    PagePlayerStage stage({{1, {{"content", "abcdef"}}}, {2, {{"content", "xy"}}}});
    Prologue& prologue = stage.prologue();
    EXPECT_TRUE(prologue.typingFlag);
    EXPECT_EQ(prologue.scenarioLineIndex, 1);
    stage.h.advance(0.2);
    stage.tap();
    EXPECT_FALSE(prologue.typingFlag);
    EXPECT_EQ(prologue.scenarioLineIndex, 2);
    EXPECT_TRUE(stage.letterShown(5));
    EXPECT_EQ(stage.page()->getColor(), eng::Color3B::BLACK);
    stage.tap();
    EXPECT_EQ(stage.page()->getString(), "abcdef\n\nxy");
}

// The two line breaks occupy positions 3 and 4 of "abc\n\nxyz", so x is letter 5 and z letter 7.
// Letters 0 to 2 must stay visible throughout, although the label now carries a longer text.
TEST(ProloguePagePlayer, ASecondParagraphKeepsTheFirstAndRevealsOnlyItsOwnLetters) {
    PagePlayerStage stage({{1, {{"content", "abc"}}}, {2, {{"content", "xyz"}}}});
    Prologue& prologue = stage.prologue();
    stage.h.advance(0.3);
    ASSERT_FALSE(prologue.typingFlag);
    EXPECT_EQ(prologue.scenarioLineIndex, 2);  // the last letter moved it on
    stage.tap();
    EXPECT_EQ(stage.page()->getString(), "abc\n\nxyz");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(stage.letterShown(i)) << i;
    EXPECT_FALSE(stage.letterShown(5));
    // Stops one frame short of 0.2 s; the single step after it must bring the x, which pins its
    // delay to the frame.
    stage.h.advance(0.2 - kFrame);
    EXPECT_FALSE(stage.letterShown(5));
    stage.h.step();
    EXPECT_TRUE(stage.letterShown(5));
    EXPECT_FALSE(stage.letterShown(7));
    stage.h.advance(0.2);
    EXPECT_TRUE(stage.letterShown(7));
    EXPECT_FALSE(prologue.typingFlag);
    EXPECT_EQ(prologue.scenarioLineIndex, 3);
}

TEST(ProloguePagePlayer, ARemoveLineEmptiesThePageAndMovesOnAtOnce) {
    PagePlayerStage stage({{1, {{"content", "abc"}}}, {2, {{"remove", true}}}, {3, {{"content", "new"}}}});
    stage.h.advance(0.3);
    stage.tap();
    EXPECT_EQ(stage.prologue().layoutText->getChildrenCount(), 0u);
    EXPECT_EQ(stage.prologue().scenarioLineIndex, 3);
    stage.tap();
    EXPECT_EQ(stage.page()->getString(), "new");
}

// One line can show two pictures at once, through show and show2. Hiding only fades: the picture
// keeps its visible flag and ends at opacity 0, so opacity is what tells whether it can be seen.
// An unknown name leaves a log line and the rest of its script line still takes effect.
TEST(ProloguePagePlayer, PicturesFadeInAndOutAndMissingOnesAreSkippedWithALogLine) {
    PagePlayerStage stage({{1, {{"show", "imgPicture01"}, {"show2", "imgPicture02"}}},
                           {2, {{"hide", "imgPicture01"}, {"show", "imgNobody"}}}});
    EXPECT_EQ(stage.picture("imgPicture01")->getOpacity(), 0);
    stage.h.advance(0.8);
    EXPECT_EQ(stage.picture("imgPicture01")->getOpacity(), 255);
    EXPECT_EQ(stage.picture("imgPicture02")->getOpacity(), 255);
    stage.tap();
    stage.h.advance(0.2);
    EXPECT_EQ(stage.picture("imgPicture01")->getOpacity(), 0);
    EXPECT_TRUE(stage.picture("imgPicture01")->isVisible());
    EXPECT_TRUE(stage.h.logged("no picture \"imgNobody\""));
}

// The elapsed second is far more than three characters need, as "abc" above is done within 0.3 s.
// The player is therefore waiting and not merely slow, and the tap completes the line as it would
// in mid-reveal.
TEST(ProloguePagePlayer, ATrailingLineBreakKeepsTheTypingUntilATap) {
    PagePlayerStage stage({{1, {{"content", "ab\n"}}}, {2, {{"content", "c"}}}});
    stage.h.advance(1.0);
    EXPECT_TRUE(stage.prologue().typingFlag);
    EXPECT_EQ(stage.prologue().scenarioLineIndex, 1);
    stage.tap();
    EXPECT_FALSE(stage.prologue().typingFlag);
    EXPECT_EQ(stage.prologue().scenarioLineIndex, 2);
}

// The first paragraph and the empty line take 202 bytes, which leaves 797 of the 999. That holds
// 265 characters of 3 bytes, 795 bytes in all; filling the last 2 would split a character and
// leave invalid UTF-8.
TEST(ProloguePagePlayer, APageIsCutToItsBufferAtACharacterBoundary) {
    const std::string paragraph(200, 'a');
    const std::string japanese = "あいうえおかきくけこ";  // 3 bytes a character
    std::string second;
    for (int i = 0; i < 30; ++i) second += japanese;  // 900 bytes
    PagePlayerStage stage({{1, {{"content", paragraph}}}, {2, {{"content", second}}}});
    stage.tap();
    stage.tap();
    const std::string text = stage.page()->getString();
    EXPECT_LE(text.size(), 999u);
    EXPECT_EQ(text.substr(0, 202), paragraph + "\n\n");
    EXPECT_EQ((text.size() - 202) % 3, 0u);  // whole characters only
    // The player's own copy of the text is cut as well; were it longer than the label's, the next
    // paragraph would be appended to something the page does not show.
    EXPECT_EQ(stage.prologue().scenarioText, text);
}

// The end line undoes what the stage set up: the page player stops listening, and the scenario
// layer removed in the constructor is back under its tag with the same group and number as in a
// normal start.
TEST(ProloguePagePlayer, TheEndHandsOverToThePrologueScenario) {
    PagePlayerStage stage({{1, {{"content", "a"}}}, {2, {{"end", true}}}});
    stage.h.advance(0.1);
    stage.tap();
    EXPECT_FALSE(stage.prologue().storyTouchListener->isRegistered());
    EXPECT_EQ(stage.prologue().scenarioGroup, 0);
    EXPECT_EQ(stage.prologue().scenarioNumber, 5);
    EXPECT_NE(stage.prologue().getChildByTag(1005), nullptr);
    EXPECT_TRUE(stage.listening());
}

TEST(ProloguePagePlayer, ItsListenerDiesWithTheScene) {
    PagePlayerStage stage({{1, {{"content", "abc"}}}});
    // The extra reference keeps the listener object alive after its scene is gone, so that it can
    // still be examined.
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener = stage.prologue().storyTouchListener;
    stage.enterStage();
    // A tap after the change of scene would reach the old player if its listener were still
    // registered.
    stage.tap();
    EXPECT_EQ(listener->getOwner(), nullptr);
    EXPECT_FALSE(listener->isRegistered());
}

}  // namespace
