/*
 * Loads armature files, plays their movements in an engine stepped frame by frame, and checks the
 * events, the poses of the displays and the log. The fixture loads the sprite sheet and the
 * armature file first; a test then creates a figure by name, starts a movement by index and steps
 * the engine, and events come back through a callback as text. Two rates are involved: a
 * movement's position is the engine frames run, divided by 60, times the movement's own frame
 * rate. The last tests feed the reader faulty files and load the game's own armatures.
 */
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/ArmatureFileReader.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace eng::test {
namespace {

using armature::Armature;
using armature::ArmatureDataManager;
using armature::MovementEventType;

const std::string kArmatureFixtures = std::string(TEST_FIXTURES_DIR) + "/armature/";

std::string eventName(MovementEventType type) {
    switch (type) {
    case MovementEventType::START: return "START";
    case MovementEventType::COMPLETE: return "COMPLETE";
    case MovementEventType::LOOP_COMPLETE: return "LOOP_COMPLETE";
    }
    return "?";
}

// Movement 0 of Figure ("once") is 6 frames at 30 fps, 0.2 s or 12 engine frames;
// movement 1 ("spin") loops over 4 frames at 20 fps, also 12 engine frames a turn.
class ArmatureTest : public EngineFixture {
protected:
    // The search path comes first because the file names below are relative to it. A failed
    // assertion here makes GoogleTest skip the test body.
    void SetUp() override {
        engine.engine().getFileUtils().setSearchPaths({kArmatureFixtures});
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("parts.plist"));
        ASSERT_TRUE(manager().addArmatureFileInfo("Figure.ExportJson"));
        scene = Scene::create();
        engine.runScene(scene);
    }

    static ArmatureDataManager& manager() { return *ArmatureDataManager::getInstance(); }

    // An armature in the running scene whose movement events are written to `events`.
    RefPtr<Armature> addFigure() {
        RefPtr<Armature> figure = Armature::create("Figure");
        figure->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& movement) {
                events.push_back(eventName(type) + " " + movement + " @" + std::to_string(framesRun));
            });
        scene->addChild(figure);
        return figure;
    }

    // framesRun goes up before the step, so an event carries the number of the frame it was sent
    // in. Stepping the engine directly bypasses the count, so tests that compare these numbers
    // must use this method.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++framesRun;
            engine.step();
        }
    }

    RefPtr<Scene> scene;
    std::vector<std::string> events;
    int framesRun = 0;
};

TEST_F(ArmatureTest, AOneShotMovementStartsAndCompletesOnceFromFrameUpdates) {
    RefPtr<Armature> figure = addFigure();
    figure->getAnimation()->playWithIndex(0);
    EXPECT_TRUE(events.empty()) << "nothing inside the play";
    run(40);
    EXPECT_EQ(events, (std::vector<std::string>{"START once @1", "COMPLETE once @12"}));
    EXPECT_FALSE(figure->getAnimation()->isPlaying());
    EXPECT_EQ(figure->getAnimation()->getCurrentFrame(), 6.0);
}

// A turn is 4 / 20 = 0.2 s, so LOOP_COMPLETE is due in frames 12, 24 and 36, and a looping
// movement sends no COMPLETE. The 50 frames after stop() would hold four more turns.
TEST_F(ArmatureTest, ALoopingMovementReportsEveryTurnUntilStopped) {
    RefPtr<Armature> figure = addFigure();
    figure->getAnimation()->playWithIndex(1);
    run(36);
    EXPECT_EQ(events, (std::vector<std::string>{"START spin @1", "LOOP_COMPLETE spin @12", "LOOP_COMPLETE spin @24",
                                                "LOOP_COMPLETE spin @36"}));
    figure->getAnimation()->stop();
    run(50);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_FALSE(figure->getAnimation()->isPlaying());
}

// A handler may stop, replace or remove its own armature while the event is being delivered, so
// the rest of the old play must not go on after the callback returns. One second would hold five
// turns of spin, enough for a stray LOOP_COMPLETE to show up.
TEST_F(ArmatureTest, NothingOfAPlayIsDeliveredAfterItIsStoppedOrReplaced) {
    struct Case {
        const char* name;
        // What the handler does on the event it hears first (START).
        std::function<void(Armature&)> onStart;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"stopped before the first frame", nullptr, {}},
        {"stopped by its own START", [](Armature& a) { a.getAnimation()->stop(); }, {"START spin"}},
        {"replaced by its own START", [](Armature& a) { a.getAnimation()->playWithIndex(0); },
         {"START spin", "START once", "COMPLETE once"}},
        {"removed by its own START", [](Armature& a) { a.removeFromParent(); }, {"START spin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Armature> figure = Armature::create("Figure");
        std::vector<std::string> heard;
        figure->getAnimation()->setMovementEventCallFunc(
            [&](Armature* armature, MovementEventType type, const std::string& movement) {
                heard.push_back(eventName(type) + " " + movement);
                // Reacts to the first event alone; otherwise the START of the replacement would
                // start another replacement, and so on.
                if (heard.size() == 1 && c.onStart) c.onStart(*armature);
            });
        scene->addChild(figure);
        figure->getAnimation()->playWithIndex(1);
        // The row without a handler is stopped before any step, so not even START may be sent.
        if (!c.onStart) figure->getAnimation()->stop();
        engine.advance(1.0);
        EXPECT_EQ(heard, c.expected);
        // The callback refers to this row's locals, so the figure has to leave the scene before
        // they go.
        figure->removeFromParent();
    }
}

// A full second outside the scene, five times the movement's length, does not advance it. Once
// added, it plays from position 0 and ends within 12 frames; the waiting time is not made up.
TEST_F(ArmatureTest, AnArmatureOutsideTheRunningSceneWaits) {
    RefPtr<Armature> figure = Armature::create("Figure");
    figure->getAnimation()->playWithIndex(0);
    engine.advance(1.0);
    EXPECT_TRUE(figure->getAnimation()->isPlaying());
    EXPECT_EQ(figure->getAnimation()->getCurrentFrame(), 0.0);
    scene->addChild(figure);
    engine.step(12);
    EXPECT_FALSE(figure->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, DisplaysArePosedBetweenTheirKeys) {
    RefPtr<Armature> figure = addFigure();
    EXPECT_EQ(figure->getContentSize(), Size(100, 200));
    EXPECT_EQ(figure->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_TRUE(figure->getChildren().empty()) << "the displays are the armature's own parts";
    const auto& displays = figure->getDisplays();
    ASSERT_EQ(displays.size(), 2u);
    // A raw pointer into the current movement's displays; it is not used after movement 1 starts,
    // because that changes the set of displays.
    Sprite* head = displays[1].get();
    EXPECT_EQ(head->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName("head.png"));
    EXPECT_EQ(head->getPosition(), Vec2(50, 150)) << "the first frame before any play";
    EXPECT_EQ(head->getOpacity(), 0);

    figure->getAnimation()->playWithIndex(0);
    run(3);  // frame position 1.5, half way between the first two keys
    // 3 engine frames are 0.05 s, position 1.5 at 30 fps. The pose is mixed linearly between the
    // keys: half way from opacity 0 to 255 is 127.5, rounded to 128.
    EXPECT_EQ(head->getPosition(), Vec2(50, 165));
    EXPECT_EQ(head->getScaleX(), 1.5f);
    EXPECT_EQ(head->getRotation(), 45.0f);
    EXPECT_EQ(head->getOpacity(), 128);
    run(9);  // the end: the last key holds
    EXPECT_EQ(head->getPosition(), Vec2(80, 180));
    EXPECT_EQ(head->getScaleX(), 2.0f);
    EXPECT_EQ(head->getScaleY(), 0.5f);
    EXPECT_EQ(head->getOpacity(), 255);

    figure->getAnimation()->playWithIndex(1);
    ASSERT_EQ(figure->getDisplays().size(), 1u);
    EXPECT_EQ(figure->getDisplays()[0]->getSpriteFrame(),
              SpriteFrameCache::getInstance()->getSpriteFrameByName("spark.png"));
    // 0.05 s at 20 fps is position 1, a quarter of the 4-frame turn.
    run(3);
    EXPECT_EQ(figure->getDisplays()[0]->getRotation(), 90.0f);
}

TEST_F(ArmatureTest, UnknownNamesAndIndicesAreLoggedAndChangeNothing) {
    engine.log().clear();
    EXPECT_EQ(Armature::create("Nobody"), nullptr);
    RefPtr<Armature> figure = addFigure();
    figure->getAnimation()->playWithIndex(2);
    figure->getAnimation()->playWithIndex(-1);
    run(20);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine.log().messages(),
              (std::vector<std::string>{"Armature: no armature named \"Nobody\" was loaded",
                                        "Armature: Figure has no movement 2", "Armature: Figure has no movement -1"}));
    // Comes after the log comparison, so that a line logged for this file cannot disturb the exact
    // list above.
    EXPECT_FALSE(manager().addArmatureFileInfo("Missing.ExportJson"));
}

TEST_F(ArmatureTest, AddingAFileAgainIsHarmless) {
    // Created before the file is added again, to show that a figure already in use still plays and
    // reports its events afterwards.
    RefPtr<Armature> before = addFigure();
    engine.log().clear();
    EXPECT_TRUE(manager().addArmatureFileInfo("Figure.ExportJson"));
    EXPECT_TRUE(engine.log().messages().empty());
    before->getAnimation()->playWithIndex(0);
    run(12);
    EXPECT_EQ(events, (std::vector<std::string>{"START once @1", "COMPLETE once @12"}));
    EXPECT_NE(Armature::create("Figure"), nullptr);
}

TEST_F(ArmatureTest, AFileThatBreaksARuleIsRejectedWithOneLine) {
    // The words DISPLAY and KEYS are placeholders that the helpers below replace, so a row spells
    // out just the part it breaks. The helpers work on copies and keep the templates for the next
    // row. The lengths 7 and 4 in the replace calls are those of the two words and must change
    // with them.
    const std::string movement = R"({"name": "m", "duration": 4, "displays": [DISPLAY]})";
    const std::string display = R"({"name": "d", "spriteFrame": "head.png", "keys": [KEYS]})";
    const auto document = [&](const std::string& movements) {
        return R"({"format": "emberfox-armature", "version": 1, "armature": "A", "size": [10, 10], "movements": [)" +
               movements + "]}";
    };
    const auto withDisplay = [&](const std::string& d) {
        std::string m = movement;
        return document(m.replace(m.find("DISPLAY"), 7, d));
    };
    const auto withKeys = [&](const std::string& keys) {
        std::string d = display;
        return withDisplay(d.replace(d.find("KEYS"), 4, keys));
    };
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // The rows for size and name also have an empty movements list, which is an error by itself;
    // since the logged line must name the header field, the reader has to check the header before
    // the movements. The key at frame 5 lies past the movement's duration of 4.
    const Case cases[] = {
        {"not JSON", "{", "not valid JSON"},
        {"another format", R"({"format": "x", "version": 1, "armature": "A", "size": [1, 1], "movements": []})",
         "\"format\""},
        {"another version",
         R"({"format": "emberfox-armature", "version": 2, "armature": "A", "size": [1, 1], "movements": []})",
         "\"version\""},
        {"no movements", document(""), "\"movements\" is not a non-empty array"},
        {"a negative size",
         R"({"format": "emberfox-armature", "version": 1, "armature": "A", "size": [-1, 1], "movements": []})",
         "\"size\""},
        {"an empty name",
         R"({"format": "emberfox-armature", "version": 1, "armature": "", "size": [1, 1], "movements": []})",
         "\"armature\""},
        {"a zero duration", document(R"({"name": "m", "duration": 0})"), "\"duration\""},
        {"a fractional duration", document(R"({"name": "m", "duration": 2.5})"), "\"duration\""},
        {"a zero frame rate", document(R"({"name": "m", "duration": 2, "frameRate": 0})"), "\"frameRate\""},
        {"a text loop flag", document(R"({"name": "m", "duration": 2, "loop": "yes"})"), "\"loop\""},
        {"two movements of one name", document(R"({"name": "m", "duration": 2}, {"name": "m", "duration": 3})"),
         "duplicate name"},
        {"no keys", withDisplay(R"({"name": "d", "spriteFrame": "head.png", "keys": []})"), "\"keys\""},
        {"no sprite frame", withDisplay(R"({"name": "d", "keys": [{"frame": 0}]})"), "\"spriteFrame\" is missing"},
        {"keys out of order", withKeys(R"({"frame": 2}, {"frame": 1})"), "strictly ascending"},
        {"a key beyond the duration", withKeys(R"({"frame": 5})"), "\"frame\""},
        {"a text position", withKeys(R"({"frame": 0, "x": "1"})"), "\"x\" is not a number"},
        {"an opacity above 255", withKeys(R"({"frame": 0, "opacity": 256})"), "\"opacity\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.log().clear();
        EXPECT_EQ(armature::readArmatureFile(c.text, "bad.ExportJson"), nullptr);
        const std::vector<std::string> lines = engine.log().messages();
        // Exactly one line per file means that the reader reports the first broken rule and stops
        // there.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("Armature: bad.ExportJson: rejected: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }

    engine.log().clear();
    // An unknown field is logged but does not reject the file, and alpha in two keys gives one
    // line, not two.
    EXPECT_NE(armature::readArmatureFile(withKeys(R"({"frame": 0, "alpha": 1}, {"frame": 1, "alpha": 2})"), "odd"),
              nullptr);
    EXPECT_EQ(engine.log().messages(), std::vector<std::string>{"Armature: odd: unknown field \"alpha\""});
}

// The game's two armatures, with their sheets.
TEST_F(ArmatureTest, TheGamesArmaturesLoadAndPlay) {
    engine.engine().getFileUtils().setSearchPaths({std::string(PROJECT_SOURCE_DIR) + "/assets"});
    engine.log().clear();
    for (const char* sheet : {"uilayout/animation/loading.plist", "uilayout/animation/ArrowAnimation0.plist"}) {
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet));
    }
    for (const char* file : {"uilayout/animation/GrimlarkLoading.ExportJson", "uilayout/animation/ArrowAnimation.ExportJson"}) {
        ASSERT_TRUE(manager().addArmatureFileInfo(file));
    }
    RefPtr<Armature> loading = Armature::create("GrimlarkLoading");
    RefPtr<Armature> arrow = Armature::create("ArrowAnimation");
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(engine.log().messages().empty());
    for (const RefPtr<Sprite>& display : loading->getDisplays()) EXPECT_NE(display, nullptr);

    int loadingEvents = 0;
    loading->getAnimation()->setMovementEventCallFunc([&](Armature*, MovementEventType, const std::string&) {
        ++loadingEvents;
    });
    scene->addChild(loading);
    loading->getAnimation()->playWithIndex(0);
    // 149 steps are one short of the end, so START is the one event heard so far; the 150th step
    // brings the second.
    engine.step(149);
    EXPECT_EQ(loadingEvents, 1);
    engine.step();
    EXPECT_EQ(loadingEvents, 2) << "75 frames at 30 fps: 2.5 s";
}

}  // namespace
}  // namespace eng::test
