// The mascot's speech balloon on the home screen: the line drawn for an owned class
// or for any class, the draw that ends on lines without the usual numbers, the
// balloon's place over the mascot, and its removal 4 s later.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "tests/game/HomeScreenFixture.h"
#include "tests/game/support/ScreenWidth.h"

namespace {

using home::test::HomeGame;

eng::ValueMap lines(std::initializer_list<std::pair<const char*, const char*>> entries) {
    eng::ValueMap map;
    for (const auto& [number, text] : entries) map[number] = eng::Value(text);
    return map;
}

// A home screen whose mascot has these lines: some for any class, two each for
// classes 3 and 5 (class 5's numbered outside 0 to 4), none for class 6.
struct BalloonGame : HomeGame {
    BalloonGame() {
        h.writeServerSettings([](eng::ValueMap& tree) {
            eng::ValueMap balloon;
            balloon["0"] = lines({{"1", "any one"}, {"4", "any four"}});
            balloon["3"] = lines({{"2", "three's"}});
            balloon["5"] = lines({{"9", "five's ninth"}, {"7", "five's seventh"}});
            tree["balloon"] = balloon;
        });
    }
    void draws(std::initializer_list<uint32_t> values) {
        for (const uint32_t value : values) h.random().push(value);
    }
    eng::Sprite* mascot() { return home().mainChara.get(); }
    eng::Sprite* balloon() {
        auto& children = mascot()->getChildren();
        return children.empty() ? nullptr : dynamic_cast<eng::Sprite*>(children.front().get());
    }
    eng::Label* line() {
        auto& children = balloon()->getChildren();
        return children.empty() ? nullptr : dynamic_cast<eng::Label*>(children.front().get());
    }
};

TEST(MascotBalloon, SaysALineOfAnOwnedClassOrOfAnyClass) {
    struct Case {
        const char* name;
        std::initializer_list<int> owned;
        std::initializer_list<uint32_t> draws;  // class draws (mod 12), then line draws (mod 5)
        const char* said;                       // null: no balloon
    };
    const Case cases[] = {
        {"no class owned: redrawn until any class", {}, {5, 7, 24, 2, 4}, "any four"},
        {"an owned class, its one line", {3}, {15, 0, 1, 3, 2}, "three's"},
        {"any class while one is owned", {3}, {12, 1}, "any one"},
        {"lines numbered outside 0 to 4: the first", {5}, {5}, "five's seventh"},
        {"an owned class without lines", {6}, {6}, nullptr},
    };
    for (const Case& c : cases) {
        BalloonGame game;
        for (const int classNumber : c.owned) game.ownClass(classNumber, 1);
        game.enterHome();
        game.draws(c.draws);
        game.home().showBalloon(0);

        if (c.said == nullptr) {
            EXPECT_EQ(game.balloon(), nullptr) << c.name;
            EXPECT_TRUE(game.h.logged("balloon/6")) << c.name;
            continue;
        }
        ASSERT_NE(game.balloon(), nullptr) << c.name;
        ASSERT_NE(game.line(), nullptr) << c.name;
        EXPECT_EQ(game.line()->getString(), c.said) << c.name;
        EXPECT_EQ(game.h.random().pending(), 0u) << c.name;
    }
}

TEST(MascotBalloon, StandsOnTheMascotWithItsLineInBlackAcrossIt) {
    BalloonGame game;
    game.enterHome();
    game.home().showBalloon(0);

    eng::Sprite* balloon = game.balloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getSpriteFrame(), eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("fukidashi.png"));
    EXPECT_EQ(balloon->getAnchorPoint(), eng::Vec2(0.5f, 0));
    const eng::Size mascot = game.mascot()->getContentSize();
    EXPECT_EQ(balloon->getPosition(), eng::Vec2(mascot.width / 2, mascot.height));

    eng::Label* line = game.line();
    ASSERT_NE(line, nullptr);
    const eng::Size size = balloon->getContentSize();
    EXPECT_EQ(line->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(line->getPosition(), eng::Vec2(size.width / 2, size.height / 2 + 4));
    EXPECT_FLOAT_EQ(game::test::screenWidth(line), size.width);
    EXPECT_EQ(line->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
    EXPECT_EQ(line->getColor(), eng::Color3B::BLACK);
}

TEST(MascotBalloon, IsGoneAfterFourSecondsTakingALaterBalloonWithIt) {
    BalloonGame game;
    game.enterHome();
    game.home().showBalloon(0);
    game.h.advance(2.0);
    game.home().showBalloon(0);
    EXPECT_EQ(game.mascot()->getChildren().size(), 2u);

    game.h.advance(1.9);
    EXPECT_EQ(game.mascot()->getChildren().size(), 2u);
    game.h.advance(0.2);
    EXPECT_TRUE(game.mascot()->getChildren().empty());
    // The later balloon's own end finds nothing left, and the mascot stays.
    game.h.advance(2.0);
    EXPECT_TRUE(game.mascot()->getChildren().empty());
    EXPECT_EQ(game.mascot()->getParent(), game.courtyard());
}

}  // namespace
