#pragma once
// The shop as a player meets it, for the shop's tests: a booted game past its
// tutorial, with the store and the settings prepared first, then the shop entered as
// the footer enters it. Helpers tap widgets, answer the confirm dialog, and read the
// shop's rows, the open dialog, the Java calls, the sounds and the analytics events.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameManager.h"
#include "game/app/PointManager.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"
#include "game/scenes/shop/ShopScene.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/SettingsEdit.h"

namespace game::test {

// What the store, the settings and the device hold before the shop is entered.
struct ShopSetup {
    using StoreChange = std::function<void(eng::KeyValueStore&)>;
    using SettingsChange = std::function<void(eng::ValueMap&)>;

    ShopSetup& storing(StoreChange change) {
        store = std::move(change);
        return *this;
    }
    ShopSetup& withSettings(SettingsChange change) {
        settings = std::move(change);
        return *this;
    }
    ShopSetup& withHearts(int balance) {
        hearts = balance;
        return *this;
    }
    ShopSetup& onFrame(const eng::Size& frameSize) {
        options.frameSize = frameSize;
        return *this;
    }

    // Written into the store after the defaults of ShopScreen.
    StoreChange store;
    // Applied to a server copy of the settings, which the shop then reads.
    SettingsChange settings;
    int hearts = 0;
    GameHarnessOptions options;
};

class ShopScreen {
public:
    explicit ShopScreen(const ShopSetup& setup = {}) : h(setup.options) {
        h.boot();
        eng::KeyValueStore& store = h.store();
        store.setBoolForKey(SaveData::kTutorialEnd, true);
        store.setBoolForKey(SaveData::kDidFinishLaunching, false);
        // No raid timers in the way unless a test wants them.
        store.setBoolForKey(SaveData::kEnemyDelete, true);
        common::PointManager::setPoint(setup.hearts);
        if (setup.store) setup.store(store);
        store.flush();
        if (setup.settings) h.writeServerSettings(setup.settings);
        h.enterScene(kSceneShop, &ShopScene::createScene);
        h.audio().clearCalls();
    }

    ShopScene& shop() { return *dynamic_cast<ShopScene*>(h.runningLayer()); }

    eng::Node* boostRow() { return shop().shopBoost->getChildByName("layoutBoost"); }
    eng::Node* defenseRow() { return shop().shopDefense->getChildByName("layoutDefense"); }
    eng::ui::Button* rowButton(eng::Node* row, const char* name) {
        return dynamic_cast<eng::ui::Button*>(row->getChildByName(name));
    }
    // The cell of class `classNumber` in its class line.
    eng::ui::Button* classCell(int classNumber) {
        const int line = (classNumber - 1) / 4;
        eng::Node* classLine = shop().scrollMain->getChildByTag(5000 + line);
        return dynamic_cast<eng::ui::Button*>(
            classLine->getChildByName("layoutClass")
                ->getChildByName(eng::formatString("btnClass%02d", classNumber - 4 * line)));
    }

    // The open dialog's widgets.
    eng::Node* dialogPanel() { return shop().imgDialog; }
    eng::ui::Button* dialogButton(const char* name) {
        return dynamic_cast<eng::ui::Button*>(dialogPanel()->getChildByName(name));
    }
    bool isDialogOpen() { return shop().getChildByTag(2005) != nullptr; }

    static eng::Label* label(eng::Node* parent, int tag) {
        return parent ? dynamic_cast<eng::Label*>(parent->getChildByTag(tag)) : nullptr;
    }
    static std::string text(eng::Node* parent, int tag) {
        eng::Label* found = label(parent, tag);
        return found ? found->getString() : "<none>";
    }
    static size_t childrenTagged(eng::Node* parent, int tag) {
        const auto& children = parent->getChildren();
        return static_cast<size_t>(std::count_if(children.begin(), children.end(),
                                                 [tag](const auto& child) { return child->getTag() == tag; }));
    }
    static bool showsFrame(eng::Node* node, const std::string& frame) {
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        return sprite && sprite->getSpriteFrame() == eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }

    void tapNode(eng::Node* node) {
        const eng::Size size = node->getContentSize();
        h.tapAt(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    }
    // Taps and lets the dialog that opens fade in.
    void tapAndSettle(eng::Node* node) {
        tapNode(node);
        h.advance(0.15);
    }
    // Drags the list up to show its bottom (the class lines).
    void scrollToBottom() {
        h.engine().press(eng::Vec2(320, 250));
        for (float y = 300; y <= 1000; y += 50) h.engine().move(eng::Vec2(320, y));
        h.engine().release(eng::Vec2(320, 1000));
        h.step();
    }
    // Answers the open confirm dialog and lets it fade out.
    void answerConfirm(bool yes) {
        eng::Node* layer = shop().getChildByTag(2006);
        ASSERT_NE(layer, nullptr) << "no confirm dialog open";
        tapNode(layer->getChildByName("imgDialog")->getChildByName(yes ? "btnYes" : "btnNo"));
        h.advance(0.15);
    }
    bool isConfirmOpen() { return shop().getChildByTag(2006) != nullptr; }

    // The arguments of every call of the Java method `method`, in order.
    std::vector<eng::JavaArgs> javaCalls(const std::string& method) {
        std::vector<eng::JavaArgs> calls;
        for (const eng::JavaCall& call : h.java().calls()) {
            if (call.method.methodName == method) calls.push_back(call.args);
        }
        return calls;
    }
    // The labels of the analytics events sent so far.
    std::vector<std::string> analyticsLabels() {
        std::vector<std::string> labels;
        for (const eng::JavaArgs& args : javaCalls("trackEvent")) labels.push_back(std::get<std::string>(args.at(2)));
        return labels;
    }
    long effectsPlayed(const std::string& file) {
        const auto& calls = h.audio().calls();
        return std::count_if(calls.begin(), calls.end(), [&](const eng::AudioCall& call) {
            return call.kind == eng::AudioCall::Kind::PlayEffect && call.path.find(file) != std::string::npos;
        });
    }
    std::string setting(std::string_view path) { return Settings::getString(shop().settings, path); }

    GameHarness h;
};

}  // namespace game::test
