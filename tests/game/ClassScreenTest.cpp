// The class screen's layout and rows: where the blocks stand (also with the ads
// removed and on a taller screen), the headings, the developer-page button, each
// level and production item button drawn by its state, the inert rows and row-2
// items, and the screen's part of the tutorial.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/gfx/Label.h"
#include "game/common/Settings.h"
#include "game/scenes/class/ReleaseState.h"
#include "tests/game/ClassScreenFixture.h"
#include "tests/game/support/ScreenWidth.h"

namespace {

using game::test::ClassScreen;
using game::test::childSprite;
using game::test::showsFrame;

constexpr int kDialogTag = 2005;
// The arrow has this tag both on a level button and in the footer, so a test must ask the right
// parent.
constexpr int kArrowTag = 1500;

// Names the state in failure traces only. With no default case, a compiler can warn when a state
// is added without a name here.
const char* stateName(ReleaseState state) {
    switch (state) {
    case ReleaseState::Released: return "Released";
    case ReleaseState::Releasable: return "Releasable";
    case ReleaseState::Locked: return "Locked";
    }
    return "?";
}

// The button shows `state`: the icon (the owned one, black while Releasable, or the
// locked one), the badge, and the "box_on.png" look unless Locked.
void expectDrawn(eng::ui::Button* button, ReleaseState state, const std::string& ownedIcon,
                 const std::string& lockedIcon, const std::string& where) {
    SCOPED_TRACE(where + " " + stateName(state));
    // In this void helper a failed assert leaves only the helper, so the calling test goes on with
    // its next button. The trace tells which button and state failed.
    ASSERT_NE(button, nullptr);
    eng::Sprite* icon = childSprite(button, ClassScene::kIconSlot.tag);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getLocalZOrder(), ClassScene::kIconSlot.z);
    EXPECT_EQ(icon->getPosition(), eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    EXPECT_TRUE(showsFrame(icon, state == ReleaseState::Locked ? lockedIcon : ownedIcon));
    // Released and Releasable share one icon and differ by colour. A Locked button has its own
    // icon and therefore stays white.
    EXPECT_EQ(icon->getColor(), state == ReleaseState::Releasable ? eng::Color3B::BLACK : eng::Color3B::WHITE);

    eng::Sprite* badge = childSprite(button, ClassScene::kBadgeSlot.tag);
    if (state == ReleaseState::Releasable) {
        EXPECT_EQ(badge, nullptr);
    } else {
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(showsFrame(badge, state == ReleaseState::Released ? "ok_batch.png" : "box_lock_batch.png"));
        // The badge's top right corner lies exactly on the button's top right corner.
        EXPECT_EQ(badge->getAnchorPoint(), eng::Vec2(1, 1));
        EXPECT_EQ(badge->getPosition(), eng::Vec2(button->getContentSize().width, button->getContentSize().height));
    }
    // Compares two truth values, so it fails both when an open button lacks the box and when a
    // Locked one shows it.
    EXPECT_EQ(showsFrame(button->getShownImage(), "box_on.png"), state != ReleaseState::Locked);
}

// The class gets two digits and the level one: class 2, level 3 and "lock" give
// "02_lv3_lock_icon.png". The dialog's larger pictures pad the level as well.
std::string levelIcon(int classNumber, int level, const char* kind) {
    return eng::formatString("%02d_lv%d_%s_icon.png", classNumber, level, kind);
}

// Blocks move down by the extra screen height or, once the ads are removed, by the stored banner
// height. A stored banner height alone moves nothing while the ads show.
TEST(ClassScreenLayout, PlacesTheBlocksFromTheTopAndShiftsThemIntoTheBannerSpaceWhenAdsAreRemoved) {
    struct Case {
        const char* name;
        eng::Size frame;
        bool adDelete;
        int storedBannerHeight;
        float shift;  // how much lower than on the design screen
        // The design height less the shift: 3133 - 144 = 2989 on the screen that is 1280 high, and
        // 3133 - 100 = 3033 without the ads.
        int innerHeight;
    };
    const Case cases[] = {
        {"design screen", {640, 1136}, false, 0, 0, 3133},
        {"banner space kept while ads show", {640, 1136}, false, 100, 0, 3133},
        {"ads removed", {640, 1136}, true, 100, 100, 3033},
        {"taller screen", {640, 1280}, false, 0, 144, 2989},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::test::GameHarnessOptions options;
        // The size has to be in the options because ClassScreen boots the game in its constructor.
        // The store values below only need to be there before show().
        options.frameSize = c.frame;
        ClassScreen screen(options);
        screen.store().setBoolForKey(SaveData::kAdDelete, c.adDelete);
        screen.store().setIntegerForKey(SaveData::kBannerHeight, c.storedBannerHeight);
        ClassScene& scene = screen.show();

        ASSERT_EQ(scene.getChildByTag(1002), scene.classLayout.get());
        EXPECT_EQ(scene.classLayout->getLocalZOrder(), 5);
        EXPECT_EQ(scene.classHeaderLayout->getPositionY(), 2798 - c.shift);
        EXPECT_EQ(scene.productionLayout->getPositionY(), 2318 - c.shift);
        for (int n = 1; n <= 11; ++n) {
            // The tag is written out as a number here, while the fixture uses the scene's
            // constant, so a change of that constant shows up.
            eng::Node* row = scene.scrollMain->getChildByTag(5000 + n);
            ASSERT_NE(row, nullptr) << "class " << n;
            EXPECT_EQ(row->getLocalZOrder(), 1) << "class " << n;
            // Rows stand 193 apart and y grows upwards. Class 1 is at 2123 and class 11 at 2123 -
            // 1930 = 193, or at 49 on the taller screen.
            EXPECT_EQ(row->getPositionY(), 2123 - 193 * (n - 1) - c.shift) << "class " << n;
        }
        EXPECT_EQ(scene.scrollMain->getInnerContainerSize(), eng::Size(640, static_cast<float>(c.innerHeight)));
        EXPECT_TRUE(screen.h.logged("classLine:" + std::to_string(c.innerHeight)));

        const eng::Vec2 wallAnchor = scene.btnWall->getAnchorPoint();
        // Without the ads the button is centred on the 640 wide screen. Otherwise it keeps the
        // position from the layout, which only has to differ from the centre.
        if (c.adDelete) {
            EXPECT_EQ(wallAnchor, eng::Vec2(0.5f, 0.5f));
            EXPECT_EQ(scene.btnWall->getPositionX(), 320);
        } else {
            EXPECT_NE(scene.btnWall->getPositionX(), 320) << "the layout's place";
        }
    }
}

TEST(ClassScreenLayout, HeadsTheClassesAndTheProductionItemsAndLinksTheDeveloperPage) {
    ClassScreen screen;
    ClassScene& scene = screen.show();
    // Both blocks hold a child called "heading", so the same checks run on each, with the expected
    // text read from the settings.
    const std::pair<eng::ui::Widget*, const char*> headings[] = {{scene.classHeaderLayout, "classes/heading01"},
                                                                 {scene.productionLayout, "classes/heading02"}};
    for (const auto& [block, key] : headings) {
        SCOPED_TRACE(key);
        eng::Node* heading = block->getChildByName("heading");
        auto* label = dynamic_cast<eng::Label*>(heading->getChildByTag(2007));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), Settings::getString(scene.settings, key));
        EXPECT_EQ(label->getLocalZOrder(), 2);
        EXPECT_EQ(label->getColor(), eng::Color3B::BLACK);
        EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
        EXPECT_EQ(label->getPosition(), eng::Vec2(heading->getContentSize().width / 2, 55));
        // The label as drawn fills the heading's width, whatever the length of the text. The
        // comparison allows for float rounding.
        EXPECT_FLOAT_EQ(game::test::screenWidth(label), heading->getContentSize().width);
    }

    screen.tap(scene.btnWall);
    EXPECT_EQ(screen.effectsPlayed("se_button"), 1);
    // Comparing the whole list also catches a page that is opened twice.
    EXPECT_EQ(screen.urlsOpened(),
              std::vector<std::string>{"https://store.example.com/store/apps/developer?id=FOXDEN+inc."});
}

// A level opens only when its units are there and the level below is released. With 30 units and
// level 1, level 3 stays Locked although 25 would do; once level 2 is released, the same 30 units
// make it Releasable.
TEST(ClassRows, DrawEachLevelByTheUnitsAndTheLevelReleased) {
    // Class 2 needs 10 units for level 2, 25 for level 3 and 40 for level 4.
    using S = ReleaseState;
    struct Case {
        const char* name;
        int units;
        int level;
        std::array<ReleaseState, 4> states;
    };
    const Case cases[] = {
        {"one unit", 1, 1, {S::Released, S::Locked, S::Locked, S::Locked}},
        {"units for level 2", 10, 1, {S::Released, S::Releasable, S::Locked, S::Locked}},
        {"units for level 3, level 2 not released", 30, 1, {S::Released, S::Releasable, S::Locked, S::Locked}},
        {"level 2 released", 30, 2, {S::Released, S::Released, S::Releasable, S::Locked}},
        {"level 3 released, too few for level 4", 39, 3, {S::Released, S::Released, S::Released, S::Locked}},
        {"all released", 40, 4, {S::Released, S::Released, S::Released, S::Released}},
    };
    for (const Case& c : cases) {
        // A fresh game for each case, because the rows are drawn from the store as the screen is
        // built.
        ClassScreen screen;
        screen.own(2, c.units, c.level);
        screen.show();
        for (int level = 1; level <= 4; ++level) {
            expectDrawn(screen.levelButton(2, level), c.states[level - 1], levelIcon(2, level, "on"),
                        levelIcon(2, level, "lock"), std::string(c.name) + ", level " + std::to_string(level));
        }
    }
}

TEST(ClassRows, EveryDrawnLevelOpensItsDialogAndAClassWithoutUnitsKeepsItsRowInert) {
    ClassScreen screen;
    screen.own(4, 1, 1);
    ClassScene& scene = screen.show();
    // The two ends of the row: level 1 is Released and level 4 Locked, and both must open a
    // dialog.
    for (int level : {1, 4}) {
        screen.open(screen.levelButton(4, level));
        ASSERT_NE(scene.getChildByTag(kDialogTag), nullptr) << "level " << level;
        EXPECT_TRUE(screen.h.logged("class4:" + std::to_string(level)));
        EXPECT_TRUE(showsFrame(childSprite(scene.imgDialog, 2010), eng::formatString("04_lv%02d_on.png", level)));
        screen.tap(scene.btnClose);
        // Lets the dialog fade out and leave the scene. Otherwise the next lookup by tag could
        // find the old one.
        screen.h.advance(0.15);
    }
    // One click for each of the two levels opened. Closing plays a different sound and is not
    // counted.
    EXPECT_EQ(screen.effectsPlayed("se_button"), 2);

    // Class 5 has no unit yet: its row is the layout's own.
    screen.h.audio().clearCalls();
    for (int level = 1; level <= 4; ++level) {
        eng::ui::Button* button = screen.levelButton(5, level);
        // No icon and no badge: without units nothing is drawn onto the button.
        EXPECT_TRUE(button->getChildren().empty()) << "level " << level;
        EXPECT_TRUE(showsFrame(button->getShownImage(), "cell_locked.png")) << "level " << level;
        screen.open(button);
        EXPECT_EQ(scene.getChildByTag(kDialogTag), nullptr) << "level " << level;
    }
    EXPECT_EQ(screen.effectsPlayed("se_button"), 0);
}

// Unlike class levels, the items do not depend on each other. With 800 taps, items 2 and 3 are
// both Releasable, although item 3 stands above an item that is not owned.
TEST(ProductionItems, DrawEachItemByTheDoorTapsWhateverTheItemsBelowIt) {
    // Items 2, 3 and 4 need 150, 800 and 3000 taps.
    using S = ReleaseState;
    struct Case {
        const char* name;
        // The highest item owned. It and the items below it are Released even with no taps, as the
        // last case shows.
        int fecundityLevel;
        const char* tapCount;
        std::array<ReleaseState, 4> states;
    };
    const Case cases[] = {
        {"no taps", 1, "0", {S::Released, S::Locked, S::Locked, S::Locked}},
        {"one tap short of item 2", 1, "149", {S::Released, S::Locked, S::Locked, S::Locked}},
        {"taps for item 3, item 2 not owned", 1, "800", {S::Released, S::Releasable, S::Releasable, S::Locked}},
        {"taps beyond 32 bits", 1, "5000000000", {S::Released, S::Releasable, S::Releasable, S::Releasable}},
        {"item 3 owned", 3, "0", {S::Released, S::Released, S::Released, S::Locked}},
    };
    for (const Case& c : cases) {
        ClassScreen screen;
        screen.store().setIntegerForKey(SaveData::kFecundityLevel, c.fecundityLevel);
        screen.store().setStringForKey(SaveData::kTapCount, c.tapCount);
        ClassScene& scene = screen.show();
        for (int item = 1; item <= 4; ++item) {
            expectDrawn(screen.productionButton(1, item), c.states[item - 1], eng::formatString("%02dupitem.png", item),
                        eng::formatString("%02dupitem_lock.png", item),
                        std::string(c.name) + ", item " + std::to_string(item));
        }
        // Every state opens its dialog, Locked included.
        screen.open(screen.productionButton(1, 4));
        EXPECT_NE(scene.getChildByTag(kDialogTag), nullptr) << c.name;
    }
}

TEST(ProductionItems, TheSecondRowShowsOneItemPerReincarnationAndOpensIt) {
    for (int reincarnations : {0, 2, 4}) {
        SCOPED_TRACE("reincarnations " + std::to_string(reincarnations));
        ClassScreen screen;
        screen.store().setIntegerForKey(SaveData::kReincarnation, reincarnations);
        // Gives level 5, 6 or 7, which does not always match the number of slots: at 0
        // reincarnations level 5 opens no slot, and at 4 reincarnations level 7 still leaves all
        // four open. The slots follow the reincarnations, not this level.
        screen.store().setIntegerForKey(SaveData::kFecundityLevel, 5 + reincarnations / 2);
        ClassScene& scene = screen.show();
        for (int slot = 1; slot <= 4; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            eng::ui::Button* button = screen.productionButton(2, slot);
            // Cleared for every slot, so the click of an earlier open slot is not counted against
            // an inert one.
            screen.h.audio().clearCalls();
            screen.open(button);
            if (slot > reincarnations) {
                EXPECT_TRUE(button->getChildren().empty());
                EXPECT_TRUE(showsFrame(button->getShownImage(), "cell_locked.png"));
                EXPECT_EQ(scene.getChildByTag(kDialogTag), nullptr);
                EXPECT_EQ(screen.effectsPlayed("se_button"), 0);
                // An inert slot opened nothing, so there is no dialog to check or close.
                continue;
            }
            // The locked icon is left empty because a Released button is never compared with it.
            expectDrawn(button, ReleaseState::Released, eng::formatString("%02dupitem_a.png", slot), "", "granted");
            ASSERT_NE(scene.getChildByTag(kDialogTag), nullptr);
            EXPECT_TRUE(showsFrame(childSprite(scene.imgDialog, 2010), eng::formatString("upitem%02d_a_on.png", slot)));
            // The dialog has to be gone before the next slot, which may be an inert one that
            // expects none.
            screen.tap(scene.btnClose);
            screen.h.advance(0.15);
        }
    }
}

// The tutorial's step 5: the first class has its one unit and its level 2 to release.
struct TutorialClassScreen : ClassScreen {
    TutorialClassScreen() {
        // The base constructor has just marked the tutorial as ended, so this must overwrite it
        // before show() builds the screen.
        store().setBoolForKey(SaveData::kTutorialEnd, false);
        store().setIntegerForKey(SaveData::kTutorialProgress, 5);
        own(1, 1, 1);
        // Far fewer than the 150 taps item 2 needs, so that item stays Locked.
        store().setStringForKey(SaveData::kTapCount, "15");
        setCurrentCount("100");
        // A second class with a level that waits for units.
        own(2, 1, 1);
        // Grants the first item of the second row, so the tutorial test has a Released button that
        // must stay closed.
        store().setIntegerForKey(SaveData::kReincarnation, 1);
        show();
    }
};

// Being open is not enough to answer during the tutorial: the granted item 5 is Released and still
// disabled, while item 1 is enabled. Locked buttons, which open a dialog in normal play, are
// disabled too.
TEST(ClassScreenTutorial, OnlyWhatTheStepNeedsAnswersAndTheTabsStayClosed) {
    TutorialClassScreen screen;
    ClassScene& scene = screen.scene();
    struct Case {
        const char* name;
        eng::ui::Button* button;
        bool enabled;
    };
    const Case cases[] = {
        {"class 1 level 1, released", screen.levelButton(1, 1), true},
        {"class 1 level 2, releasable", screen.levelButton(1, 2), true},
        {"class 1 level 3, locked", screen.levelButton(1, 3), false},
        {"class 2 level 2, locked", screen.levelButton(2, 2), false},
        {"item 1, owned", screen.productionButton(1, 1), true},
        {"item 2, locked", screen.productionButton(1, 2), false},
        {"item 5, granted", screen.productionButton(2, 1), false},
        {"developer page", scene.btnWall, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.button->isEnabled(), c.enabled) << c.name;
    // The home, shop and record tabs are all closed at this step. Home opens only when level 2 of
    // the first class is released.
    for (eng::ui::Button* tab : {scene.btnHome.get(), scene.btnShop.get(), scene.btnRecord.get()}) {
        EXPECT_FALSE(tab->isEnabled());
    }
}

TEST(ClassScreenTutorial, ReleasingTheFirstClassesLevelTwoSendsThePlayerHome) {
    TutorialClassScreen screen;
    ClassScene& scene = screen.scene();
    screen.open(screen.levelButton(1, 2));
    screen.tap(scene.dialogActionButton);
    EXPECT_EQ(screen.store().getIntegerForKey(SaveData::classLevelKey(1), 0), 2);
    // The release itself moves the tutorial from step 5 to 6 and opens the home tab, while the
    // dialog is still showing.
    EXPECT_EQ(screen.store().getIntegerForKey(SaveData::kTutorialProgress, 0), 6);
    EXPECT_TRUE(scene.btnHome->isEnabled());
    EXPECT_EQ(screen.levelButton(1, 2)->getChildByTag(kArrowTag), nullptr);
    // The dialog is closed and faded out first, so that the next tap goes to the home tab.
    screen.tap(scene.btnClose);
    screen.h.advance(0.15);
    screen.h.tapAt(ClassScreen::centreOf(scene.btnHome));
    // The scene change needs a moment to take effect before the running scene is read.
    screen.h.step(2);
    EXPECT_EQ(screen.h.runningSceneClass(), "MainScene");
}

TEST(ClassScreenTutorial, TheArrowPointsAtTheLevelToReleaseAndThenAtTheHomeTab) {
    TutorialClassScreen screen;
    ClassScene& scene = screen.scene();
    // This pointer is used again after the release, so redrawing the row has to keep the button
    // itself alive.
    eng::ui::Button* releasable = screen.levelButton(1, 2);
    eng::Node* arrow = releasable->getChildByTag(kArrowTag);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getLocalZOrder(), 1500);
    EXPECT_EQ(arrow->getPosition(), eng::Vec2(releasable->getContentSize().width / 2, 220));
    // A Released level, a Locked one and a Locked one of another class: none of them is the level
    // to release.
    for (eng::ui::Button* other : {screen.levelButton(1, 1), screen.levelButton(1, 3), screen.levelButton(2, 2)}) {
        EXPECT_EQ(other->getChildByTag(kArrowTag), nullptr);
    }

    screen.open(releasable);
    screen.tap(scene.dialogActionButton);
    EXPECT_EQ(releasable->getChildByTag(kArrowTag), nullptr);
    // The second arrow hangs in the footer rather than on the home button, at a fixed place there.
    eng::Node* homeArrow = scene.footerRoot->getChildByTag(kArrowTag);
    ASSERT_NE(homeArrow, nullptr);
    EXPECT_EQ(homeArrow->getPosition(), eng::Vec2(65, 170));
    EXPECT_EQ(homeArrow->getLocalZOrder(), 1500);
}

// The tutorial moves on only when both hold: it is still running, and the level released is level
// 2 of the first class. Each case breaks one of the two.
TEST(ClassScreenTutorial, OtherReleasesLeaveTheTutorialAsItIs) {
    struct Case {
        const char* name;
        bool tutorialEnd;
        int progress;
        int classNumber;
    };
    const Case cases[] = {
        {"level 2 of class 3 at step 5", false, 5, 3},
        {"level 2 of the first class after the tutorial", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassScreen screen;
        screen.store().setBoolForKey(SaveData::kTutorialEnd, c.tutorialEnd);
        screen.store().setIntegerForKey(SaveData::kTutorialProgress, c.progress);
        // Ten units make level 2 Releasable for either class, and the count below covers its
        // price.
        screen.own(c.classNumber, 10, 1);
        screen.setCurrentCount("1000000");
        ClassScene& scene = screen.show();
        // At step 5 the arrow stands on every releasable level, this one included.
        EXPECT_EQ(screen.levelButton(c.classNumber, 2)->getChildByTag(kArrowTag) != nullptr, !c.tutorialEnd);
        screen.open(screen.levelButton(c.classNumber, 2));
        screen.tap(scene.dialogActionButton);
        EXPECT_EQ(screen.store().getIntegerForKey(SaveData::classLevelKey(c.classNumber), 0), 2);
        // The default is -1, so a missing key cannot pass for the stored 0 of the second case.
        EXPECT_EQ(screen.store().getIntegerForKey(SaveData::kTutorialProgress, -1), c.progress);
        // During the tutorial the home tab stays closed after this release; once the tutorial has
        // ended it is open anyway.
        EXPECT_EQ(scene.btnHome->isEnabled(), c.tutorialEnd);
        EXPECT_EQ(scene.footerRoot->getChildByTag(kArrowTag), nullptr);
    }
}

}  // namespace
