// The dialog kit of the scene base: the message and choice dialogs, closing (once,
// after the fade, and only a dialog that is still in the scene), the confirm layer
// and its protocol, and the success and refusal effects inside an open dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "game/common/NotificationNames.h"
#include "game/common/Settings.h"
#include "tests/game/support/BareScene.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/ScreenWidth.h"

namespace {

using game::test::BareScene;
using game::test::GameHarness;

constexpr int kDialogTag = 2005;
constexpr int kConfirmTag = 2006;

// A booted game on the shop tab.
struct DialogScreen {
    DialogScreen() {
        h.boot();
        h.enterScene(kSceneShop, &BareScene::createScene);
        h.audio().clearCalls();
    }
    Common& scene() { return *h.runningLayer(); }
    // Opens a message dialog and lets it fade in.
    Common& openMessage(const std::string& text) {
        scene().createNormalDialog(text);
        h.advance(0.15);
        return scene();
    }
    void tapNode(eng::Node* node) {
        const eng::Size size = node->getContentSize();
        h.tapAt(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    }
    // The effects played so far whose file names contain `file`.
    long effectsPlayed(const std::string& file) {
        const auto& calls = h.audio().calls();
        return std::count_if(calls.begin(), calls.end(), [&](const eng::AudioCall& call) {
            return call.kind == eng::AudioCall::Kind::PlayEffect && call.path.find(file) != std::string::npos;
        });
    }

    GameHarness h;
};

// The first text label among the node's children.
eng::Label* textIn(eng::Node* panel) {
    for (const auto& child : panel->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) return label;
    }
    return nullptr;
}

eng::ui::Button* buttonIn(eng::Node* dialogRoot, const char* name) {
    return dynamic_cast<eng::ui::Button*>(dialogRoot->getChildByName("imgDialog")->getChildByName(name));
}

TEST(MessageDialog, ShowsTheTextWithACloseButtonAndFadesIn) {
    DialogScreen screen;
    Common& scene = screen.scene();
    scene.callCreateNormalDialog(0);
    ASSERT_NE(scene.dialogRoot, nullptr);
    EXPECT_EQ(scene.getChildByTag(kDialogTag), scene.dialogRoot.get());
    EXPECT_EQ(scene.dialogRoot->getLocalZOrder(), 15);
    EXPECT_EQ(scene.dialogRoot->getOpacity(), 0);
    EXPECT_FALSE(scene.btnYes->isVisible());
    EXPECT_FALSE(scene.btnNo->isVisible());
    EXPECT_TRUE(scene.btnClose->isVisible());
    eng::Label* text = textIn(scene.imgDialog);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), Settings::getString(scene.settings, "dialog/movie_res"));
    EXPECT_EQ(text->getColor(), eng::Color3B::BLACK);
    EXPECT_FLOAT_EQ(game::test::screenWidth(text), scene.imgDialog->getContentSize().width - 20);
    EXPECT_EQ(text->getLineHeight(), 65);
    screen.h.advance(0.12);
    EXPECT_EQ(scene.dialogRoot->getOpacity(), 255);
}

TEST(MessageDialog, TwoQuickTapsOnCloseCloseItOnceAfterTheFade) {
    DialogScreen screen;
    Common& scene = screen.openMessage("ようこそ");
    scene.chargesItemNo = 3;
    eng::RefPtr<eng::Node> dialog = scene.dialogRoot;
    screen.tapNode(scene.btnClose);
    screen.tapNode(scene.btnClose);
    EXPECT_EQ(screen.effectsPlayed("se_close"), 1);
    EXPECT_FALSE(scene.btnClose->isEnabled());
    EXPECT_EQ(scene.chargesItemNo, 0);
    EXPECT_EQ(dialog->getParent(), &scene);  // still fading
    screen.h.advance(0.1);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(scene.getChildByTag(kDialogTag), nullptr);
}

TEST(MessageDialog, HideWithATextOpensTheMessageOnlyAfterTheOldDialogHasGone) {
    DialogScreen screen;
    Common& scene = screen.openMessage("first");
    eng::RefPtr<eng::Node> first = scene.dialogRoot;
    scene.hideDialog("second");
    screen.h.advance(0.05);
    EXPECT_EQ(scene.getChildByTag(kDialogTag), first.get());
    EXPECT_LT(first->getOpacity(), 255);
    screen.h.advance(0.07);
    EXPECT_EQ(first->getParent(), nullptr);
    eng::Node* second = scene.getChildByTag(kDialogTag);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(textIn(scene.imgDialog)->getString(), "second");
}

TEST(MessageDialog, ClosingActsOnlyOnTheDialogStillInTheScene) {
    // A close that is still fading takes its own dialog, not the one opened since.
    {
        DialogScreen screen;
        Common& scene = screen.openMessage("old");
        eng::RefPtr<eng::Node> old = scene.dialogRoot;
        scene.hideDialog();
        scene.createNormalDialog("new");
        eng::RefPtr<eng::Node> current = scene.dialogRoot;
        screen.h.advance(0.2);
        EXPECT_EQ(old->getParent(), nullptr);
        EXPECT_EQ(current->getParent(), &scene);
        EXPECT_EQ(current->getOpacity(), 255);
    }
    // With the dialog gone, a close does nothing and a close with a text opens its
    // message at once.
    {
        DialogScreen screen;
        Common& scene = screen.openMessage("gone");
        scene.hideDialog();
        screen.h.advance(0.2);
        eng::RefPtr<eng::Node> gone = scene.dialogRoot;
        scene.hideDialog();
        screen.h.advance(0.2);
        EXPECT_EQ(gone->getParent(), nullptr);
        EXPECT_EQ(gone->getOpacity(), 0);
        scene.hideDialog("late");
        ASSERT_NE(scene.getChildByTag(kDialogTag), nullptr);
        EXPECT_EQ(textIn(scene.imgDialog)->getString(), "late");
    }
}

TEST(ChoiceDialog, OnlyTheReincarnationOfferWiresYesAndNoAlwaysCloses) {
    struct Case {
        int kind;
        bool yesReincarnates;
    };
    for (const Case& c : {Case{7, true}, Case{1, false}}) {
        DialogScreen screen;
        Common& scene = screen.openMessage("an older dialog");
        eng::RefPtr<eng::Node> older = scene.dialogRoot;
        screen.h.store().setIntegerForKey(SaveData::kReincarnation, 1);
        scene.dialogBusy = true;
        scene.createDialog(c.kind, "転生しますか？");
        EXPECT_EQ(older->getParent(), nullptr) << "kind " << c.kind;
        EXPECT_FALSE(scene.btnClose->isVisible()) << "kind " << c.kind;
        screen.h.advance(0.15);

        screen.tapNode(scene.btnYes);
        screen.h.advance(0.15);
        EXPECT_EQ(screen.h.store().getIntegerForKey(SaveData::kReincarnation, -1), c.yesReincarnates ? 2 : 1)
            << "kind " << c.kind;
        EXPECT_EQ(screen.effectsPlayed("se_button"), c.yesReincarnates ? 1 : 0) << "kind " << c.kind;
        if (c.yesReincarnates) {
            EXPECT_FALSE(scene.dialogBusy);
            screen.h.advance(2.0);
            EXPECT_EQ(screen.h.runningSceneClass(), "MainScene");
            continue;
        }
        ASSERT_NE(scene.getChildByTag(kDialogTag), nullptr) << "kind " << c.kind;
        screen.tapNode(scene.btnNo);
        screen.h.advance(0.15);
        EXPECT_EQ(scene.getChildByTag(kDialogTag), nullptr) << "kind " << c.kind;
        EXPECT_EQ(screen.effectsPlayed("se_close"), 1) << "kind " << c.kind;
        EXPECT_FALSE(scene.dialogBusy) << "kind " << c.kind;
    }
}

// A buy dialog stand-in with its two pay buttons, and a confirm layer over it.
struct ConfirmScreen : DialogScreen {
    explicit ConfirmScreen(const char* action) : action(action) {
        openMessage("買いますか");
        payWithCount = eng::ui::Button::create();
        payWithHearts = eng::ui::Button::create();
        scene().imgDialog->addChild(payWithCount);
        scene().imgDialog->addChild(payWithHearts);
        scene().dialogActionButton = payWithCount;
        scene().dialogHeartButton = payWithHearts;
        scene().dialogBusy = true;
        eng::NotificationCenter::getInstance()->addObserver(this, action, [this](eng::Ref*) {
            ++posts;
            countEnabledAtPost = payWithCount->isEnabled();
            heartsEnabledAtPost = payWithHearts->isEnabled();
            confirmGoneAtPost = scene().getChildByTag(kConfirmTag) == nullptr;
        });
        scene().createConfirmDialog("ハートを使いますか？", action);
        confirmLayer = scene().getChildByTag(kConfirmTag);
    }
    ~ConfirmScreen() { eng::NotificationCenter::getInstance()->removeAllObservers(this); }

    std::string action;
    eng::RefPtr<eng::ui::Button> payWithCount;
    eng::RefPtr<eng::ui::Button> payWithHearts;
    eng::RefPtr<eng::Node> confirmLayer;
    int posts = 0;
    bool countEnabledAtPost = true;
    bool heartsEnabledAtPost = true;
    bool confirmGoneAtPost = false;
};

TEST(ConfirmDialog, YesDisablesWhatCannotBeBoughtAgainThenPostsTheActionAfterTheFade) {
    struct Case {
        const char* action;
        bool disablesCount;
        bool disablesHearts;
    };
    const Case cases[] = {
        {confirm::kClassEvolution, true, true}, {confirm::kProductionEvolution, false, true},
        {confirm::kGetItem, true, true},        {confirm::kGetBoost, false, false},
        {confirm::kDefenseHeart, false, false}, {confirm::kAdDelete, false, true},
        {confirm::kEnemyDelete, false, true},   {confirm::kUseCharges, false, false},
    };
    for (const Case& c : cases) {
        ConfirmScreen screen(c.action);
        Common& scene = screen.scene();
        ASSERT_NE(screen.confirmLayer, nullptr) << c.action;
        EXPECT_EQ(screen.confirmLayer->getLocalZOrder(), 16) << c.action;
        EXPECT_EQ(screen.confirmLayer->getOpacity(), 0) << c.action;
        EXPECT_FALSE(buttonIn(screen.confirmLayer, "btnClose")->isVisible()) << c.action;
        EXPECT_FLOAT_EQ(game::test::screenWidth(textIn(screen.confirmLayer->getChildByName("imgDialog"))),
                  scene.imgDialog->getContentSize().width - 100)
            << c.action;
        screen.h.advance(0.15);

        screen.tapNode(buttonIn(screen.confirmLayer, "btnYes"));
        EXPECT_EQ(screen.posts, 0) << c.action;
        screen.h.advance(0.12);
        EXPECT_EQ(screen.posts, 1) << c.action;
        EXPECT_EQ(screen.countEnabledAtPost, !c.disablesCount) << c.action;
        EXPECT_EQ(screen.heartsEnabledAtPost, !c.disablesHearts) << c.action;
        EXPECT_TRUE(screen.confirmGoneAtPost) << c.action;
        // The dialog under it stays open and busy.
        EXPECT_EQ(scene.getChildByTag(kDialogTag), scene.dialogRoot.get()) << c.action;
        EXPECT_TRUE(scene.dialogBusy) << c.action;
        EXPECT_EQ(screen.effectsPlayed("se_close"), 1) << c.action;
    }
}

TEST(ConfirmDialog, NoPostsNothingAndLeavesTheDialogUnderItAsItWas) {
    ConfirmScreen screen(confirm::kClassEvolution);
    Common& scene = screen.scene();
    screen.h.advance(0.15);
    eng::ui::Button* no = buttonIn(screen.confirmLayer, "btnNo");
    screen.tapNode(no);
    screen.tapNode(no);
    screen.h.advance(0.5);
    EXPECT_EQ(screen.posts, 0);
    EXPECT_EQ(screen.confirmLayer->getParent(), nullptr);
    EXPECT_EQ(screen.effectsPlayed("se_close"), 1);
    EXPECT_TRUE(screen.payWithCount->isEnabled());
    EXPECT_TRUE(screen.payWithHearts->isEnabled());
    EXPECT_EQ(scene.getChildByTag(kDialogTag), scene.dialogRoot.get());
    EXPECT_EQ(scene.dialogRoot->getOpacity(), 255);
    EXPECT_TRUE(scene.dialogBusy);
}

TEST(DialogEffects, SuccessTintsThePictureAndSwapsTheName) {
    DialogScreen screen;
    Common& scene = screen.openMessage("");
    auto picture = eng::Node::create();
    picture->setColor(eng::Color3B::BLACK);
    scene.imgDialog->addChild(picture, 2, 2010);
    eng::RefPtr<eng::Label> oldName = Common::createWithFont("見習い", Common::kFontFile, 25);
    scene.imgLabel->addChild(oldName, 0, 2006);
    eng::RefPtr<eng::Label> newName = Common::createWithFont("騎士", Common::kFontFile, 25);
    scene.dialogBusy = true;

    scene.classEvolution(newName);
    EXPECT_EQ(screen.effectsPlayed("se_evolution"), 1);
    EXPECT_EQ(newName->getParent(), scene.imgLabel.get());
    EXPECT_EQ(newName->getTag(), 2007);
    EXPECT_EQ(newName->getLocalZOrder(), 2);
    EXPECT_EQ(newName->getOpacity(), 0);
    const eng::Size plate = scene.imgLabel->getContentSize();
    EXPECT_EQ(newName->getPosition(), eng::Vec2(plate.width / 2, plate.height / 2 - 5));

    screen.h.advance(0.55);
    EXPECT_EQ(oldName->getParent(), nullptr);
    EXPECT_TRUE(scene.dialogBusy);
    screen.h.advance(0.5);
    EXPECT_EQ(picture->getColor(), eng::Color3B::WHITE);
    EXPECT_FALSE(scene.dialogBusy);
    EXPECT_EQ(newName->getOpacity(), 255);
}

TEST(DialogEffects, RefusalShakesTheOpenDialogAndFlashesThePriceRed) {
    // No open dialog: nothing at all.
    {
        DialogScreen screen;
        screen.scene().dialogBusy = true;
        screen.scene().canNotReleased();
        screen.h.advance(0.5);
        EXPECT_EQ(screen.effectsPlayed("se_refuse"), 0);
        EXPECT_TRUE(screen.scene().dialogBusy);
    }
    DialogScreen screen;
    Common& scene = screen.openMessage("");
    eng::RefPtr<eng::Label> price = Common::createWithFont("100匹", Common::kFontFile, 35);
    price->setColor(eng::Color3B::BLACK);
    scene.imgDialog->addChild(price, 2, 2011);
    const float x = scene.imgDialog->getPositionX();
    scene.dialogBusy = true;

    scene.canNotReleased();
    EXPECT_EQ(screen.effectsPlayed("se_refuse"), 1);
    EXPECT_EQ(price->getColor(), eng::Color3B::RED);
    screen.h.advance(0.1);
    EXPECT_NE(scene.imgDialog->getPositionX(), x);
    EXPECT_TRUE(scene.dialogBusy);
    screen.h.advance(0.25);
    EXPECT_FLOAT_EQ(scene.imgDialog->getPositionX(), x);
    EXPECT_EQ(price->getColor(), eng::Color3B::BLACK);
    EXPECT_FALSE(scene.dialogBusy);
}

}  // namespace
