// The class-level dialog: what it shows for a Released, Releasable or Locked level;
// the release with the count (refused when short, once for two quick taps) and with
// hearts through the confirm dialog; what a release redraws and brings on (the shop
// badge, the boss after the 44th level); closing while a release is processed.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/gfx/Label.h"
#include "game/app/PointManager.h"
#include "game/common/Settings.h"
#include "tests/game/ClassScreenFixture.h"

namespace {

using game::test::ClassScreen;
using game::test::childSprite;
using game::test::showsFrame;

// The same number, 2006, also tags labels inside the dialog. The lookups do not clash because each
// starts from its own parent: the scene for these two, a panel or a button for the labels.
constexpr int kDialogTag = 2005;
constexpr int kConfirmTag = 2006;

// Gives null for a null parent, a missing child or a child that is not a label, so lookups can be
// chained and the caller decides whether null is a failure.
eng::Label* labelIn(eng::Node* parent, int tag) {
    return parent ? dynamic_cast<eng::Label*>(parent->getChildByTag(tag)) : nullptr;
}

// A missing label and an empty one both read as "", so an expected "" does not prove that the
// label is gone. Where that matters, the tests look the child up and compare with nullptr.
std::string textIn(eng::Node* parent, int tag) {
    eng::Label* label = labelIn(parent, tag);
    return label ? label->getString() : "";
}

bool lockShown(eng::ui::Button* button) { return button->getChildByName("imgLock")->isVisible(); }

// The class screen with a class-level dialog open.
struct LevelDialog : ClassScreen {
    // `before` presets more of the store before the screen is built.
    LevelDialog(int classNumber, int units, int ownedLevel, int points = 0,
                const std::function<void(ClassScreen&)>& before = {})
        : classNumber(classNumber) {
        // The rows are drawn from the store when the screen is built, so the presets must come
        // before show(). The base constructor has already booted the game, which makes the store
        // and the points ready here.
        own(classNumber, units, ownedLevel);
        common::PointManager::setPoint(points);
        // Runs after the presets above, so it can overwrite them, and still before the screen is
        // built.
        if (before) before(*this);
        show();
    }
    // Clears the recorded calls once the dialog is open. The level button's own click is thus not
    // counted, and a later effectsPlayed("se_button") counts only taps inside the dialog.
    ClassScene& openLevel(int level) {
        open(levelButton(classNumber, level));
        h.audio().clearCalls();
        h.java().clearCalls();
        return scene();
    }
    int storedLevel() { return store().getIntegerForKey(SaveData::classLevelKey(classNumber), 0); }
    // Null while no confirm layer is open. answerConfirm() uses the result unchecked, so a test
    // asserts it first.
    eng::Node* confirmLayer() { return scene().getChildByTag(kConfirmTag); }
    // Answers the confirm layer over the dialog and lets both fades run.
    void answerConfirm(bool yes) {
        eng::Node* panel = confirmLayer()->getChildByName("imgDialog");
        h.tapAt(centreOf(panel->getChildByName(yes ? "btnYes" : "btnNo")));
        h.advance(0.15);
    }

    int classNumber;
};

// Each case presets units, released level and hearts, opens one level and compares the whole
// dialog. For class 2, level 2 needs 10 units and level 3 needs 25, so 9 units keep level 2
// Locked, while 30 units still keep level 3 Locked as long as level 2 is not released.
TEST(ClassLevelDialog, ShowsWhatTheLevelIsCostsDoesOrStillNeeds) {
    struct Case {
        const char* name;
        int classNumber, units, ownedLevel, level, points;
        std::string nameLabel, cost, effect, locked;
        bool powerUpShown, powerUpEnabled, heartShown, heartEnabled;
    };
    // Stands in the name's place until the level is released, for Releasable and Locked levels
    // alike.
    const std::string unknown = "？？？";
    const std::string tanukiDoubles = "こだぬきの力が2倍に！";
    const Case cases[] = {
        {"owned first level", 1, 1, 1, 1, 0, "こぎつね", "", "しっぽをふって仲間をよぶ子ぎつね", "", false, false, false,
         false},
        {"owned higher level", 2, 30, 3, 2, 0, "はらつづみ", "必要：16,500匹", tanukiDoubles, "", false, false, false,
         false},
        {"releasable with the hearts for it", 2, 10, 1, 2, 24, unknown, "必要：16,500匹", tanukiDoubles, "", true, true,
         true, true},
        {"releasable one heart short", 2, 10, 1, 2, 23, unknown, "必要：16,500匹", tanukiDoubles, "", true, true, true,
         false},
        {"releasable, a price beyond 32 bits", 11, 10, 1, 2, 0, unknown, "必要：37,500,000,000,000匹",
         "ひよこ火鳥の力が2倍に！", "", true, true, true, false},
        {"units met but the level below not owned", 2, 30, 1, 3, 99, unknown, "", "",
         "こだぬきを25匹集めて\nひとつ前のレベルを\n解放するとひらくよ", true, false, false, false},
        {"too few units", 2, 9, 1, 2, 99, unknown, "", "",
         "こだぬきを10匹集めて\nひとつ前のレベルを\n解放するとひらくよ", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelDialog screen(c.classNumber, c.units, c.ownedLevel, c.points);
        ClassScene& scene = screen.openLevel(c.level);
        // An assert, since everything below reads the dialog. A failure here ends the whole test,
        // including the cases still to come.
        ASSERT_EQ(scene.getChildByTag(kDialogTag), scene.dialogRoot.get());
        EXPECT_EQ(scene.dialogRoot->getLocalZOrder(), 15);
        const eng::Size panel = scene.imgDialog->getContentSize();

        eng::Sprite* picture = childSprite(scene.imgDialog, 2010);
        EXPECT_TRUE(showsFrame(picture, eng::formatString("%02d_lv%02d_on.png", c.classNumber, c.level)));
        // Any level not yet released is a black silhouette here, Locked ones included. The rows
        // differ: there a Locked level has its own icon, drawn in white.
        EXPECT_EQ(picture->getColor(), c.ownedLevel >= c.level ? eng::Color3B::WHITE : eng::Color3B::BLACK);
        EXPECT_EQ(picture->getPosition(), eng::Vec2(panel.width / 2, panel.height / 2 + 20));

        EXPECT_EQ(textIn(scene.imgLabel, 2006), c.nameLabel);
        EXPECT_EQ(textIn(scene.imgDialog, 2011), c.cost);
        // Level 1 and Locked levels have no cost line, so the label is only touched when a text is
        // expected.
        if (!c.cost.empty()) {
            EXPECT_EQ(labelIn(scene.imgDialog, 2011)->getPosition(), eng::Vec2(panel.width / 2, panel.height / 2 - 75));
        }
        // The effect line and the Locked text share their slot; a dialog shows one.
        eng::Label* description = labelIn(scene.imgDialog, 2006);
        // Each case fills only one of the two texts, so joining them yields the one expected.
        EXPECT_EQ(description ? description->getString() : "", c.effect + c.locked);
        if (!c.effect.empty()) {
            EXPECT_EQ(description->getPositionY(), panel.height / 2 - 115);
        }
        if (!c.locked.empty()) {
            // Anchored at the middle of its top edge, so the three lines grow downwards from a
            // fixed height.
            EXPECT_EQ(description->getAnchorPoint(), eng::Vec2(0.5f, 1));
            EXPECT_EQ(description->getPositionY(), panel.height / 2 - 65);
            EXPECT_EQ(description->getLineHeight(), 65);
        }

        eng::ui::Button* powerUp = screen.dialogButton("btnPowerUp");
        EXPECT_EQ(powerUp->isVisible(), c.powerUpShown);
        // No case presets the count, yet the Releasable ones expect this button enabled: a short
        // count is found out on the tap. A short heart balance, by contrast, disables the heart
        // button beforehand.
        if (c.powerUpShown) {
            EXPECT_EQ(powerUp->isEnabled(), c.powerUpEnabled);
            EXPECT_EQ(lockShown(powerUp), !c.powerUpEnabled);
            // The button is disabled only for Locked levels, where the heart button is hidden, so
            // it stands alone in the middle.
            if (!c.powerUpEnabled) {
                EXPECT_EQ(powerUp->getPositionX(), panel.width / 2);
            }
        }
        eng::ui::Button* heart = screen.dialogButton("btnHeart");
        EXPECT_EQ(heart->isVisible(), c.heartShown);
        // Having exactly the price is enough: 24 hearts enable the button and 23 lock it.
        if (c.heartShown) {
            EXPECT_EQ(heart->isEnabled(), c.heartEnabled);
            EXPECT_EQ(lockShown(heart), !c.heartEnabled);
            eng::Label* price = labelIn(heart, 2006);
            ASSERT_NE(price, nullptr);
            EXPECT_EQ(price->getString(),
                      std::to_string(Settings::getInt(scene.settings, eng::formatString("classes/%d/%d/price",
                                                                                        c.classNumber, c.level))));
            EXPECT_EQ(price->getAnchorPoint(), eng::Vec2(0, 0.5f));
        }
    }
}

// Refusal and release run on one dialog, which shows that a refusal leaves it usable.
TEST(ClassLevelRelease, WithTheCountPaysAtOnceAndIsRefusedWhenShort) {
    LevelDialog screen(2, 10, 1);
    ClassScene& scene = screen.openLevel(2);
    // One short of the 16,500 needed: refused, nothing stored, the price shakes red.
    screen.setCurrentCount("16499");
    screen.tap(scene.dialogActionButton);
    EXPECT_EQ(screen.effectsPlayed("se_refuse"), 1);
    EXPECT_EQ(labelIn(scene.imgDialog, 2011)->getColor(), eng::Color3B::RED);
    EXPECT_EQ(screen.storedLevel(), 1);
    // Still the exact text that was preset. A release writes the count back with six decimals, so
    // this also shows that the count was not rewritten.
    EXPECT_EQ(screen.currentCount(), "16499");
    EXPECT_TRUE(screen.analyticsEvents().empty());
    // Lets the refusal effect end. The dialog has to be free again before the next tap can count.
    screen.h.advance(0.4);
    EXPECT_FALSE(scene.dialogBusy);

    // Exactly the price, on the same dialog once the effect is over: released.
    screen.setCurrentCount("16500");
    screen.tap(scene.dialogActionButton);
    EXPECT_EQ(screen.storedLevel(), 2);
    EXPECT_EQ(screen.currentCount(), "0.000000");
    // 10 units of 8 a second, doubled at level 2.
    EXPECT_EQ(screen.store().getStringForKey(SaveData::kFecundity, ""), "160.000000");
    EXPECT_TRUE(screen.store().getBoolForKey(SaveData::kTabBatchShop, false));
    // Both buttons vanish at once, although the dialog stays busy until the release effect has
    // run.
    EXPECT_FALSE(screen.dialogButton("btnPowerUp")->isVisible());
    EXPECT_FALSE(screen.dialogButton("btnHeart")->isVisible());
    EXPECT_EQ(screen.effectsPlayed("se_evolution"), 1);
    EXPECT_EQ(screen.analyticsEvents(), std::vector<std::string>{"RESULT/Class2/Lv2"});
    EXPECT_TRUE(scene.dialogBusy);
    screen.h.advance(1.1);
    EXPECT_FALSE(scene.dialogBusy);
    EXPECT_EQ(textIn(scene.imgLabel, 2007), "はらつづみ");
    // The placeholder name has tag 2006 and the real name 2007. The old label must be removed, not
    // just emptied, or the two would share the place.
    EXPECT_EQ(scene.imgLabel->getChildByTag(2006), nullptr);
}

TEST(ClassLevelRelease, TwoQuickTapsPayOnce) {
    LevelDialog screen(2, 10, 1);
    ClassScene& scene = screen.openLevel(2);
    // Twice the price of 16,500, so a second payment could be afforded and would show: the count
    // would end at 0 instead of 16,500.
    screen.setCurrentCount("33000");
    screen.tap(scene.dialogActionButton);
    screen.tap(scene.dialogActionButton);
    EXPECT_EQ(screen.currentCount(), "16500.000000");
    EXPECT_EQ(screen.effectsPlayed("se_button"), 1);
    EXPECT_EQ(screen.analyticsEvents().size(), 1u);
}

// A release changes two buttons in the row: the released level, and the one above it if its units
// are there. With 25 units, level 3 opens as soon as level 2 is released; with 10 it stays Locked.
TEST(ClassLevelRelease, RedrawsTheReleasedLevelAndOpensTheNextWhenItsUnitsAreThere) {
    struct Case {
        const char* name;
        int units, ownedLevel;
        const char* count;
        bool nextOpens;
    };
    const Case cases[] = {
        {"level 2, too few units for level 3", 10, 1, "16500", false},
        {"level 2, the units for level 3", 25, 1, "16500", true},
        {"level 4, the last", 40, 3, "1650000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelDialog screen(2, c.units, c.ownedLevel);
        const int level = c.ownedLevel + 1;
        ClassScene& scene = screen.openLevel(level);
        screen.setCurrentCount(c.count);
        screen.tap(scene.dialogActionButton);
        ASSERT_EQ(screen.storedLevel(), level);

        eng::ui::Button* released = screen.levelButton(2, level);
        EXPECT_EQ(childSprite(released, ClassScene::kIconSlot.tag)->getColor(), eng::Color3B::WHITE);
        EXPECT_TRUE(showsFrame(childSprite(released, ClassScene::kBadgeSlot.tag), "ok_batch.png"));
        // A class has four levels, so there is no next button to look at.
        if (level == 4) continue;
        eng::ui::Button* next = screen.levelButton(2, level + 1);
        eng::Sprite* nextIcon = childSprite(next, ClassScene::kIconSlot.tag);
        eng::Sprite* nextBadge = childSprite(next, ClassScene::kBadgeSlot.tag);
        if (c.nextOpens) {
            // Releasable look: the level's own icon in black, no badge and the open box.
            EXPECT_TRUE(showsFrame(nextIcon, eng::formatString("02_lv%d_on_icon.png", level + 1)));
            EXPECT_EQ(nextIcon->getColor(), eng::Color3B::BLACK);
            EXPECT_EQ(nextBadge, nullptr);
            EXPECT_TRUE(showsFrame(next->getShownImage(), "box_on.png"));
        } else {
            EXPECT_TRUE(showsFrame(nextIcon, eng::formatString("02_lv%d_lock_icon.png", level + 1)));
            EXPECT_TRUE(showsFrame(nextBadge, "box_lock_batch.png"));
        }
    }
}

TEST(ClassLevelRelease, WithHeartsWaitsForTheConfirmDialog) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Exactly the price, so a yes leaves 0 hearts.
        LevelDialog screen(2, 10, 1, 24);
        ClassScene& scene = screen.openLevel(2);
        // Far below the 16,500 needed, so only the hearts can pay. It must keep its exact text
        // whatever the answer.
        screen.setCurrentCount("100");
        screen.tap(scene.dialogHeartButton);
        ASSERT_NE(screen.confirmLayer(), nullptr);
        // One above the dialog's 15, so that the question is drawn over it.
        EXPECT_EQ(screen.confirmLayer()->getLocalZOrder(), 16);
        EXPECT_FALSE(scene.dialogBusy);
        EXPECT_EQ(common::PointManager::getPoint(), 24) << "nothing paid before the answer";
        screen.h.advance(0.15);
        screen.answerConfirm(yes);

        EXPECT_EQ(screen.confirmLayer(), nullptr);
        EXPECT_EQ(common::PointManager::getPoint(), yes ? 0 : 24);
        EXPECT_EQ(screen.storedLevel(), yes ? 2 : 1);
        EXPECT_EQ(screen.currentCount(), "100");
        EXPECT_EQ(screen.analyticsEvents(), yes ? std::vector<std::string>{"RESULT/Class2/Lv2"}
                                                : std::vector<std::string>{});
        eng::ui::Button* powerUp = screen.dialogButton("btnPowerUp");
        eng::ui::Button* heart = screen.dialogButton("btnHeart");
        EXPECT_EQ(powerUp->isVisible(), !yes);
        EXPECT_EQ(powerUp->isEnabled(), !yes);
        EXPECT_EQ(heart->isVisible(), !yes);
        EXPECT_EQ(heart->isEnabled(), !yes);
        // The name appears only after the release effect. After a no there is no label with this
        // tag, which reads as "".
        screen.h.advance(1.0);
        EXPECT_EQ(textIn(scene.imgLabel, 2007), yes ? "はらつづみ" : "");
    }
}

// With 23 hearts the button is disabled, so the tap makes no click and asks nothing.
TEST(ClassLevelRelease, AShortHeartBalanceOpensNoConfirmDialog) {
    LevelDialog screen(2, 10, 1, 23);
    ClassScene& scene = screen.openLevel(2);
    screen.tap(scene.dialogHeartButton);
    EXPECT_EQ(screen.confirmLayer(), nullptr);
    EXPECT_EQ(screen.effectsPlayed("se_button"), 0);
}

// Comparing balance and price alone would let these through: 5 hearts cover a price of -50, and
// paying it would raise them to 55. Subtracting the smallest int from 5 would even overflow.
TEST(ClassLevelRelease, AHeartPriceOfNothingOrLessIsRefused) {
    for (const int price : {0, -50, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(price);
        // The price is changed before the screen is built, so the dialog opens with it.
        LevelDialog screen(2, 10, 1, 5, [price](ClassScreen& s) {
            s.h.writeServerSettings([price](eng::ValueMap& tree) {
                game::test::setSetting(tree, "classes/2/2/price", eng::Value(price));
            });
        });
        ClassScene& scene = screen.openLevel(2);
        screen.tap(scene.dialogHeartButton);
        screen.h.advance(0.5);
        EXPECT_EQ(screen.confirmLayer(), nullptr);
        EXPECT_EQ(screen.effectsPlayed("se_refuse"), 1) << "the refusal";
        EXPECT_EQ(screen.storedLevel(), 1);
        EXPECT_EQ(common::PointManager::getPoint(), 5);
    }
}

// Eleven classes with four levels each make 44. Class 11 starts at level 3 and its release is the
// last one, unless class 5 is still short of level 4.
TEST(ClassLevelRelease, TheLastOfTheFortyFourLevelsBringsOnTheBoss) {
    struct Case {
        const char* name;
        int otherClassLevel;  // of class 5; all others are at level 4
        bool boss;
    };
    for (const Case& c : {Case{"every other level released", 4, true}, Case{"class 5 still at level 3", 3, false}}) {
        SCOPED_TRACE(c.name);
        LevelDialog dialog(11, 40, 3, 0, [&c](ClassScreen& screen) {
            for (int n = 1; n <= 10; ++n) screen.own(n, 40, 4);
            // Must follow the loop, which has just put class 5 at level 4.
            screen.own(5, 40, c.otherClassLevel);
        });
        ClassScene& scene = dialog.openLevel(4);
        dialog.setCurrentCount("3750000000000000");
        dialog.tap(scene.dialogActionButton);
        ASSERT_EQ(dialog.storedLevel(), 4);
        EXPECT_EQ(dialog.store().getBoolForKey(SaveData::kBossBattle, false), c.boss);
        EXPECT_EQ(dialog.store().getBoolForKey(SaveData::kTabBatchHome, false), c.boss);
        EXPECT_EQ(scene.btnHome->getChildren().empty(), !c.boss) << "the home tab's badge";
    }
}

TEST(ClassLevelDialog, CloseWorksWhileAReleaseIsProcessed) {
    LevelDialog screen(2, 10, 1);
    ClassScene& scene = screen.openLevel(2);
    screen.setCurrentCount("16500");
    screen.tap(scene.dialogActionButton);
    ASSERT_TRUE(scene.dialogBusy);
    // Holds a reference, so the node can still be asked for its parent after the scene has dropped
    // it.
    eng::RefPtr<eng::Node> dialog = scene.dialogRoot;
    screen.tap(scene.btnClose);
    // The second tap falls in the fade-out and must not close again, hence the single close sound
    // below.
    screen.tap(scene.btnClose);
    EXPECT_FALSE(scene.dialogBusy);
    EXPECT_EQ(screen.effectsPlayed("se_close"), 1);
    screen.h.advance(0.15);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(scene.getChildByTag(kDialogTag), nullptr);
}

}  // namespace
