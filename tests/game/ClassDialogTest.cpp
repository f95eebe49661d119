// The home screen's class dialog: what it offers, the class buttons that open it, the
// release with its lock doors and scenario, the purchase of one more unit, the
// refusal when the count is short, and the interstitial chance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/common/Common.h"
#include "game/common/SafeFormat.h"
#include "game/common/Settings.h"
#include "game/platform/Cobalto.h"
#include "tests/game/HomeScreenFixture.h"

namespace {

using home::test::HomeGame;
using home::test::setSetting;

// Searches anew at each call, so the dialog must have been created first.
eng::Node* dialogPanel(HomeGame& game) { return game.h.find("**/imgDialog"); }

std::string labelText(eng::Node* parent, int tag) {
    auto* label = parent ? dynamic_cast<eng::Label*>(parent->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : "<none>";
}

// Builds the expected text from the settings and the price the screen gives at the moment of the
// call. After a purchase it therefore yields the price of the next unit, so call it after the tap
// whose result it checks.
std::string priceLine(HomeGame& game, int classNumber) {
    MainScene& home = game.home();
    return safeFormat(Settings::getString(home.settings, "classes/dialog_text1"), 500,
                      Common::numberFormat(home.getRelease(classNumber), Settings::getString(home.settings, "common/unit")));
}

std::string countLine(HomeGame& game, int count) {
    return safeFormat(Settings::getString(game.home().settings, "classes/dialog_text2"), 500, count);
}

TEST(ClassDialog, OffersTheReleaseOfAClassWithoutUnitsAndOneMoreUnitOfAnOwnedClass) {
    struct Case {
        int classNumber;
        int units;
        int level;
        const char* payButton;
        const char* otherButton;
    };
    // The number of units decides the button: none gives btnRelease, one or more btnProduction.
    // The classes and levels vary to show that they do not matter to that choice.
    const Case cases[] = {
        {3, 0, 1, "btnRelease", "btnProduction"},
        {7, 0, 1, "btnRelease", "btnProduction"},
        {3, 4, 2, "btnProduction", "btnRelease"},
        {9, 12, 4, "btnProduction", "btnRelease"},
    };
    for (const Case& c : cases) {
        HomeGame game;
        game.ownClass(c.classNumber, c.units, c.level);
        game.enterHome();
        game.home().createClassesDialog(c.classNumber);
        game.h.step();
        const std::string name = "class " + std::to_string(c.classNumber) + " with " + std::to_string(c.units);

        eng::Node* root = game.h.runningLayer()->getChildByTag(2005);
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(root->getLocalZOrder(), 15) << name;
        eng::Node* panel = dialogPanel(game);
        ASSERT_NE(panel, nullptr) << name;
        auto* pay = panel->getChildByName(c.payButton);
        EXPECT_TRUE(pay->isVisible()) << name;
        EXPECT_EQ(pay->getPositionX(), panel->getContentSize().width * 0.5f) << name;
        EXPECT_FALSE(panel->getChildByName(c.otherButton)->isVisible()) << name;
        EXPECT_FALSE(panel->getChildByName("btnHeart")->isVisible()) << name;
        // The screen keeps the button on offer in dialogActionButton, which must be the visible
        // one of the two.
        EXPECT_EQ(game.home().dialogActionButton.get(), pay) << name;

        auto* picture = dynamic_cast<eng::Sprite*>(panel->getChildByTag(2010));
        ASSERT_NE(picture, nullptr) << name;
        // The frame name is made of class and level, each padded to two digits: class 3 at level 2
        // gives "03_lv02_on.png".
        EXPECT_EQ(picture->getSpriteFrame(), eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                                                 eng::formatString("%02d_lv%02d_on.png", c.classNumber, c.level)))
            << name;
        // A class without units is shown as a black silhouette, an owned one in its own colours.
        EXPECT_EQ(picture->getColor(), c.units == 0 ? eng::Color3B::BLACK : eng::Color3B::WHITE) << name;

        const std::string levelPath = "classes/" + std::to_string(c.classNumber) + "/" + std::to_string(c.level);
        // Tag 2006 is used under two parents: below imgLabel it is the class name, directly on the
        // panel it is the unit count checked further down.
        EXPECT_EQ(labelText(panel->getChildByName("imgLabel"), 2006),
                  Settings::getString(game.home().settings, levelPath + "/name"))
            << name;
        EXPECT_EQ(Settings::getString(game.home().selectedEntry, "name"),
                  Settings::getString(game.home().settings, levelPath + "/name"))
            << name;
        EXPECT_EQ(labelText(panel, 2011), priceLine(game, c.classNumber)) << name;
        // With no units the count label must be absent altogether, not show a zero.
        EXPECT_EQ(labelText(panel, 2006), c.units == 0 ? "<none>" : countLine(game, c.units)) << name;
    }
}

TEST(ClassDialog, ClassButtonsOpenTheDialogOnlyWhenTheTutorialAndAReleaseAllow) {
    struct Case {
        const char* name;
        bool tutorialEnd;
        int progress;
        int releasing;
        int classNumber;
        bool opens;
    };
    // During the tutorial just one of these combinations opens the dialog: class 1 at progress 2.
    // After it, a release under way blocks the buttons of other classes too, as class 6 does for
    // class 2.
    const Case cases[] = {
        {"after the tutorial", true, 0, 0, 2, true},
        {"class 1 after the tutorial", true, 0, 0, 1, true},
        {"a release under way", true, 0, 6, 2, false},
        {"tutorial: class 1 to release", false, 2, 0, 1, true},
        {"tutorial: another class", false, 2, 0, 2, false},
        {"tutorial: class 1 while the door is tapped", false, 4, 0, 1, false},
        {"tutorial: class 1 while the class tab is due", false, 5, 0, 1, false},
        {"tutorial: class 1 during its release", false, 3, 1, 1, false},
    };
    for (const Case& c : cases) {
        HomeGame game(c.tutorialEnd);
        game.h.store().setIntegerForKey(SaveData::kTutorialProgress, c.progress);
        game.enterHome();
        // Set once the home screen exists, because it is a field of that screen and not a stored
        // value.
        game.home().releasingClass = c.releasing;
        game.h.audio().clearCalls();
        // This asserts that the tap was made, in the refused cases as well. Whether the dialog
        // answered it is checked next.
        ASSERT_TRUE(game.tapClassButton(c.classNumber)) << c.name;
        EXPECT_EQ(game.h.runningLayer()->getChildByTag(2005) != nullptr, c.opens) << c.name;
        // A refused tap is silent, so effect 21 goes with the opening of the dialog.
        EXPECT_EQ(game.effectsPlayed(21), c.opens ? 1 : 0) << c.name;
    }
}

TEST(ClassDialog, OpeningAnotherClassReplacesTheDialog) {
    HomeGame game;
    game.enterHome();
    ASSERT_TRUE(game.tapClassButton(1));
    game.h.advance(0.2);
    ASSERT_TRUE(game.h.tap("**/btnClose"));
    game.h.advance(0.2);
    ASSERT_TRUE(game.tapClassButton(2));
    // Children are counted by tag because getChildByTag would return one dialog and hide a second
    // left behind it.
    int dialogs = 0;
    for (const auto& child : game.h.runningLayer()->getChildren()) dialogs += child->getTag() == 2005 ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(game.home().selectedEntry, Settings::getMap(game.home().settings, "classes/2/1"));
}

TEST(ClassDialog, ReleaseWithTooLittleCountIsRefusedAndChangesNothing) {
    HomeGame game;
    // Five must stay below the release price of class 2, or the release would succeed.
    game.setCount(SaveData::kCurrentCount, "5");
    game.enterHome();
    // Growth is stopped so that the count can be compared exactly after time has passed.
    game.stopGrowth();
    ASSERT_TRUE(game.tapClassButton(2));
    game.h.advance(0.2);
    eng::Node* panel = dialogPanel(game);
    const eng::Vec2 panelAt = panel->getPosition();
    game.h.audio().clearCalls();

    ASSERT_TRUE(game.h.tap("**/imgDialog/btnRelease"));
    EXPECT_EQ(game.effectsPlayed(21), 1);
    // Effect 21 answers the tap and effect 24 the refusal, so a refused purchase plays both.
    EXPECT_EQ(game.effectsPlayed(24), 1);
    auto* price = dynamic_cast<eng::Label*>(panel->getChildByTag(2011));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getColor(), eng::Color3B::RED);
    game.h.advance(0.05);
    EXPECT_NE(panel->getPosition(), panelAt) << "the dialog shakes";
    // The default of -1 tells a stored zero from a key that is missing.
    EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::classCountKey(2), -1), 0);
    EXPECT_EQ(game.count(SaveData::kCurrentCount), "5");
    EXPECT_EQ(game.home().releasingClass, 0);
    EXPECT_TRUE(game.h.runningLayer()->getChildByTag(2005)->isVisible());

    // Once the effect is over the dialog takes the next tap.
    game.h.advance(0.5);
    EXPECT_EQ(panel->getPosition(), panelAt);
    EXPECT_EQ(price->getColor(), eng::Color3B::BLACK);
    EXPECT_FALSE(game.home().dialogBusy);
    ASSERT_TRUE(game.h.tap("**/imgDialog/btnRelease"));
    // The recorded sounds were not cleared since the first refusal, so 2 means that the second tap
    // was taken and refused as well.
    EXPECT_EQ(game.effectsPlayed(24), 2);
}

TEST(ClassDialog, SuccessfulReleaseOpensTheLockDoorsAndStartsTheReleaseScenario) {
    HomeGame game;
    game.setCount(SaveData::kCurrentCount, "1000000");
    game.enterHome();
    game.stopGrowth();
    ASSERT_TRUE(game.tapClassButton(2));
    game.h.advance(0.2);
    // Read before the tap: the release adds a unit, and the price asked afterwards would be that
    // of the next one.
    const long long price = game.home().getRelease(2);
    eng::Node* panel = game.panel(2);
    // The doors' resting places are kept because their end positions are checked relative to them,
    // 380 to the left and 380 to the right.
    const eng::Vec2 left = panel->getChildByName("imgLockLeft")->getPosition();
    const eng::Vec2 right = panel->getChildByName("imgLockRight")->getPosition();
    game.h.audio().clearCalls();
    // Cleared so that the trackEvent calls compared below are those of this release alone.
    game.h.java().clearCalls();

    ASSERT_TRUE(game.h.tap("**/imgDialog/btnRelease"));
    EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::classCountKey(2), 0), 1);
    EXPECT_EQ(SaveData::getCountIntegerPart(game.h.store(), SaveData::kCurrentCount), 1000000 - price);
    EXPECT_TRUE(game.h.store().getBoolForKey(SaveData::kTabBatchClass, false));
    EXPECT_EQ(game.home().releasingClass, 2);
    // The dialog is hidden at this point but still a child of the layer, so its visibility is
    // checked and not its absence.
    EXPECT_FALSE(game.h.runningLayer()->getChildByTag(2005)->isVisible());
    EXPECT_FALSE(game.home().dialogBusy);
    EXPECT_EQ(game.effectsPlayed(25), 1);
    const std::vector<eng::JavaArgs> release = {{std::string("RESULT"), std::string("Class2"), std::string("Lv1")}};
    EXPECT_EQ(game.javaCalls("trackEvent"), release);

    // The heading of one unit at level 1, and the first unit walking in.
    eng::Node* bar = panel->getChildByName("imgStatus");
    EXPECT_NE(labelText(bar, 2012), "<none>");
    EXPECT_NE(labelText(bar, 2013), "<none>");
    // A unit's tag is 6000 plus its number, so the first one is 6001.
    ASSERT_NE(panel->getChildByTag(6001), nullptr);
    EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::classLineCountKey(2), 0), 1);

    // No class button answers while the release is under way.
    game.h.audio().clearCalls();
    ASSERT_TRUE(game.tapClassButton(1));
    EXPECT_EQ(game.effectsPlayed(21), 0);
    EXPECT_FALSE(game.h.runningLayer()->getChildByTag(2005)->isVisible());

    game.h.advance(1.5);
    EXPECT_EQ(panel->getChildByName("imgLockLeft")->getPosition(), eng::Vec2(left.x - 380, left.y));
    EXPECT_EQ(panel->getChildByName("imgLockRight")->getPosition(), eng::Vec2(right.x + 380, right.y));
    const auto& calls = game.h.audio().calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const eng::AudioCall& call) { return call.kind == eng::AudioCall::Kind::StopEffect; }))
        << "the doors' sound stops when they are open";
    // The release scenario of class 2 plays over the screen.
    EXPECT_NE(game.h.runningLayer()->getChildByTag(1005), nullptr);
    // The group is the number of the released class, and number 1 within it is the scenario played
    // on release.
    EXPECT_EQ(game.home().scenarioGroup, 2);
    EXPECT_EQ(game.home().scenarioNumber, 1);
}

TEST(ClassDialog, TutorialReleaseOfTheFirstClassPointsAtTheDoor) {
    HomeGame game(false);
    // Progress 2 is the step at which the button of class 1 opens the dialog, so it must be stored
    // before the screen is entered.
    game.h.store().setIntegerForKey(SaveData::kTutorialProgress, 2);
    game.enterHome();
    // The count has to cover the release price of class 1. Otherwise the tap would be refused and
    // releasingClass would stay 0.
    game.setCount(SaveData::kCurrentCount, "150");
    ASSERT_TRUE(game.tapClassButton(1));
    game.h.advance(0.2);
    ASSERT_TRUE(game.h.tap("**/imgDialog/btnRelease"));
    EXPECT_EQ(game.home().releasingClass, 1);
    game.h.advance(1.5);
    // The successful release has moved the tutorial on from 2 by the time the doors are open.
    EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::kTutorialProgress, 0), 3);
    EXPECT_EQ(game.home().releasingClass, 1) << "the tutorial clears it later";
    EXPECT_TRUE(game.dialogShows(Settings::getString(game.home().settings, "tutorial/dialog_text2")));
    eng::Node* arrow = game.courtyard()->getChildByTag(1500);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getPosition(), eng::Vec2(320, 300));
    EXPECT_EQ(arrow->getLocalZOrder(), 1500);
    EXPECT_EQ(arrow->getRotation(), 0);
}

TEST(ClassDialog, BuyingAUnitBadgesTheClassTabWhenTheNextLevelUnlocks) {
    struct Case {
        int level;
        int unitsBefore;
        // True when the count after the purchase equals the unlock of the level directly above. At
        // level 2, 9 + 1 = 10 unlocks level 3, while 10 + 1 = 11 is already past it. At level 3, 9
        // + 1 = 10 belongs to a level already reached and 19 + 1 = 20 unlocks level 4. At level 4,
        // 20 brings nothing new.
        bool badged;
    };
    // Class 4's level 3 unlocks at 10 units and level 4 at 20.
    const Case cases[] = {
        {2, 9, true}, {2, 10, false}, {3, 19, true}, {3, 9, false}, {1, 9, false}, {4, 19, false},
    };
    for (const Case& c : cases) {
        HomeGame game;
        // The thresholds are written before the screen is entered, so that the cases rest on these
        // figures and not on the shipped ones.
        game.h.writeServerSettings([](eng::ValueMap& tree) {
            setSetting(tree, "classes/4/3/unlock", 10);
            setSetting(tree, "classes/4/4/unlock", 20);
        });
        game.ownClass(4, c.unitsBefore, c.level);
        game.setCount(SaveData::kCurrentCount, "100000000000");
        game.enterHome();
        game.home().createClassesDialog(4);
        game.h.advance(0.2);
        ASSERT_TRUE(game.h.tap("**/imgDialog/btnProduction"));
        const std::string name = "level " + std::to_string(c.level) + ", " + std::to_string(c.unitsBefore) + " units";
        EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::classCountKey(4), 0), c.unitsBefore + 1) << name;
        EXPECT_EQ(game.h.store().getBoolForKey(SaveData::kTabBatchClass, false), c.badged) << name;
    }
}

TEST(ClassDialog, EachPurchasePaysTheNextPriceAndUpdatesTheDialogAndTheHeading) {
    HomeGame game;
    game.ownClass(5, 3);
    game.setCount(SaveData::kCurrentCount, "100000000");
    game.enterHome();
    // With growth running, the difference in the count could be more than the price alone.
    game.stopGrowth();
    game.home().createClassesDialog(5);
    game.h.advance(0.2);
    // The panel pointer is kept over both purchases, since the dialog stays open. Its labels are
    // looked up again each time, which holds even if a purchase replaces them.
    eng::Node* panel = dialogPanel(game);
    for (int bought = 1; bought <= 2; ++bought) {
        // Price and balance are both read before the tap, because the purchase changes both.
        const long long price = game.home().getRelease(5);
        const int64_t before = SaveData::getCountIntegerPart(game.h.store(), SaveData::kCurrentCount);
        ASSERT_TRUE(game.h.tap("**/imgDialog/btnProduction"));
        const int units = 3 + bought;
        EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::classCountKey(5), 0), units);
        EXPECT_EQ(SaveData::getCountIntegerPart(game.h.store(), SaveData::kCurrentCount), before - price);
        EXPECT_GT(game.home().getRelease(5), price) << "the next unit costs more";
        // priceLine() now asks for the raised price, so this fails if the dialog still shows what
        // was just paid.
        EXPECT_EQ(labelText(panel, 2011), priceLine(game, 5));
        EXPECT_EQ(labelText(panel, 2006), countLine(game, units));
        // The new unit walks in with the tag of the new count.
        EXPECT_NE(game.panel(5)->getChildByTag(6000 + units), nullptr);
        EXPECT_TRUE(game.h.runningLayer()->getChildByTag(2005)->isVisible()) << "the dialog stays open";
    }
    const std::string heading = labelText(game.panel(5)->getChildByName("imgStatus"), 2012);
    EXPECT_NE(heading.find(std::to_string(5)), std::string::npos) << heading;
}

TEST(ClassDialog, APriceThatDoesNotParseOrIsNotAboveNothingIsRefused) {
    // One purchase for each button: a class with units goes through btnProduction, one without
    // through btnRelease, and both must refuse a bad price.
    const struct {
        int classNumber;
        int units;
        const char* button;
    } purchases[] = {{5, 3, "btnProduction"}, {6, 0, "btnRelease"}};
    // The count of 100000000 would cover all of these if they were simply subtracted. A price of
    // -100 would even raise it to 100000100.
    for (const char* price : {"abc", "0", "-100"}) {
        for (const auto& p : purchases) {
            SCOPED_TRACE(std::string(p.button) + " at " + price);
            HomeGame game;
            game.ownClass(p.classNumber, p.units);
            game.setCount(SaveData::kCurrentCount, "100000000");
            game.h.writeServerSettings([&](eng::ValueMap& tree) {
                // The price is written as text, which is what lets "abc" reach the screen as a
                // price.
                setSetting(tree, "classes/" + std::to_string(p.classNumber) + "/1/release", eng::Value(price));
            });
            game.enterHome();
            game.stopGrowth();
            game.home().createClassesDialog(p.classNumber);
            game.h.advance(0.2);
            game.h.audio().clearCalls();
            ASSERT_TRUE(game.h.tap(std::string("**/imgDialog/") + p.button));
            EXPECT_EQ(game.effectsPlayed(24), 1);
            EXPECT_EQ(game.h.store().getIntegerForKey(SaveData::classCountKey(p.classNumber), -1), p.units);
            EXPECT_EQ(game.count(SaveData::kCurrentCount), "100000000");
        }
    }
}

TEST(ClassDialog, CloseButtonClosesOnce) {
    HomeGame game;
    game.enterHome();
    ASSERT_TRUE(game.tapClassButton(1));
    game.h.advance(0.2);
    // Set by hand to show that closing works while the dialog is busy and clears the flag, so that
    // the next dialog is not blocked.
    game.home().dialogBusy = true;
    game.h.audio().clearCalls();
    ASSERT_TRUE(game.h.tap("**/imgDialog/btnClose"));
    EXPECT_EQ(game.effectsPlayed(22), 1);
    EXPECT_FALSE(game.home().dialogBusy);
    // The button is disabled at once, while the dialog may still be closing, so a second tap in
    // that time finds nothing to press.
    EXPECT_FALSE(game.home().btnClose->isEnabled());
    game.h.advance(0.2);
    EXPECT_EQ(game.h.runningLayer()->getChildByTag(2005), nullptr);
}

TEST(ClassDialog, InterstitialChanceGrowsWithProgressAndNeedsTheAdSettings) {
    struct Case {
        const char* name;
        bool adDelete;
        bool tutorialEnd;
        bool mediation;  // type "3" slot 1 stored with frequency 0
        int reincarnation;
        // The roll is taken modulo 100 and must be below the chance. With a chance of 21, 20
        // passes, 21 fails and 120 wraps to 20 and passes. With a chance of 10, 9 passes and 10
        // fails.
        uint32_t roll;
        bool shows;
    };
    // RELEASE_DIALOG 10; after a reincarnation the chance is 10 + 11.
    const Case cases[] = {
        {"reincarnated, last in", false, true, true, 1, 20, true},
        {"reincarnated, first out", false, true, true, 1, 21, false},
        {"a roll wraps at 100", false, true, true, 1, 120, true},
        {"no classes owned", false, true, true, 0, 9, true},
        {"no classes owned, first out", false, true, true, 0, 10, false},
        {"ad settings not arrived", false, true, false, 1, 0, false},
        {"ads removed", true, true, true, 1, 0, false},
        {"tutorial", false, false, true, 1, 0, false},
    };
    for (const Case& c : cases) {
        HomeGame game(c.tutorialEnd);
        game.h.writeServerSettings([](eng::ValueMap& tree) { setSetting(tree, "adFrequency/RELEASE_DIALOG", 10); });
        game.h.store().setBoolForKey(SaveData::kAdDelete, c.adDelete);
        game.h.store().setIntegerForKey(SaveData::kReincarnation, c.reincarnation);
        if (c.mediation) {
            // The settings are nested by type and then by slot, both as text keys. Without this
            // entry even a roll of 0 shows no ad.
            Cobalto::adSetting["3"] = eng::ValueMap{{"1", eng::ValueMap{{"ad_network_id", 1}, {"frequency", 0}}}};
        }
        game.enterHome();
        game.h.java().clearCalls();
        // Queued after the screen is entered and right before the dialog is created, so that
        // entering cannot use them up. The order matters: the chance is drawn first, the delay
        // second.
        game.h.random().push(c.roll);
        game.h.random().push(0);  // the interstitial's delay: 0.3 s
        game.home().createClassesDialog(1);
        // Just past the delay of 0.3 s, so an interstitial that won its roll has been requested by
        // now.
        game.h.advance(0.35);
        const auto called = game.h.javaMethodsCalled();
        EXPECT_EQ(std::count(called.begin(), called.end(), "showIntersAd"), c.shows ? 1 : 0) << c.name;
        // adSetting is static and outlives the game of this case. Left filled, it would give the
        // "ad settings not arrived" case the settings it must lack.
        Cobalto::adSetting.clear();
    }
}

}  // namespace
