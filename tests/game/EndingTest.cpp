// The ending: its pages and their reveal, the taps, the pictures, where it leads at
// its end and what it stores, its music, and its listener outliving it.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/Utf8.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionScene.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Widget.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/scenes/record/RecordScene.h"
#include "game/story/Ending.h"
#include "tests/game/support/GameHarness.h"

namespace {

// One frame at 60 a second, used to stop just before or just after a timed change.
constexpr double kFrame = 1.0 / 60.0;
// Must equal the tag the ending gives its page label, or page() finds nothing.
constexpr int kPageLabelTag = 3421;
// Values for GameManager::endingOrigin: this one leads on to the home screen, the next one back to
// the record screen.
constexpr int kFromBoss = 1;
constexpr int kFromRecord = 4;

using Script = std::map<int, eng::ValueMap>;

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// A line break takes up an index but is never counted as visible. In "あいう\n\nかき" the letter か has
// index 5, yet the full page counts 5 letters, not 7. A null letter is passed over.
int visibleLetters(const eng::Label& label) {
    int visible = 0;
    for (int i = 0; i < label.getStringLength(); ++i) {
        if (label.getLetter(i) && label.getLetter(i)->isVisible()) ++visible;
    }
    return visible;
}

// A booted game whose running scene is the ending, started from `origin` and playing
// `script` (the shipped script when it is empty).
struct EndingStage {
    explicit EndingStage(const Script& script, int origin = kFromRecord) {
        h.boot();
        // The pictures' sheet, which the loading scene loads.
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("uilayout/common/scenario03.plist");
        if (!script.empty()) {
            h.writeServerSettings([&](eng::ValueMap& tree) {
                eng::ValueMap lines;
                // Lines are keyed by their number as text, starting at "1". A number left out of
                // the map stays a gap in the script.
                for (const auto& [index, line] : script) lines[std::to_string(index)] = line;
                tree["ending"] = eng::ValueMap{{"scenario", lines}};
            });
        }
        // Set on every start, because the manager is a shared instance and would otherwise keep
        // the origin of an earlier stage.
        GameManager::getInstance()->endingOrigin = origin;
        h.enterScene(kSceneStory, &Ending::createScene);
        // Null if the running layer is not an ending.
        ending = dynamic_cast<Ending*>(h.runningLayer());
    }

    // The page label; null when the panel is empty.
    eng::Label* page() { return dynamic_cast<eng::Label*>(ending->layoutText->getChildByTag(kPageLabelTag)); }
    // A tap anywhere: the ending's listener takes every touch.
    void tap() { h.tapAt({320, 568}); }
    // Both parts are needed: the listener object may exist without being registered. This turns
    // false when the ending starts to leave.
    bool listening() { return ending->storyTouchListener && ending->storyTouchListener->isRegistered(); }
    eng::Node* picture(const char* name) { return h.find(std::string("storyLayout/bg/") + name); }
    // During a fade the running scene is the transition itself. Before and after it the cast gives
    // null, which is how the tests see that no fade is running.
    eng::TransitionScene* transition() {
        return dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene());
    }

    game::test::GameHarness h;
    // Borrowed from the running scene. Once another scene has replaced the ending, this pointer
    // must no longer be followed.
    Ending* ending = nullptr;
};

TEST(EndingPage, TheFirstParagraphAppearsAtOnceAndASecondOneKeepsItWhileItsOwnLettersFollow) {
    EndingStage stage({{1, {{"content", "あいう"}}}, {2, {{"content", "かき"}}}, {3, {{"end", true}}}});
    ASSERT_NE(stage.ending, nullptr);
    eng::Label* first = stage.page();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(stage.ending->typingFlag);
    EXPECT_EQ(first->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(first->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
    const eng::Size panel = stage.ending->layoutText->getContentSize();
    EXPECT_EQ(first->getPosition(), eng::Vec2(panel.width / 2, panel.height));
    stage.h.step();
    EXPECT_TRUE(first->getLetter(0)->isVisible());
    EXPECT_FALSE(first->getLetter(1)->isVisible());

    stage.h.advance(0.2);
    EXPECT_EQ(visibleLetters(*first), 3);
    EXPECT_FALSE(stage.ending->typingFlag);
    // The index moves to the next line only when the last letter is shown, not when the paragraph
    // starts.
    EXPECT_EQ(stage.ending->scenarioLineIndex, 2);

    stage.tap();
    // Looked up again instead of reusing the earlier pointer, since the tap may have put a new
    // label into the panel.
    eng::Label* joined = stage.page();
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->getString(), "あいう\n\nかき");
    EXPECT_EQ(stage.ending->scenarioText, "あいう\n\nかき");
    EXPECT_EQ(stage.ending->layoutText->getChildrenCount(), 1u);
    EXPECT_EQ(visibleLetters(*joined), 3);  // the first paragraph stays shown
    EXPECT_TRUE(stage.ending->typingFlag);
    EXPECT_EQ(stage.ending->scenarioLineIndex, 2);  // not yet complete

    // The two line breaks take the first two steps.
    stage.h.advance(0.2 - kFrame);
    // Index 5 is か: three letters and two line breaks come before it. Stopping one frame short and
    // then stepping once pins the exact frame on which it appears.
    EXPECT_FALSE(joined->getLetter(5)->isVisible());
    stage.h.step();
    EXPECT_TRUE(joined->getLetter(5)->isVisible());
    EXPECT_EQ(joined->getLetter(5)->getColor(), eng::Color3B::BLACK);
    EXPECT_FALSE(joined->getLetter(6)->isVisible());
    EXPECT_TRUE(stage.ending->typingFlag);
    stage.h.advance(0.1);
    EXPECT_EQ(visibleLetters(*joined), 5);
    EXPECT_FALSE(stage.ending->typingFlag);
    EXPECT_EQ(stage.ending->scenarioLineIndex, 3);
}

TEST(EndingPage, ATapWhileTypingShowsTheWholePageAndTheNextTapPlaysTheNextLine) {
    EndingStage stage(
        {{1, {{"content", "あいうえおかきくけこ"}}}, {2, {{"content", "さし"}}}, {3, {{"end", true}}}});
    stage.h.advance(0.3);
    EXPECT_TRUE(stage.ending->typingFlag);
    stage.tap();
    eng::Label* whole = stage.page();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getString(), "あいうえおかきくけこ");
    EXPECT_EQ(visibleLetters(*whole), 10);
    EXPECT_FALSE(stage.ending->typingFlag);
    EXPECT_EQ(stage.ending->scenarioLineIndex, 2);
    // The typewriter's letters were cancelled with its label: nothing moves the index on again.
    stage.h.advance(1.5);
    EXPECT_EQ(stage.ending->scenarioLineIndex, 2);

    stage.tap();
    ASSERT_NE(stage.page(), nullptr);
    EXPECT_EQ(stage.page()->getString(), "あいうえおかきくけこ\n\nさし");
    EXPECT_TRUE(stage.ending->typingFlag);
}

// A line without a paragraph has nothing to type, so the index goes on at once, here from 2 to 3.
TEST(EndingPage, ALineThatOnlyRemovesEmptiesThePanelAndTheNextTapStartsANewPage) {
    EndingStage stage({{1, {{"content", "あい"}}},
                       {2, {{"remove", true}}},
                       {3, {{"content", "う"}}},
                       {4, {{"content", "え"}, {"remove", true}}},
                       {5, {{"end", true}}}});
    stage.h.advance(0.2);
    stage.tap();
    EXPECT_EQ(stage.page(), nullptr);
    EXPECT_EQ(stage.ending->layoutText->getChildrenCount(), 0u);
    EXPECT_FALSE(stage.ending->typingFlag);
    EXPECT_EQ(stage.ending->scenarioLineIndex, 3);

    stage.tap();
    ASSERT_NE(stage.page(), nullptr);
    // The kept text was emptied along with the panel; otherwise this would read "あい\n\nう".
    EXPECT_EQ(stage.page()->getString(), "う");

    // On one line the page is cleared before the paragraph comes.
    stage.h.advance(0.1);
    stage.tap();
    ASSERT_NE(stage.page(), nullptr);
    EXPECT_EQ(stage.page()->getString(), "え");
    EXPECT_EQ(stage.ending->layoutText->getChildrenCount(), 1u);
}

TEST(EndingPage, AJoinedPageKeepsTo999BytesAndEndsOnACharacter) {
    const std::string first = repeated("あ", 300);    // 900 bytes
    const std::string second = repeated("か", 50);    // 150 bytes: the join would be 1052
    const std::string joined = first + "\n\n" + second;
    EndingStage stage({{1, {{"content", first}}}, {2, {{"content", second}}}, {3, {{"end", true}}}});
    // The first tap completes the opening paragraph, which is still being typed; the second joins
    // the next one to it.
    stage.tap();
    stage.tap();
    ASSERT_NE(stage.page(), nullptr);
    const std::string& page = stage.page()->getString();
    // The first paragraph and the two breaks take 902 bytes, leaving 97. At 3 bytes each, 32 か fit
    // in 96 bytes, which gives 998.
    EXPECT_EQ(page.size(), 998u);  // 999 would split the 33rd "か"
    // The cut may only shorten the page: what is left has to be the start of the full join.
    EXPECT_EQ(joined.compare(0, page.size(), page), 0);
    // Half a character at the end would not survive decoding and encoding unchanged.
    EXPECT_EQ(eng::utf8::encode(eng::utf8::decode(page)), page);
    // The kept text is cut as well, so it stays the same as what the label shows.
    EXPECT_EQ(stage.ending->scenarioText, page);

    // The cut page still completes by itself.
    stage.h.advance(3.5);
    EXPECT_FALSE(stage.ending->typingFlag);
    EXPECT_EQ(stage.ending->scenarioLineIndex, 3);
}

TEST(EndingPage, AParagraphEndingInALineBreakTypesUntilATap) {
    EndingStage stage({{1, {{"content", "あい\n"}}}, {2, {{"end", true}}}});
    stage.h.advance(1.0);
    EXPECT_EQ(visibleLetters(*stage.page()), 2);
    // Both letters are visible, but the closing line break never shows as a letter, so the page
    // still counts as typing and the index stays on 1 until the tap completes it.
    EXPECT_TRUE(stage.ending->typingFlag);
    EXPECT_EQ(stage.ending->scenarioLineIndex, 1);
    stage.tap();
    EXPECT_FALSE(stage.ending->typingFlag);
    EXPECT_EQ(stage.ending->scenarioLineIndex, 2);
}

TEST(EndingPictures, ShowFadesInHideFadesOutAndANameTheLayoutLacksIsSkipped) {
    EndingStage stage({{1, {{"show", "imgPicture01"}}},
                       {2, {{"hide", "imgPicture01"}, {"show", "imgPicture02"}}},
                       {3, {{"show", "imgNobody"}, {"hide", "imgNobodyElse"}}},
                       {4, {{"end", true}}}});
    eng::Node* picture01 = stage.picture("imgPicture01");
    eng::Node* picture02 = stage.picture("imgPicture02");
    ASSERT_NE(picture01, nullptr);
    ASSERT_NE(picture02, nullptr);
    EXPECT_EQ(stage.ending->scenarioLineIndex, 2);  // no paragraph: on at once
    stage.h.advance(0.4);
    EXPECT_GT(picture01->getOpacity(), 0);
    // Partly faded in at 0.4 s and complete at 0.8 s, which shows a gradual fade and not a jump.
    EXPECT_LT(picture01->getOpacity(), 255);
    stage.h.advance(0.4);
    EXPECT_EQ(picture01->getOpacity(), 255);

    stage.tap();
    stage.h.advance(0.2);
    EXPECT_EQ(picture01->getOpacity(), 0);
    // Hiding works through opacity alone; the node keeps its visible flag, so a later fade in
    // needs only the opacity. At 0.2 s the hide is complete while the show on the same line is
    // still under way.
    EXPECT_TRUE(picture01->isVisible());
    EXPECT_LT(picture02->getOpacity(), 255);
    stage.h.advance(0.6);
    EXPECT_EQ(picture02->getOpacity(), 255);

    stage.tap();
    EXPECT_TRUE(stage.h.logged("no picture \"imgNobody\""));
    EXPECT_TRUE(stage.h.logged("no picture \"imgNobodyElse\""));
    // An unknown name is logged and skipped, and the script still moves on from 3 to 4.
    EXPECT_EQ(stage.ending->scenarioLineIndex, 4);
    EXPECT_TRUE(stage.listening());
}

TEST(EndingLeave, EachOriginLeadsOnAndStoresWhatTheRunNeeds) {
    struct Case {
        const char* name;
        int origin;
        const char* nextScene;  // null: the ending stays
        int sceneId;
        bool runFinished;  // the keys of a finished run are stored
    };
    const Case cases[] = {
        {"after the boss, home with the run finished", kFromBoss, "MainScene", kSceneHome, true},
        {"a replay, back to the record screen storing nothing", kFromRecord, "RecordScene", kSceneRecord, false},
        {"from nowhere known, the ending stays", 0, nullptr, kSceneStory, false},
    };
    for (const Case& c : cases) {
        // The last line carries both a paragraph and the end, so one tap has to show the text and
        // start leaving.
        EndingStage stage({{1, {{"content", "あ"}}}, {2, {{"content", "おしまい"}, {"end", true}}}}, c.origin);
        // Stored as true beforehand, so a finished run has something to clear and a replay has
        // something to leave alone.
        stage.h.store().setBoolForKey(SaveData::kBossBattle, true);
        GameManager::getInstance()->sceneId = kSceneStory;
        stage.h.advance(0.1);
        stage.tap();
        EXPECT_FALSE(stage.listening()) << c.name;
        // The last paragraph shows while the fade runs.
        ASSERT_NE(stage.page(), nullptr) << c.name;
        EXPECT_EQ(stage.page()->getString(), "あ\n\nおしまい") << c.name;

        auto& store = stage.h.store();
        // Each default is the opposite of what a finished run stores, so a key that was never
        // written cannot pass as written.
        EXPECT_EQ(store.getBoolForKey(SaveData::kBossBattle, true), !c.runFinished) << c.name;
        EXPECT_EQ(store.getBoolForKey(SaveData::kReincarnationPossible, false), c.runFinished) << c.name;
        EXPECT_EQ(store.getBoolForKey(SaveData::kShowEnding, false), c.runFinished) << c.name;
        EXPECT_EQ(GameManager::getInstance()->returnedFromEnding, c.runFinished) << c.name;
        // The scene id changes with the tap itself, before the next frame brings in the
        // transition.
        EXPECT_EQ(GameManager::getInstance()->sceneId, c.sceneId) << c.name;

        // The transition becomes the running scene only on the next frame, so it is looked for
        // after this step.
        stage.h.step();
        if (c.nextScene == nullptr) {
            EXPECT_EQ(stage.transition(), nullptr) << c.name;
            EXPECT_EQ(stage.h.runningLayer(), stage.ending) << c.name;
            continue;
        }
        ASSERT_NE(stage.transition(), nullptr) << c.name;
        EXPECT_FLOAT_EQ(stage.transition()->getDuration(), 2.0f) << c.name;
        // Already names the scene being faded to while the transition is still running.
        EXPECT_EQ(stage.h.runningSceneClass(), c.nextScene) << c.name;
        // One frame more than the 2 s fade, so that the transition has handed over to the new
        // scene.
        stage.h.advance(2.0 + kFrame);
        EXPECT_EQ(stage.transition(), nullptr) << c.name;
        EXPECT_EQ(stage.h.runningSceneClass(), c.nextScene) << c.name;
    }
}

TEST(EndingLeave, TheShippedScriptPlaysThroughToTheHomeScreen) {
    EndingStage stage({}, kFromBoss);
    int taps = 0;
    // The limit of 100 taps ends the loop if the script never reaches its end. A line with a
    // paragraph can take two taps, one to play it and one to complete its typing.
    while (stage.listening() && taps < 100) {
        stage.tap();
        ++taps;
    }
    EXPECT_FALSE(stage.listening());
    // The prefix covers messages such as the one for a line the script lacks, so the shipped
    // script must have no gaps and name only pictures the layout has.
    EXPECT_FALSE(stage.h.logged("ending:"));
    EXPECT_FALSE(stage.h.logged("no picture"));
    EXPECT_TRUE(stage.h.store().getBoolForKey(SaveData::kShowEnding, false));
    stage.h.advance(2.1);
    EXPECT_EQ(stage.h.runningSceneClass(), "MainScene");
}

TEST(EndingLeave, ALineMissingBeforeTheEndIsReportedAndPassedOver) {
    EndingStage stage({{1, {{"content", "あ"}}}, {3, {{"end", true}}}});
    stage.h.advance(0.1);
    stage.tap();
    EXPECT_TRUE(stage.h.logged("ending: the script has no line 2"));
    EXPECT_EQ(stage.ending->scenarioLineIndex, 3);
    EXPECT_EQ(stage.page()->getString(), "あ");
    stage.tap();
    EXPECT_FALSE(stage.listening());
    // The stage was started with the default origin, a replay, which leads back to the record
    // screen.
    EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneRecord);
}

TEST(EndingScene, TheStoryMusicStartsWhenTheSceneIsCreated) {
    // Uses the harness directly, because EndingStage would enter the scene and this test needs it
    // created but not entered.
    game::test::GameHarness h;
    h.boot();
    GameManager::getInstance()->sceneId = kSceneStory;
    // The reference keeps the scene alive here, since it is never handed to the director.
    eng::RefPtr<eng::Scene> scene = Ending::createScene();
    EXPECT_EQ(h.store().getIntegerForKey(SaveData::kPlayBgmId, 0), 3);
    ASSERT_FALSE(h.audio().calls().empty());
    const eng::AudioCall& last = h.audio().calls().back();
    EXPECT_EQ(last.kind, eng::AudioCall::Kind::PlayBackgroundMusic);
    EXPECT_TRUE(last.loop);
    // The layout waits for the scene's entry.
    auto* ending = dynamic_cast<Ending*>(scene->getChildren().front().get());
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->storyLayout, nullptr);
    EXPECT_FALSE(ending->typingFlag);
}

TEST(EndingScene, ItsListenerIsNeverCalledOnceAnotherSceneHasReplacedIt) {
    EndingStage stage({{1, {{"content", "あいう"}}}, {2, {{"end", true}}}});
    // A counted reference, so the listener can still be examined after the ending that made it is
    // destroyed.
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener = stage.ending->storyTouchListener;
    ASSERT_NE(listener, nullptr);
    ASSERT_TRUE(listener->isRegistered());
    EXPECT_EQ(listener->getOwner(), stage.ending);

    // Leaves without its "end", the listener still registered.
    stage.h.enterScene(kSceneRecord, &RecordScene::createScene);
    stage.h.step();
    EXPECT_EQ(stage.h.runningSceneClass(), "RecordScene");
    // A cleared owner is what marks the listener as having nobody left to call. From here on the
    // test no longer touches stage.ending.
    EXPECT_EQ(listener->getOwner(), nullptr);  // the ending is gone

    stage.tap();
    // After this touch the listener without an owner is no longer registered, and the record
    // screen is still running.
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_EQ(stage.h.runningSceneClass(), "RecordScene");
}

}  // namespace
