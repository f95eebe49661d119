// The rewarded-video offer: its dialog and texts, its play and close buttons, the
// reward granted when "movie_show" is posted, and the music saved while the video
// plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Label.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "game/common/NotificationNames.h"
#include "game/common/Settings.h"
#include "tests/game/support/BareScene.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/ScreenWidth.h"
#include "tests/game/support/SettingsEdit.h"

namespace {

using game::test::BareScene;
using game::test::GameHarness;

// The offer and the thanks shown after the reward are both looked up under this tag, so a test can
// tell an empty dialog slot from a filled one.
constexpr int kDialogTag = 2005;
// The path is written as `music()` returns it, without anything up to the assets folder.
constexpr char kMainMusic[] = "sounds/bgm_main.wav";

// A booted game on the home tab, its main music playing; `change` edits the
// settings the scene reads.
struct OfferScreen {
    // The order matters: settings are written before the boot so that the game starts with them,
    // and the recorded audio calls are cleared last, so that later counts hold only what the test
    // itself causes. Without a `change` the function object is empty and the settings stay as they
    // are.
    explicit OfferScreen(const std::function<void(eng::ValueMap&)>& change = nullptr) {
        if (change) h.writeServerSettings(change);
        h.boot();
        h.enterScene(kSceneHome, &BareScene::createScene);
        h.audio().clearCalls();
    }
    Common& scene() { return *h.runningLayer(); }
    // Opens the offer with "fecundity" at `fecundity` and lets it fade in.
    Common& openOffer(const std::string& fecundity = "1") {
        // The amount goes into the store first, because the dialog composes its gift text from it
        // while opening.
        h.store().setStringForKey(SaveData::kFecundity, fecundity);
        scene().createMovieDialog(0);
        h.advance(0.15);
        return scene();
    }
    // The tap goes to the middle of the node, converted from the node's own coordinates to the
    // screen's. The node therefore has to be in the running scene at its final place.
    void tapNode(eng::Node* node) {
        const eng::Size size = node->getContentSize();
        h.tapAt(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    }
    // Calls are counted by method name alone; their arguments play no part.
    int javaCalls(const std::string& method) {
        const auto names = h.javaMethodsCalled();
        return static_cast<int>(std::count(names.begin(), names.end(), method));
    }
    // A call matches when its path contains `file`, so a short piece such as "se_close" is enough
    // without folder or extension.
    int audioCalls(eng::AudioCall::Kind kind, const std::string& file) {
        const auto& calls = h.audio().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const eng::AudioCall& call) {
            return call.kind == kind && call.path.find(file) != std::string::npos;
        }));
    }
    // The file of the music playing, below the assets folder; empty for none.
    std::string music() {
        const std::string& path = h.audio().playingMusic();
        // The last "assets/" is the one that counts, and 7 is its length: "/x/assets/sounds/a.wav"
        // becomes "sounds/a.wav". A path without that folder, the empty one included, is returned
        // unchanged.
        const size_t assets = path.rfind("assets/");
        return assets == std::string::npos ? path : path.substr(assets + 7);
    }
    // Posting the notification directly lets a test reach the reward without playing a video or
    // even opening the offer.
    void postMovieShow() { eng::NotificationCenter::getInstance()->postNotification(notice::kMovieShow); }

    GameHarness h;
};

// The text labels among the node's children, in order.
std::vector<eng::Label*> textsIn(eng::Node* panel) {
    // Only direct children are looked at, so a label inside one of the panel's buttons is not
    // counted.
    std::vector<eng::Label*> labels;
    for (const auto& child : panel->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) labels.push_back(label);
    }
    return labels;
}

// The button is searched in the scene's current dialog panel, so a dialog must be open. The result
// is null if the name is missing or belongs to something other than a button.
eng::ui::Button* button(Common& scene, const char* name) {
    return dynamic_cast<eng::ui::Button*>(scene.imgDialog->getChildByName(name));
}

TEST(MovieOffer, OpensInTheDialogSlotWithBothTextsAndThePlayButtonLowered) {
    OfferScreen screen;
    Common& scene = screen.openOffer();
    ASSERT_NE(scene.dialogRoot, nullptr);
    EXPECT_EQ(scene.getChildByTag(kDialogTag), scene.dialogRoot.get());
    EXPECT_EQ(scene.dialogRoot->getLocalZOrder(), 15);
    EXPECT_EQ(scene.dialogRoot->getOpacity(), 255);
    EXPECT_EQ(scene.btnClose.get(), button(scene, "btnClose"));

    const eng::Size panel = scene.imgDialog->getContentSize();
    const std::vector<eng::Label*> texts = textsIn(scene.imgDialog);
    ASSERT_EQ(texts.size(), 2u);
    // Both texts hang from their top edge: the first starts 127 above the middle of the panel, the
    // second 120 below it. Centred and 100 narrower than the panel, each leaves 50 free on either
    // side.
    const struct {
        eng::Label* label;
        float y;
    } expected[] = {{texts[0], panel.height / 2 + 127}, {texts[1], panel.height / 2 - 120}};
    for (const auto& text : expected) {
        EXPECT_EQ(text.label->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
        EXPECT_EQ(text.label->getPosition(), eng::Vec2(panel.width / 2, text.y));
        EXPECT_FLOAT_EQ(game::test::screenWidth(text.label), panel.width - 100);
        EXPECT_EQ(text.label->getLineHeight(), 65);
        EXPECT_EQ(text.label->getColor(), eng::Color3B::BLACK);
        EXPECT_FLOAT_EQ(text.label->getScaleX(), 0.5f);  // size 25
    }
    EXPECT_EQ(texts[1]->getString(), Settings::getString(scene.settings, "dialog/movie2"));

    eng::RefPtr<eng::ui::Widget> layout =
        eng::ui::LayoutReader::getInstance()->widgetFromJsonFile("uilayout/DialogMovie.json");
    // The untouched layout gives the button's authored height, so the test fixes only the 15 by
    // which the scene lowers it.
    const float layoutY = layout->getChildByName("imgDialog")->getChildByName("btnPlay")->getPositionY();
    EXPECT_FLOAT_EQ(button(scene, "btnPlay")->getPositionY(), layoutY - 15);
}

// The count is production per second times the gift's seconds: 12.5 x 60 = 750, and 0.333 x 10 =
// 3.33 is cut to 3.
TEST(MovieOffer, NamesTheGiftAndTheCountItWouldBring) {
    // The gift's seconds of production, truncated toward zero, grouped, with the unit word.
    const struct {
        const char* fecundity;
        int gift;
        const char* text;
    } cases[] = {
        {"12.5", 60, "60秒ぶん750匹"},
        {"0", 60, "60秒ぶん0匹"},
        {"0.333", 10, "10秒ぶん3匹"},
        {"1234.5", 200, "200秒ぶん246,900匹"},
    };
    for (const auto& c : cases) {
        OfferScreen screen([&](eng::ValueMap& tree) {
            // The format takes the seconds as a number and the count as a finished string, which
            // already carries the grouping and the unit word.
            game::test::setSetting(tree, "dialog/movie", eng::Value("%d秒ぶん%s"));
            game::test::setSetting(tree, "dialog/movie_gift", eng::Value(c.gift));
        });
        Common& scene = screen.openOffer(c.fecundity);
        EXPECT_EQ(textsIn(scene.imgDialog).front()->getString(), c.text) << c.fecundity;
    }
}

// Play moves the music's id from the store into the scene: the store goes to 0 and the scene keeps
// 1 for the restart. Close leaves the store at 1, the scene at 0 and the music playing.
TEST(MovieOffer, PlayAsksForTheVideoAndSilencesTheMusicCloseOnlyCloses) {
    const struct {
        const char* button;
        int videos;
        const char* musicAfter;
        int storedMusicId;
        int savedMusicId;
    } cases[] = {
        {"btnPlay", 1, "", 0, 1},
        {"btnClose", 0, kMainMusic, 1, 0},
    };
    for (const auto& c : cases) {
        OfferScreen screen;
        Common& scene = screen.openOffer();
        ASSERT_EQ(screen.music(), kMainMusic);
        // This reference keeps the dialog alive after the scene lets go of it, so its parent can
        // still be asked for at the end.
        eng::RefPtr<eng::Node> dialog = scene.dialogRoot;
        eng::ui::Button* tapped = button(scene, c.button);
        // A second tap during the fade does nothing more.
        screen.tapNode(tapped);
        screen.tapNode(tapped);
        EXPECT_FALSE(tapped->isEnabled()) << c.button;
        // Two taps must give one sound and at most one video, which holds because the first tap
        // disables the button.
        EXPECT_EQ(screen.audioCalls(eng::AudioCall::Kind::PlayEffect, "se_close"), 1) << c.button;
        EXPECT_EQ(screen.javaCalls("showVideo"), c.videos) << c.button;
        EXPECT_EQ(screen.music(), c.musicAfter) << c.button;
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kPlayBgmId, -1), c.storedMusicId) << c.button;
        EXPECT_EQ(scene.savedBgmId, c.savedMusicId) << c.button;

        // The offer fades away, and no reward follows it.
        screen.h.advance(1.0);
        EXPECT_EQ(dialog->getParent(), nullptr) << c.button;
        EXPECT_EQ(scene.getChildByTag(kDialogTag), nullptr) << c.button;
    }
}

// The reward is 200 times the production and goes to both counts: 12.5 gives 2500, so 1234.75 is
// cut to 1234 and becomes 3734. The results are written with six decimals, whether or not the old
// value had any.
TEST(MovieReward, AddsTwoHundredSecondsOfProductionToTheWholeCounts) {
    const struct {
        const char* fecundity;
        const char* current;
        const char* total;
        const char* currentAfter;
        const char* totalAfter;
    } cases[] = {
        // The fraction of the old count is dropped before the reward is added.
        {"12.5", "1234.75", "5000", "3734.000000", "7500.000000"},
        {"0", "10.5", "20.000000", "10.000000", "20.000000"},
        // Beyond 2^53 the sum is still exact.
        {"1", "9007199254740993", "9007199254740993.000000", "9007199254741193.000000", "9007199254741193.000000"},
    };
    for (const auto& c : cases) {
        OfferScreen screen;
        eng::KeyValueStore& store = screen.h.store();
        store.setStringForKey(SaveData::kFecundity, c.fecundity);
        store.setStringForKey(SaveData::kCurrentCount, c.current);
        store.setStringForKey(SaveData::kTotalCount, c.total);
        screen.postMovieShow();
        EXPECT_EQ(store.getStringForKey(SaveData::kCurrentCount), c.currentAfter) << c.fecundity;
        EXPECT_EQ(store.getStringForKey(SaveData::kTotalCount), c.totalAfter) << c.fecundity;
        // It is not enough that the counts are written; both keys must also be part of the last
        // flush.
        const std::vector<std::string> flushed = screen.h.engine().memoryStore()->getLastFlushedKeys();
        EXPECT_NE(std::find(flushed.begin(), flushed.end(), SaveData::kCurrentCount), flushed.end());
        EXPECT_NE(std::find(flushed.begin(), flushed.end(), SaveData::kTotalCount), flushed.end());
    }
}

// No offer is opened first, so the slot starts empty. It is still empty at 0.05 s and filled at
// 0.12 s, either side of the 0.1 s delay.
TEST(MovieReward, ThanksThePlayerAfterATenthOfASecond) {
    OfferScreen screen;
    Common& scene = screen.scene();
    screen.postMovieShow();
    screen.h.advance(0.05);
    EXPECT_EQ(scene.getChildByTag(kDialogTag), nullptr);
    screen.h.advance(0.07);
    ASSERT_NE(scene.getChildByTag(kDialogTag), nullptr);
    EXPECT_EQ(textsIn(scene.imgDialog).front()->getString(), Settings::getString(scene.settings, "dialog/movie_res"));
}

// The restart depends on the id that the Play button saved in this same scene. If the reward
// arrives without it, the music already playing is left alone and no start is recorded.
TEST(MovieReward, RestartsTheMusicSavedWhenTheVideoStarted) {
    const struct {
        bool playedVideo;
        int musicStarts;
    } cases[] = {
        {true, 1},
        // No video was started from this scene: no music was saved, none is started.
        {false, 0},
    };
    for (const auto& c : cases) {
        OfferScreen screen;
        Common& scene = screen.openOffer();
        if (c.playedVideo) {
            screen.tapNode(button(scene, "btnPlay"));
            screen.h.advance(0.15);
        }
        // The calls made so far are dropped, so a start counted below can only come from the
        // posted notification.
        screen.h.audio().clearCalls();
        screen.postMovieShow();
        EXPECT_EQ(screen.audioCalls(eng::AudioCall::Kind::PlayBackgroundMusic, kMainMusic), c.musicStarts);
        if (c.playedVideo) {
            const auto& calls = screen.h.audio().calls();
            const auto start = std::find_if(calls.begin(), calls.end(), [](const eng::AudioCall& call) {
                return call.kind == eng::AudioCall::Kind::PlayBackgroundMusic;
            });
            ASSERT_NE(start, calls.end());
            EXPECT_TRUE(start->loop);
            EXPECT_EQ(screen.music(), kMainMusic);
            // Play had set the stored id to 0, so a 1 here shows that the restart also restored
            // it. The default of 0 makes a missing entry fail too.
            EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kPlayBgmId, 0), 1);
        }
    }
}

}  // namespace
