// The share and review dialogs of the shop: the share text and the two share targets
// (one share per dialog), the interstitial that may follow the share dialog, and the
// review dialog with the store page it opens and the thanks after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/Label.h"
#include "game/platform/Cobalto.h"
#include "tests/game/ShopScreen.h"

namespace {

using game::test::ShopScreen;
using game::test::ShopSetup;

// The first text label among the node's children.
eng::Label* textIn(eng::Node* panel) {
    // Looks at direct children only, in the order getChildren gives them. Children of other types
    // fail the cast and are skipped, so a panel without a text label gives null, not an error.
    for (const auto& child : panel->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) return label;
    }
    return nullptr;
}

// Mediation settings with an ad network on the share dialog's interstitial slot.
void storeShareDialogMediation(int frequency) {
    // Replaces the whole static map, so slot "3" with its single network is all that remains in
    // it. The frequency passed in is the part the cases vary.
    Cobalto::adSetting = eng::ValueMap{
        {"3",
         eng::Value(eng::ValueMap{
             {"0", eng::Value(eng::ValueMap{{"ad_network_id", eng::Value(1)}, {"frequency", eng::Value(frequency)}})},
         })},
    };
}

// Each target runs on a screen of its own, so the share calls recorded belong to that case alone.
// The second half closes and reopens the dialog on the same screen, to show that the lock on the
// buttons lasts no longer than the dialog.
TEST(ShareDialog, TellsTheShareBoostAndHandsOneShareToTheTappedTarget) {
    struct Case {
        const char* button;
        const char* other;
        const char* textPath;
        const char* package;
    };
    const Case cases[] = {
        {"btnTwitter", "btnFacebook", "share/twitter_text_android", "twitter.android"},
        {"btnFacebook", "btnTwitter", "share/facebook_text_android", "facebook.katana"},
    };
    for (const Case& c : cases) {
        ShopScreen screen;
        ShopScene& shop = screen.shop();
        screen.tapAndSettle(shop.btnShare);
        ASSERT_TRUE(screen.isDialogOpen()) << c.button;
        eng::Node* panel = screen.dialogPanel();
        eng::Label* text = ShopScreen::label(panel, 2006);
        ASSERT_NE(text, nullptr) << c.button;
        EXPECT_EQ(text->getString(), "シェアすると30分間\n毎秒の匹数が1.5倍！") << c.button;
        EXPECT_EQ(text->getPosition(),
                  eng::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2 + 20))
            << c.button;
        EXPECT_EQ(text->getColor(), eng::Color3B::BLACK) << c.button;

        screen.tapNode(screen.dialogButton(c.button));
        // The second tap goes to the other target while the dialog is still open. It must add no
        // call, which the count of exactly one below checks.
        screen.tapNode(screen.dialogButton(c.other));
        const auto shares = screen.javaCalls("showShareDialogJava");
        ASSERT_EQ(shares.size(), 1u) << c.button;
        // Argument 0 is the share text and argument 1 the package. Checking both catches a text
        // paired with the wrong target.
        EXPECT_EQ(std::get<std::string>(shares[0].at(0)), screen.setting(c.textPath)) << c.button;
        EXPECT_EQ(std::get<std::string>(shares[0].at(1)), c.package) << c.button;
        // One tap locks both buttons, the one tapped and the other, and grays them as well as
        // disabling them.
        for (const char* name : {c.button, c.other}) {
            EXPECT_FALSE(screen.dialogButton(name)->isEnabled()) << c.button << ", " << name;
            EXPECT_EQ(screen.dialogButton(name)->getColor(), eng::Color3B::GRAY) << c.button << ", " << name;
        }

        // A new dialog offers a share again.
        screen.tapAndSettle(screen.dialogButton("btnClose"));
        EXPECT_FALSE(screen.isDialogOpen()) << c.button;
        screen.tapAndSettle(shop.btnShare);
        // Enabled state and color are both checked, because a button that answers again but stays
        // gray would still look locked.
        EXPECT_TRUE(screen.dialogButton(c.button)->isEnabled()) << c.button;
        EXPECT_EQ(screen.dialogButton(c.button)->getColor(), eng::Color3B::WHITE) << c.button;
    }
}

// The random source is scripted with two values: the first decides whether the ad is shown, the
// second sets its delay. What is left in the queue tells how far the code went, and the clock
// steps around 0.6 s tell when the ad came.
TEST(ShareDialog, ShowsAnInterstitialByItsChanceAndDrawsOnEveryOpening) {
    struct Case {
        const char* name;
        bool adDelete;
        bool tutorialEnd;
        int localChance;
        bool mediation;  // whether mediation settings have arrived
        int mediationFrequency;
        // Only the last two digits count: 119 acts as 19, which is below a chance of 20, so the ad
        // is shown. A roll of 20 against 20 is not shown, so the comparison is strict.
        uint32_t roll;
        bool shown;
    };
    // A mediation frequency of 0 leaves the local chance in force, as the first two rows show with
    // 20. A frequency of 50 takes over from a local chance of 0, and the roll 49 then passes.
    const Case cases[] = {
        {"the roll below the local chance", false, true, 20, true, 0, 119, true},
        {"the roll at the local chance", false, true, 20, true, 0, 20, false},
        {"the mediation frequency replaces the local chance", false, true, 0, true, 50, 49, true},
        {"chance 100 always", false, true, 100, true, 0, 99, true},
        {"chance 0 never", false, true, 0, true, 0, 0, false},
        {"no mediation settings yet", false, true, 100, false, 0, 0, false},
        {"ads removed", true, true, 100, true, 0, 0, false},
        {"the tutorial not over", false, false, 100, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        ShopScreen screen(ShopSetup()
                              .storing([&c](eng::KeyValueStore& store) {
                                  store.setBoolForKey(SaveData::kAdDelete, c.adDelete);
                                  store.setBoolForKey(SaveData::kTutorialEnd, c.tutorialEnd);
                              })
                              .withSettings([&c](eng::ValueMap& tree) {
                                  game::test::setSetting(tree, "adFrequency/SHARE_DIALOG", eng::Value(c.localChance));
                              }));
        if (c.mediation) storeShareDialogMediation(c.mediationFrequency);
        // The order of the two pushes matters, since values are drawn in the order they were
        // queued: the chance first, the delay second.
        screen.h.random().push(c.roll);
        screen.h.random().push(3);  // the ad's delay: 0.6 s
        // Drops the Java calls made while the screen was set up, so that only those following the
        // dialog are counted.
        screen.h.java().clearCalls();
        screen.shop().createShareDialog();
        // An ad that is shown uses up both values. Otherwise the delay stays queued, so one is
        // left: the chance is drawn even with ads removed, the tutorial unfinished or no mediation
        // settings.
        EXPECT_EQ(screen.h.random().pending(), c.shown ? 0u : 1u) << c.name;
        // Stops at 0.55 s, just short of the 0.6 s delay, when no case may have shown its ad yet.
        // The next step reaches 0.65 s, past the delay.
        screen.h.advance(0.55);
        EXPECT_TRUE(screen.javaCalls("showIntersAd").empty()) << c.name;
        screen.h.advance(0.1);
        EXPECT_EQ(screen.javaCalls("showIntersAd").size(), c.shown ? 1u : 0u) << c.name;
    }
}

// Follows the dialog from its request text through the review button to the store page and on to
// the thanks. The stored status flag and the package name are set before the screen is built, and
// they decide the text and the address.
TEST(ReviewDialog, AsksForAReviewOpensTheAppsStorePageAndThanksThePlayer) {
    struct Case {
        const char* name;
        int statusFlag;
        const char* packageName;
        const char* address;
    };
    // In the second row the space becomes "+", "&" becomes "%26" and "=" becomes "%3D", so the
    // whole name stays inside the one id parameter instead of starting another.
    const Case cases[] = {
        {"the app's own id", 2, "jp.foxden.sim.emberfoxandgiants",
         "https://store.example.com/store/apps/details?id=jp.foxden.sim.emberfoxandgiants"},
        {"an id that would change the query is encoded", 2, "my app&id=other",
         "https://store.example.com/store/apps/details?id=my+app%26id%3Dother"},
        {"status 1: no request text", 1, "jp.foxden.sim.emberfoxandgiants",
         "https://store.example.com/store/apps/details?id=jp.foxden.sim.emberfoxandgiants"},
    };
    for (const Case& c : cases) {
        ShopScreen screen(ShopSetup()
                              .storing([&c](eng::KeyValueStore& store) {
                                  store.setIntegerForKey(SaveData::kStatusFlag, c.statusFlag);
                              })
                              .withSettings([&c](eng::ValueMap& tree) {
                                  game::test::setSetting(tree, "app/PACKAGE_NAME", eng::Value(c.packageName));
                              }));
        ShopScene& shop = screen.shop();
        shop.createReviewDialog();
        screen.h.advance(0.15);
        eng::Node* panel = screen.dialogPanel();
        eng::Label* request = ShopScreen::label(panel, 2006);
        // With status 1 the label must be missing altogether, not merely empty. The rest of the
        // flow is the same for both flags.
        if (c.statusFlag == 1) {
            EXPECT_EQ(request, nullptr) << c.name;
        } else {
            ASSERT_NE(request, nullptr) << c.name;
            EXPECT_EQ(request->getString(), screen.setting("dialog/review")) << c.name;
            // The anchor is the middle of the top edge, so a longer text grows downward from a
            // point 20 above the panel's center.
            EXPECT_EQ(request->getAnchorPoint(), eng::Vec2(0.5f, 1)) << c.name;
            EXPECT_EQ(request->getPosition(),
                      eng::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2 + 20))
                << c.name;
        }

        screen.tapNode(screen.dialogButton("btnReview"));
        const auto opened = screen.javaCalls("showOpenUrl");
        ASSERT_EQ(opened.size(), 1u) << c.name;
        EXPECT_EQ(std::get<std::string>(opened[0].at(0)), c.address) << c.name;
        EXPECT_EQ(screen.effectsPlayed("se_button"), 1) << c.name;
        screen.h.advance(0.15);
        ASSERT_TRUE(screen.isDialogOpen()) << c.name;
        // The thanks come in a new panel, not in the old one with its text changed. The old
        // pointer is only compared here, not followed.
        EXPECT_NE(shop.dialogRoot->getChildByName("imgDialog"), panel) << c.name;
        EXPECT_EQ(textIn(shop.imgDialog)->getString(), screen.setting("dialog/review_res_text")) << c.name;
    }
}

// Leaving by the close button plays its own sound and opens no store page.
TEST(ReviewDialog, TheCloseButtonClosesItWithItsSound) {
    ShopScreen screen;
    screen.shop().createReviewDialog();
    screen.h.advance(0.15);
    screen.tapAndSettle(screen.dialogButton("btnClose"));
    EXPECT_FALSE(screen.isDialogOpen());
    EXPECT_EQ(screen.effectsPlayed("se_close"), 1);
    EXPECT_TRUE(screen.javaCalls("showOpenUrl").empty());
}

}  // namespace
