// The tab bar of the tab scenes: its height above the banner, the badges, the tab
// taps (scroll, scene change, the hold during a class release, the tutorial's
// lock) and the developer-page links.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "tests/game/support/BareScene.h"
#include "tests/game/support/GameHarness.h"

namespace {

using game::test::BareScene;
using game::test::GameHarness;
using game::test::GameHarnessOptions;

// Tabs are numbered from 1, so tab n is at index n - 1 here and in the badge keys below. Both
// arrays must keep the same order.
constexpr const char* kTabPaths[] = {"footerRoot/layoutFooter/btnHome", "footerRoot/layoutFooter/btnChara",
                                     "footerRoot/layoutFooter/btnShop", "footerRoot/layoutFooter/btnRecord"};
constexpr const char* kBadgeKeys[] = {SaveData::kTabBatchHome, SaveData::kTabBatchClass, SaveData::kTabBatchShop,
                                      SaveData::kTabBatchRecord};
constexpr const char* kDeveloperPage = "https://store.example.com/store/apps/developer?id=FOXDEN+inc.";

// A booted game past its tutorial showing tab `tab` with its tab bar.
struct TabBarScreen {
    // The flags are stored after boot and before any scene is entered, so that a scene and its tab
    // bar are built with them in place.
    explicit TabBarScreen(const GameHarnessOptions& options = {}, bool tutorialEnd = true) : h(options) {
        h.boot();
        h.store().setBoolForKey(SaveData::kTutorialEnd, tutorialEnd);
        h.store().setBoolForKey(SaveData::kDidFinishLaunching, false);
        h.store().setBoolForKey(SaveData::kEnemyDelete, true);  // no raid timers in the way
    }
    // Enters the scene first and then builds the bar on its layer. Flags and badges that the bar
    // should reflect have to be stored before this call. The reference belongs to the running
    // scene, so it must not be used once a tap has changed scenes.
    Common& show(int tab) {
        h.enterScene(tab, &BareScene::createScene);
        h.runningLayer()->createTabBar(tab);
        return *h.runningLayer();
    }
    eng::ui::Button* tabButton(int tab) { return dynamic_cast<eng::ui::Button*>(h.find(kTabPaths[tab - 1])); }
    // Keeps only the calls named showOpenUrl and takes the address from their first argument, in
    // call order, so repeated openings show up as repeated entries.
    std::vector<std::string> urlsOpened() {
        std::vector<std::string> urls;
        for (const eng::JavaCall& call : h.java().calls()) {
            if (call.method.methodName == "showOpenUrl") urls.push_back(std::get<std::string>(call.args.at(0)));
        }
        return urls;
    }

    GameHarness h;
};

// The height depends on the frame size and on whether ads are removed. The log line in each row
// names the branch taken, which tells apart rows that end at the same height.
TEST(TabBar, SitsAboveTheBannerAtAHeightFromTheViewScale) {
    struct Case {
        const char* name;
        eng::Size frame;
        bool adDelete;
        float y;
        int bannerHeight;
        const char* logLine;
    };
    // A frame 832 wide is 1.3 times 640, so the bar sits at 100 / 1.3 = 76.92. The stored banner
    // height is the same value with its fraction cut off: 76 here, and 88 for 88.75.
    const Case cases[] = {
        {"scale 1.3 takes the scale rule", {832, 1477}, false, 100.0f / 1.3f, 76, "2tabbarPosY:"},
        {"scale 1.0 and height 1280", {640, 1280}, false, 88.75f, 88, "3tabbarPosY:"},
        {"height 1136", {640, 1136}, false, 100.0f, 100, "4tabbarPosY:"},
        {"height 960", {640, 960}, false, 100.0f, 100, "4tabbarPosY:"},
        {"ads removed: on the bottom, the stored height kept", {640, 1280}, true, 0.0f, 42, "1tabbarPosY:"},
    };
    for (const Case& c : cases) {
        GameHarnessOptions options;
        options.frameSize = c.frame;
        TabBarScreen screen(options);
        screen.h.store().setBoolForKey(SaveData::kAdDelete, c.adDelete);
        // A value that no rule produces. It is overwritten while ads are on, and still being 42
        // afterwards proves that the branch for removed ads writes no height.
        screen.h.store().setIntegerForKey(SaveData::kBannerHeight, 42);
        Common& scene = screen.show(kSceneHome);

        ASSERT_NE(scene.footerRoot, nullptr) << c.name;
        EXPECT_EQ(scene.getChildByTag(2002), scene.footerRoot.get()) << c.name;
        EXPECT_FLOAT_EQ(scene.footerRoot->getPositionY(), c.y) << c.name;
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kBannerHeight, -1), c.bannerHeight) << c.name;
        EXPECT_TRUE(screen.h.logged(c.logLine)) << c.name;
        EXPECT_TRUE(screen.h.logged("Android!!scale:")) << c.name;
        auto* backing = dynamic_cast<eng::ui::Widget*>(scene.getChildByTag(3000));
        // The backing strip exists only while there is a banner to sit behind the bar's lower
        // edge, so with ads removed the lookup must give null.
        EXPECT_EQ(backing != nullptr, !c.adDelete) << c.name;
        if (backing != nullptr) {
            EXPECT_EQ(backing->getLocalZOrder(), 9) << c.name;
            EXPECT_EQ(backing->getContentSize(),
                      eng::Size(eng::Director::getInstance()->getWinSize().width, 150))
                << c.name;
            EXPECT_TRUE(backing->isTouchEnabled()) << c.name;
        }
    }
}

// Opening a tab counts as having seen its badge: its key is cleared and no badge is drawn on it,
// while the keys and badges of the other tabs stay as they were.
TEST(TabBar, ShowsTheBadgesOfTheOtherTabsAndClearsTheCurrentOne) {
    struct Case {
        const char* name;
        std::vector<int> badged;
        int current;
        std::array<size_t, 4> badgesShown;
        std::array<bool, 4> keysAfter;
    };
    const Case cases[] = {
        {"badges of other tabs", {2, 4}, 3, {0, 1, 0, 1}, {false, true, false, true}},
        {"the shop opened after its badge", {3}, 3, {0, 0, 0, 0}, {false, false, false, false}},
        {"every tab but home", {1, 2, 3, 4}, 1, {0, 1, 1, 1}, {false, true, true, true}},
    };
    for (const Case& c : cases) {
        TabBarScreen screen;
        // Must come before show, because the bar draws the stored badges while it is being built.
        for (const int tab : c.badged) screen.h.store().setBoolForKey(kBadgeKeys[tab - 1], true);
        Common& scene = screen.show(c.current);
        for (int tab = 1; tab <= 4; ++tab) {
            // A tab button has no children but its badges, so the child count is the number of
            // badges shown.
            EXPECT_EQ(screen.tabButton(tab)->getChildrenCount(), c.badgesShown[tab - 1]) << c.name << ", tab " << tab;
            EXPECT_EQ(screen.h.store().getBoolForKey(kBadgeKeys[tab - 1], false), c.keysAfter[tab - 1])
                << c.name << ", tab " << tab;
            // The current tab has the pressed look and stays enabled.
            EXPECT_EQ(screen.tabButton(tab)->isBright(), tab != c.current) << c.name << ", tab " << tab;
            EXPECT_TRUE(screen.tabButton(tab)->isEnabled()) << c.name << ", tab " << tab;
        }
        EXPECT_EQ(scene.btnShop.get(), screen.tabButton(3)) << c.name;
    }
}

// addBatch does not check for a badge already there, so two calls stack two sprites, while a
// single hideBatch takes away both and clears the key.
TEST(TabBar, BadgesAddOneSpriteACallAndHideRemovesThemAll) {
    TabBarScreen screen;
    Common& scene = screen.show(kSceneHome);
    eng::ui::Button* shop = screen.tabButton(kSceneShop);
    scene.addBatch(3);
    scene.addBatch(3);
    EXPECT_EQ(shop->getChildrenCount(), 2u);
    EXPECT_TRUE(screen.h.store().getBoolForKey(SaveData::kTabBatchShop, false));
    auto* badge = dynamic_cast<eng::Sprite*>(shop->getChildren().front().get());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), eng::Vec2(100, 80));

    // Numbers that name no tab change nothing.
    scene.addBatch(0);
    scene.addBatch(5);
    scene.hideBatch(7);
    for (int tab = 1; tab <= 4; ++tab) {
        EXPECT_EQ(screen.h.store().getBoolForKey(kBadgeKeys[tab - 1], false), tab == 3) << "tab " << tab;
    }
    EXPECT_EQ(shop->getChildrenCount(), 2u);

    scene.hideBatch(3);
    EXPECT_EQ(shop->getChildrenCount(), 0u);
    // The default is true, so this passes only if false was really stored.
    EXPECT_FALSE(screen.h.store().getBoolForKey(SaveData::kTabBatchShop, true));
    // The button keeps its own look.
    EXPECT_NE(shop->getShownImage(), nullptr);
}

// Each case first drags a list away from its top. That gives the tap on the current tab something
// to undo, and the taps on other tabs start from the same state.
TEST(TabBar, ATapOnAnotherTabGoesThereAndOnTheCurrentTabScrollsItsListToTheTop) {
    struct Case {
        int from;
        int tapped;
        const char* expectedScene;  // null: the same scene stays, scrolled to the top
    };
    const Case cases[] = {
        {kSceneHome, kSceneClass, "ClassScene"}, {kSceneHome, kSceneShop, "ShopScene"},
        {kSceneHome, kSceneRecord, "RecordScene"}, {kSceneRecord, kSceneHome, "MainScene"},
        {kSceneShop, kSceneShop, nullptr},
    };
    for (const Case& c : cases) {
        TabBarScreen screen;
        Common& scene = screen.show(c.from);
        auto list = eng::ui::ScrollView::create();
        list->setContentSize(eng::Size(640, 400));
        // Content of 2000 in a view of 400 leaves 1600 to scroll, far more than the drag of 200
        // below needs.
        list->setInnerContainerSize(eng::Size(640, 2000));
        list->setPosition(eng::Vec2(0, 300));
        scene.addChild(list);
        scene.scrollMain = list;
        screen.h.engine().press(eng::Vec2(320, 350));
        screen.h.engine().move(eng::Vec2(320, 550));
        screen.h.engine().release(eng::Vec2(320, 550));
        // Guards the later check for 0, which would prove nothing if the drag had not moved the
        // list.
        ASSERT_GT(list->getScrolledDistance(), 100) << "from " << c.from;

        eng::ui::Button* tapped = screen.tabButton(c.tapped);
        ASSERT_TRUE(screen.h.tap(kTabPaths[c.tapped - 1]));
        // Long enough for the scroll to the top, or the change of scene, to finish.
        screen.h.advance(0.4);
        if (c.expectedScene == nullptr) {
            // The scene and the button are used only in this branch, where the scene stays. After
            // a change both belong to the scene that was left, so the other branch asks the
            // harness instead.
            EXPECT_EQ(screen.h.runningLayer(), &scene);
            EXPECT_EQ(list->getScrolledDistance(), 0) << "from " << c.from;
            EXPECT_TRUE(tapped->isEnabled());
        } else {
            EXPECT_EQ(screen.h.runningSceneClass(), c.expectedScene) << "from " << c.from;
            EXPECT_EQ(GameManager::getInstance()->sceneId, c.tapped) << "from " << c.from;
        }
    }
}

// A nonzero releasingClass holds the player in the class scene. Home is the one way out, and the
// other three taps must leave both the layer and the stored sceneId unchanged.
TEST(TabBar, WhileAClassIsReleasedOnlyTheHomeTabAnswers) {
    struct Case {
        int tapped;
        bool goes;
    };
    const Case cases[] = {{kSceneClass, false}, {kSceneShop, false}, {kSceneRecord, false}, {kSceneHome, true}};
    for (const Case& c : cases) {
        TabBarScreen screen;
        Common& scene = screen.show(kSceneClass);
        // Every tab bright, so that a tap would change the scene.
        screen.tabButton(kSceneClass)->setBright(true);
        scene.releasingClass = 4;
        ASSERT_TRUE(screen.h.tap(kTabPaths[c.tapped - 1]));
        screen.h.step(2);
        // Compares addresses only, which is enough to tell whether another layer is running now.
        EXPECT_EQ(screen.h.runningLayer() != &scene, c.goes) << "tab " << c.tapped;
        EXPECT_EQ(GameManager::getInstance()->sceneId, c.goes ? kSceneHome : kSceneClass) << "tab " << c.tapped;
    }
}

TEST(TabBar, BeforeTheTutorialEndsNoTabAnswersButTheDeveloperPageDoes) {
    // The second argument stores the tutorial as unfinished, which the bar reads when it is built.
    TabBarScreen screen({}, false);
    Common& scene = screen.show(kSceneHome);
    for (int tab = 1; tab <= 4; ++tab) {
        EXPECT_FALSE(screen.tabButton(tab)->isEnabled()) << "tab " << tab;
        // The tap must be delivered even though the button is disabled. The checks after it show
        // that the button ignored it.
        ASSERT_TRUE(screen.h.tap(kTabPaths[tab - 1]));
        screen.h.step(2);
        EXPECT_EQ(screen.h.runningLayer(), &scene) << "tab " << tab;
    }
    ASSERT_TRUE(screen.h.tap("footerRoot/layoutFooter/btnRecommend"));
    // Exactly one address is expected, so the four tab taps before it opened nothing either.
    EXPECT_EQ(screen.urlsOpened(), std::vector<std::string>{kDeveloperPage});
}

TEST(DeveloperPage, TheHeadersHiddenButtonsOpenItOnceWired) {
    TabBarScreen screen;
    Common& scene = screen.show(kSceneShop);
    // The two header buttons do nothing useful until this call gives them their handlers, so it
    // has to come before the taps.
    scene.setNaviButtonEvent();
    for (const char* path : {"headerRoot/layoutHeader/btnBd", "headerRoot/layoutHeader/btnApp"}) {
        // The buttons are hidden by default, and a tap needs a visible target.
        screen.h.find(path)->setVisible(true);
        ASSERT_TRUE(screen.h.tap(path));
    }
    // One entry for each button: both lead to the same page, and neither opens it twice.
    EXPECT_EQ(screen.urlsOpened(), (std::vector<std::string>{kDeveloperPage, kDeveloperPage}));
}

}  // namespace
