// The scenario player: the typewriter and the taps, the stand images' commands, the
// sounds, the layer's placement, and what follows a scenario's end.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/TransitionScene.h"
#include "engine/gfx/Label.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "game/app/SaveData.h"
#include "tests/game/StoryStage.h"

namespace {

using namespace story::test;

// The length of one frame at 60 per second, used to stop just before a moment that a test wants to
// see happen.
constexpr double kFrame = 1.0 / 60.0;

// Builds the value of a line's leftCharacter or rightCharacter entry. In the scripts below action
// 1 fades the image in, 2 fades it out and 3 swaps it in at once; 7 stands for an action the
// player does not know.
eng::ValueMap character(const char* image, int actionId) {
    return eng::ValueMap{{"image", image}, {"actionId", actionId}};
}

// The label in the text box; null when the box is empty.
eng::Label* shownText(Common& scene) {
    // Looks only at the first child, and gives null as well if that child is not a label. Tests
    // call this again after a tap, because another line brings another label.
    const auto& children = scene.imgTextBox->getChildren();
    return children.empty() ? nullptr : dynamic_cast<eng::Label*>(children.front().get());
}

// A letter that getLetter returns as null counts as not visible, so the count can be lower than
// the string length even when typing is over.
int visibleLetters(const eng::Label& label) {
    int visible = 0;
    for (int i = 0; i < label.getStringLength(); ++i) {
        if (label.getLetter(i) && label.getLetter(i)->isVisible()) ++visible;
    }
    return visible;
}

// The -1 for a missing entry cannot be mistaken for the music numbers the tests expect, 1 and 3.
int storedMusic(StoryStage& stage) { return stage.h.store().getIntegerForKey(SaveData::kPlayBgmId, -1); }

// A stage with one test script, started.
struct PlayingStage : StoryStage {
    explicit PlayingStage(const Script& script, const game::test::GameHarnessOptions& options = {})
        : StoryStage(options) {
        useScripts({{1, script}});
        enterStage();
        scene().scenarioStart(kTestGroup, 1);
    }
};

TEST(ScenarioTyping, TheLastOfTenLettersShowsNineTenthsOfASecondAfterTheLineAppears) {
    PlayingStage stage({{1, {{"contents", "0123456789"}}}, {2, {{"contents", "next"}, {"finished", true}}}});
    eng::Label* text = shownText(stage.scene());
    ASSERT_NE(text, nullptr);
    // Even the first letter waits for a frame to pass, so directly after the start the label holds
    // its text with nothing visible.
    EXPECT_EQ(visibleLetters(*text), 0);
    EXPECT_TRUE(stage.scene().scenarioTyping);

    // One frame short of 0.9 seconds nine letters show, which fits a tenth of a second per letter.
    // The single step that follows must bring the tenth.
    stage.h.advance(0.9 - kFrame);
    EXPECT_EQ(visibleLetters(*text), 9);
    EXPECT_FALSE(text->getLetter(9)->isVisible());
    EXPECT_TRUE(stage.scene().scenarioTyping);
    stage.h.step();
    EXPECT_TRUE(text->getLetter(9)->isVisible());
    EXPECT_EQ(text->getLetter(9)->getColor(), eng::Color3B::WHITE);
    // Typing ends in the same frame in which the last letter appears, so a tap right after it
    // already goes on to the next line.
    EXPECT_FALSE(stage.scene().scenarioTyping);
}

TEST(ScenarioTyping, ATapWhileTypingCompletesTheTextAndTheNextTapGoesOn) {
    PlayingStage stage({{1, {{"contents", "0123456789"}}}, {2, {{"contents", "next"}, {"finished", true}}}});
    // At 0.3 seconds the line, which needs 0.9, is still typing, so the tap completes it instead
    // of going on.
    stage.h.advance(0.3);
    stage.tap();
    eng::Label* text = shownText(stage.scene());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "0123456789");
    EXPECT_EQ(visibleLetters(*text), 10);
    EXPECT_FALSE(stage.scene().scenarioTyping);
    EXPECT_TRUE(stage.h.logged("show string stop"));
    // The completed label has no letters left waiting: nothing hides them again.
    stage.h.advance(1.0);
    // The second that passed is longer than the whole line takes to type, so a letter still on a
    // timer would have shown its effect by now.
    EXPECT_EQ(visibleLetters(*shownText(stage.scene())), 10);

    stage.tap();
    text = shownText(stage.scene());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "next");
    // The old line's label must leave the box before the new one enters; otherwise the two texts
    // would lie on top of each other.
    EXPECT_EQ(stage.scene().imgTextBox->getChildrenCount(), 1u);
}

TEST(ScenarioTyping, ATapOnAFinishedLineStillTypingOnlyCompletesItTheNextCloses) {
    PlayingStage stage({{1, {{"contents", "0123456789"}, {"finished", true}}}});
    stage.h.advance(0.2);
    stage.tap();
    EXPECT_EQ(visibleLetters(*shownText(stage.scene())), 10);
    // Completing the text must not end the scenario, even though this line is marked finished: the
    // player has yet to read it.
    EXPECT_TRUE(stage.listening());
    EXPECT_TRUE(stage.layerShown());

    stage.tap();
    // Listening stops with the closing tap itself and not with the end of the fade. That is why
    // further taps cannot close the scenario a second time.
    EXPECT_FALSE(stage.listening());
    // Taps during the fade-out do nothing; the layer goes when the fade ends.
    stage.tap();
    EXPECT_TRUE(stage.layerShown());
    stage.h.advance(0.3);
    EXPECT_FALSE(stage.layerShown());
    EXPECT_EQ(storedMusic(stage), 1);
}

TEST(ScenarioTyping, AScriptWithoutAFinishedLineShowsEmptyLinesPastItsEnd) {
    PlayingStage stage({{1, {{"contents", "one"}}}});
    // Three letters are typed well within half a second, so none of the taps below is spent on
    // completing the text.
    stage.h.advance(0.5);
    // Clearing the log makes sure that the message checked below comes from the taps.
    stage.h.log().clear();
    for (int tap = 0; tap < 3; ++tap) stage.tap();
    EXPECT_TRUE(stage.h.logged("scenario clear"));
    EXPECT_EQ(shownText(stage.scene()), nullptr);
    // Only a finished line ends a scenario. Without one the layer and its listener stay, however
    // far the taps run past the script.
    EXPECT_TRUE(stage.listening());
    EXPECT_TRUE(stage.layerShown());
}

TEST(ScenarioTyping, TheSpeakerShowsOnlyOnLinesThatNameOne) {
    PlayingStage stage({{1, {{"contents", "a"}, {"name", "ホムラ"}}},
                        {2, {{"contents", "b"}, {"name", "ヒノコ"}}},
                        {3, {{"contents", "c"}, {"finished", true}}}});
    // Looks the label up afresh at each call, as the line before may have had another one.
    // "(none)" keeps a missing label apart from one with an empty text.
    const auto speaker = [&]() -> std::string {
        auto* label = dynamic_cast<eng::Label*>(stage.scene().imgNameFrame->getChildByTag(1006));
        return label ? label->getString() : "(none)";
    };
    EXPECT_EQ(speaker(), "ホムラ");
    stage.h.advance(0.2);
    stage.tap();
    EXPECT_EQ(speaker(), "ヒノコ");
    // The first speaker's label has to be gone, not just covered by the second.
    EXPECT_EQ(stage.scene().imgNameFrame->getChildrenCount(), 1u);
    stage.h.advance(0.2);
    stage.tap();
    // The third line has no name, so the label is removed instead of keeping the last speaker's.
    EXPECT_EQ(speaker(), "(none)");
}

// The look of one stand image (or the background) after a script has played.
struct Look {
    // The name of a child of the scenario layer. Of the fields below, visible is compared for each
    // look, while an empty optional means that the case makes no claim about that property.
    const char* image;
    bool visible;
    std::optional<eng::Color3B> color;
    std::optional<int> z;
    std::optional<int> opacity;
};

TEST(ScenarioStandImages, EachCommandLeavesTheImagesAsTheScriptSays) {
    const eng::Color3B grey{150, 150, 150};
    const eng::Color3B white = eng::Color3B::WHITE;
    const eng::Color3B black = eng::Color3B::BLACK;
    // The common first line of most cases: both images enter, so that the next line's command has
    // something to act on.
    const eng::ValueMap bothEnter{{"leftCharacter", character("imgLeftMascot01", 1)},
                                  {"rightCharacter", character("imgRightMascot02", 1)}};
    struct Case {
        const char* name;
        // Entry i is played as script line i + 1. The looks describe the state after the last of
        // them.
        std::vector<eng::ValueMap> lines;
        std::vector<Look> looks;
    };
    // The two flags point opposite ways: grayout true greys the right image, blackout true
    // blackens the left. With both on one line, grayout first raises the left image to z-order 2,
    // then blackout turns it black and puts it back to 1. A line without grey-out restores the
    // colour only, so the z-orders 2 and 1 remain. For the unknown action, the later grey on the
    // hidden image shows that its name was kept.
    const Case cases[] = {
        {"grayout false with a new right image: left greyed, the new right one in front",
         {bothEnter, {{"rightCharacter", character("imgRightChara01", 3)}, {"grayout", false}}},
         {{"imgLeftMascot01", true, grey, 1, 255},
          {"imgRightChara01", true, white, 2, {}},
          {"imgRightMascot02", false, {}, {}, {}}}},
        {"grayout true: right greyed behind, left in front",
         {bothEnter, {{"grayout", true}}},
         {{"imgLeftMascot01", true, white, 2, {}}, {"imgRightMascot02", true, grey, 1, {}}}},
        {"a bool stored as text",
         {bothEnter, {{"grayout", "true"}}},
         {{"imgLeftMascot01", true, white, 2, {}}, {"imgRightMascot02", true, grey, 1, {}}}},
        {"all_grayout false still greys both, z-orders unchanged",
         {bothEnter, {{"all_grayout", false}}},
         {{"imgLeftMascot01", true, grey, 1, {}}, {"imgRightMascot02", true, grey, 1, {}}}},
        {"all_grayout is ignored beside grayout",
         {bothEnter, {{"grayout", true}, {"all_grayout", true}}},
         {{"imgLeftMascot01", true, white, 2, {}}, {"imgRightMascot02", true, grey, 1, {}}}},
        {"a line without grey-out makes both white again",
         {bothEnter, {{"grayout", true}}, {}},
         {{"imgLeftMascot01", true, white, 2, {}}, {"imgRightMascot02", true, white, 1, {}}}},
        {"grayout true then blackout true: the left image black behind",
         {bothEnter, {{"grayout", true}, {"blackout", true}}},
         {{"imgLeftMascot01", true, black, 1, {}}, {"imgRightMascot02", true, grey, 1, {}}}},
        {"blackout false: the right image black",
         {bothEnter, {{"blackout", false}}},
         {{"imgLeftMascot01", true, white, 1, {}}, {"imgRightMascot02", true, black, 1, {}}}},
        {"a fade-out leaves the image visible at opacity 0",
         {{{"leftCharacter", character("imgLeftMascot01", 1)}}, {{"leftCharacter", character("imgLeftMascot01", 2)}}},
         {{"imgLeftMascot01", true, {}, {}, 0}}},
        {"a later swap hides the faded image and shows the new one at once",
         {{{"leftCharacter", character("imgLeftMascot01", 1)}},
          {{"leftCharacter", character("imgLeftMascot01", 2)}},
          {{"leftCharacter", character("imgLeftBoss", 3)}}},
         {{"imgLeftMascot01", false, {}, {}, 0}, {"imgLeftBoss", true, {}, {}, 255}}},
        {"an unknown action changes nothing, the name still becomes current",
         {{{"leftCharacter", character("imgLeftEnemy", 7)}}, {{"grayout", false}}},
         {{"imgLeftEnemy", false, grey, 1, {}}}},
        {"background false clears the backdrop",
         {{{"background", false}}},
         {{"imgBackground", true, {}, {}, 0}}},
    };
    for (const Case& c : cases) {
        Script script;
        // Script lines count from 1 while the vector counts from 0.
        for (size_t i = 0; i < c.lines.size(); ++i) script[static_cast<int>(i) + 1] = c.lines[i];
        PlayingStage stage(script);
        // Starts at 1 because scenarioStart has already played the first line: three lines need
        // two taps. These lines have no text, so no tap goes into completing one.
        for (size_t line = 1; line < c.lines.size(); ++line) {
            stage.h.advance(0.7);  // the fades of the line before are over
            stage.tap();
        }
        // The last line's fades must also be over, or the opacities below would be read halfway.
        stage.h.advance(0.7);
        for (const Look& look : c.looks) {
            eng::Node* image = stage.scene().scenarioLayer->getChildByName(look.image);
            ASSERT_NE(image, nullptr) << c.name << ": " << look.image;
            const std::string where = std::string(c.name) + ": " + look.image;
            EXPECT_EQ(image->isVisible(), look.visible) << where;
            // An empty optional falls back to the image's own value, which makes the comparison
            // true by itself. The same holds for the z-order and the opacity.
            EXPECT_EQ(image->getColor(), look.color.value_or(image->getColor())) << where;
            EXPECT_EQ(image->getLocalZOrder(), look.z.value_or(image->getLocalZOrder())) << where;
            EXPECT_EQ(image->getOpacity(), look.opacity.value_or(image->getOpacity())) << where;
        }
    }
}

TEST(ScenarioStandImages, ImagesTheLayoutLacksAreSkippedWithALogLine) {
    PlayingStage stage({{1, {{"leftCharacter", character("imgLeftNobody", 1)},
                             {"rightCharacter", character("imgRightMascot02", 1)}}},
                        {2, {{"grayout", true}, {"blackout", true}, {"contents", "still here"}}}});
    stage.h.advance(0.7);
    stage.tap();
    EXPECT_TRUE(stage.h.logged("no image \"imgLeftNobody\" in the layout for a fade-in"));
    EXPECT_TRUE(stage.h.logged("no image \"imgLeftNobody\" in the layout for a black-out"));
    eng::Node* right = stage.scene().scenarioLayer->getChildByName("imgRightMascot02");
    // The missing left image must not stop the rest of the line: the right one is still greyed and
    // the text still appears.
    EXPECT_EQ(right->getColor(), (eng::Color3B{150, 150, 150}));
    EXPECT_EQ(shownText(stage.scene())->getString(), "still here");
    EXPECT_EQ(GameManager::getInstance()->currentLeftCharacter, "imgLeftNobody");
}

TEST(ScenarioStandImages, TheCurrentNamesCarryOverToTheNextScenario) {
    StoryStage stage;
    stage.useScripts({{1, {{1, {{"leftCharacter", character("imgLeftMascot01", 1)},
                                {"rightCharacter", character("imgRightMascot02", 1)},
                                {"finished", true}}}}},
                      {2, {{1, {{"grayout", false}, {"finished", true}}}}}});
    stage.enterStage();
    stage.scene().scenarioStart(kTestGroup, 1);
    // The first scenario has to be over before the second starts, so that the second one gets a
    // layer of its own.
    stage.playToEnd();
    stage.scene().scenarioStart(kTestGroup, 2);
    // The second scenario's fresh layer: the names from the first, the images still hidden.
    eng::Node* left = stage.scene().scenarioLayer->getChildByName("imgLeftMascot01");
    // Scenario 2 names no character, so this grey can only come from the left name remembered from
    // scenario 1.
    EXPECT_EQ(left->getColor(), (eng::Color3B{150, 150, 150}));
    EXPECT_FALSE(left->isVisible());
    EXPECT_EQ(GameManager::getInstance()->currentRightCharacter, "imgRightMascot02");
}

// The audio calls since the last clear, as "kind file" with the file's base name.
std::vector<std::string> audioCommands(eng::RecordingAudio& audio) {
    std::vector<std::string> commands;
    for (const eng::AudioCall& call : audio.calls()) {
        // If a path has no slash, find_last_of returns npos, and npos + 1 wraps to 0, which keeps
        // the whole path.
        const std::string file = call.path.substr(call.path.find_last_of('/') + 1);
        switch (call.kind) {
            case eng::AudioCall::Kind::PlayBackgroundMusic: commands.push_back("music " + file); break;
            case eng::AudioCall::Kind::StopBackgroundMusic: commands.push_back("stop music"); break;
            case eng::AudioCall::Kind::PlayEffect:
                commands.push_back(std::string(call.loop ? "loop " : "effect ") + file);
                break;
            case eng::AudioCall::Kind::StopEffect: commands.push_back("stop effect"); break;
            // Other kinds of call are listed too, so an unexpected one makes the comparison fail
            // instead of going unnoticed.
            default: commands.push_back("other"); break;
        }
    }
    return commands;
}

// The order of the commands is the player's own and not that of the script, which lists stopBgm
// first although it takes effect last.
TEST(ScenarioSounds, MusicTwoFromTheStartAndTheLineCommandsInTheirOrder) {
    StoryStage stage;
    stage.useScripts({{1, {{1, {{"stopBgm", true}, {"playBgmId", 4}, {"stopSeId", 25}, {"playLoopSeId", 25},
                                {"playSeId2", 23}, {"playSeId", 21}}}}}});
    stage.enterStage();
    // Drops what entering the stage has played, so the list begins with the scenario's own calls.
    stage.h.audio().clearCalls();
    stage.scene().scenarioStart(kTestGroup, 1);
    // The first two calls are the opening music. The loop and the stop of an effect both come from
    // id 25 on the same line, loop first. Music 4 starts and is then stopped by stopBgm, so the
    // line ends without music.
    const std::vector<std::string> expected = {
        "stop music",         "music bgm_scenario.wav", "effect se_button.wav", "effect se_evolution.wav",
        "loop se_release_doors.wav", "stop effect",     "stop music",           "music bgm_raid.wav",
        "stop music",
    };
    EXPECT_EQ(audioCommands(stage.h.audio()), expected);
}

TEST(ScenarioStart, AGroupTheSettingsLackShowsNothingAndOnlyEndsTheRelease) {
    StoryStage stage;
    stage.enterStage();
    // Set by hand to stand for a release under way. It must return to 0 even when there is no
    // scenario to play, or the release would never count as over.
    stage.scene().releasingClass = 4;
    stage.h.audio().clearCalls();
    stage.scene().scenarioStart(77, 1);
    // Longer than the 0.3 seconds of the layer's fade-in, so a layer that came late would be
    // noticed too.
    stage.h.advance(0.5);
    EXPECT_EQ(stage.scene().releasingClass, 0);
    EXPECT_FALSE(stage.layerShown());
    EXPECT_FALSE(stage.listening());
    EXPECT_TRUE(stage.h.audio().calls().empty());
}

TEST(ScenarioStart, TheListenerDiesWithItsScene) {
    PlayingStage stage({{1, {{"contents", "abc"}}}});
    // This reference keeps the listener object alive after its scene has gone, so that the checks
    // at the end can still read it.
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener = stage.scene().scenarioTouchListener;
    ASSERT_TRUE(listener->isRegistered());
    stage.enterStage();  // the scene is replaced in the middle of its scenario
    // If the listener were still registered, this tap would reach a handler whose scene has been
    // replaced.
    stage.tap();
    EXPECT_EQ(listener->getOwner(), nullptr);
    EXPECT_FALSE(listener->isRegistered());
}

TEST(ScenarioStart, TheLayerFadesInOverTheSceneAndRaisesItsTextOnWindowsOtherThan1136High) {
    struct Case {
        float windowHeight;
        float raise;
    };
    // On the 960 window the texts rise by 120, which is not the full difference in height of 176.
    const Case cases[] = {{1136, 0}, {960, 120}};
    for (const Case& c : cases) {
        game::test::GameHarnessOptions options;
        options.frameSize = eng::Size(640, c.windowHeight);
        PlayingStage stage({{1, {{"contents", "a"}}}}, options);
        // The expected raise depends on this height, so the test stops here if the frame size did
        // not take effect.
        ASSERT_EQ(eng::Director::getInstance()->getVisibleSize().height, c.windowHeight);
        Common& scene = stage.scene();
        // A second copy of the layout, never shown, gives the positions as drawn. The test
        // therefore holds when the layout file moves these two nodes, as long as the raise stays
        // the same.
        auto drawn = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile("uilayout/ScenarioLayer.json");
        for (const char* name : {"imgNameFrame", "imgTextBox"}) {
            EXPECT_EQ(scene.scenarioLayer->getChildByName(name)->getPositionY(),
                      drawn->getChildByName(name)->getPositionY() + c.raise)
                << name << " on a window " << c.windowHeight << " high";
        }
        EXPECT_EQ(scene.scenarioLayer->getParent(), &scene);
        EXPECT_EQ(scene.scenarioLayer->getLocalZOrder(), 20);
        EXPECT_EQ(scene.scenarioLayer->getTag(), 1005);
        EXPECT_EQ(scene.scenarioLayer->getPositionY(), c.windowHeight);  // hung from the top-left corner
        // Directly after the start the layer is in place but fully transparent; 0.3 seconds later
        // it is opaque.
        EXPECT_EQ(scene.scenarioLayer->getOpacity(), 0);
        stage.h.advance(0.3);
        EXPECT_EQ(scene.scenarioLayer->getOpacity(), 255);
    }
}

TEST(ScenarioEnd, EachGroupLeadsOnAsItsStoryWants) {
    struct Case {
        const char* name;
        int group;
        int number;
        bool prologueSeen;
        const char* nextScene;  // null: the scene stays
        int sceneId;
        float fadeSeconds;
        bool talkBoss;
        int endingOrigin;
    };
    // The last five fields are what must hold after the end. Group 100 splits by number, 0 for the
    // talk and 1 for the defeat, while story 2 of group 0 splits by whether the prologue was seen.
    // In the ending's row the scene id stays kSceneStory although another scene comes up.
    const Case cases[] = {
        {"a class's story stays on its screen", 3, 1, true, nullptr, kSceneStory, 0, false, 0},
        {"the boss's first talk stays and is remembered", 100, 0, true, nullptr, kSceneStory, 0, true, 0},
        {"the boss's defeat leads to the ending", 100, 1, true, "Ending", kSceneStory, 1.5f, false, 1},
        {"another story of group 0 the first time leads home", 0, 2, false, "MainScene", kSceneHome, 2.0f, false, 0},
        {"another story of group 0 seen before leads to the record screen", 0, 2, true, "RecordScene", kSceneRecord,
         2.0f, false, 0},
    };
    for (const Case& c : cases) {
        StoryStage stage;
        // Written before the stage is entered, so the flag is in the store before the scenario
        // that depends on it begins.
        stage.h.store().setBoolForKey(SaveData::kShowPrologue, c.prologueSeen);
        stage.enterStage();
        stage.scene().releasingClass = 3;  // a release under way
        stage.scene().scenarioStart(c.group, c.number);
        // Taken before the scenario ends, because afterwards the running layer may belong to the
        // next scene. The checks below read through it, so they must come right after playToEnd,
        // while the old layer still exists.
        Common* player = &stage.scene();
        ASSERT_TRUE(stage.playToEnd()) << c.name;

        EXPECT_EQ(player->releasingClass, 0) << c.name;
        EXPECT_EQ(player->getChildByTag(1005), nullptr) << c.name;
        // Music 1 follows the end, except that the ending, made at once, starts the story music.
        EXPECT_EQ(storedMusic(stage), c.endingOrigin == 1 ? 3 : 1) << c.name;
        EXPECT_EQ(stage.h.store().getBoolForKey(SaveData::kTalkBoss, false), c.talkBoss) << c.name;
        // True in each row, including the one that begins with false: there the flag must have
        // been set by the time the story ended.
        EXPECT_TRUE(stage.h.store().getBoolForKey(SaveData::kShowPrologue, false)) << c.name;
        EXPECT_EQ(GameManager::getInstance()->sceneId, c.sceneId) << c.name;
        EXPECT_EQ(GameManager::getInstance()->endingOrigin, c.endingOrigin) << c.name;
        // The cast gives null when an ordinary scene is running, which is how a story that stays
        // on its screen is told from one that leads on.
        auto* transition = dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene());
        if (c.nextScene == nullptr) {
            EXPECT_EQ(transition, nullptr) << c.name;
            EXPECT_EQ(stage.h.runningLayer(), player) << c.name;
            // Rows that stay have no transition to read, and their fade time of 0 is only a
            // filler.
            continue;
        }
        ASSERT_NE(transition, nullptr) << c.name;
        // The fade time can be read only while the transition is still the running scene, so no
        // time may pass between the end of the story and this check.
        EXPECT_FLOAT_EQ(transition->getDuration(), c.fadeSeconds) << c.name;
        EXPECT_EQ(stage.h.runningSceneClass(), c.nextScene) << c.name;
    }
}

}  // namespace
