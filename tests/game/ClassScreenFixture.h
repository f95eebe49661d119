#pragma once
// A booted game showing the class screen, for the tests of its rows and its two buy
// dialogs: the store is preset before the screen is built, taps go through the real
// touch dispatch (a row below the fold is first dragged into view, as a player
// would), and what the screen drew, played, stored and sent is read back.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/scenes/class/ClassScene.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/SettingsEdit.h"

namespace game::test {

// Where the scroll view shows content that a tap can reach: below the header bar
// and above the tab bar and the banner.
inline constexpr float kTappableBottom = 220;
inline constexpr float kTappableTop = 1000;

struct ClassScreen {
    explicit ClassScreen(const GameHarnessOptions& options = {}) : h(options) {
        h.boot();
        store().setBoolForKey(SaveData::kTutorialEnd, true);
        store().setBoolForKey(SaveData::kDidFinishLaunching, false);
        store().setBoolForKey(SaveData::kEnemyDelete, true);  // no raid timers in the way
    }

    eng::KeyValueStore& store() { return h.store(); }

    // Units and highest level of a class.
    void own(int classNumber, int units, int level) {
        store().setIntegerForKey(SaveData::classCountKey(classNumber), units);
        store().setIntegerForKey(SaveData::classLevelKey(classNumber), level);
    }
    void setCurrentCount(const std::string& text) { store().setStringForKey(SaveData::kCurrentCount, text); }
    std::string currentCount() { return store().getStringForKey(SaveData::kCurrentCount, ""); }

    // Builds the screen as the class tab does. The header's growth tick is stopped,
    // so the counts change only by what the screen spends.
    ClassScene& show() {
        h.enterScene(kSceneClass, &ClassScene::createScene);
        scene().unschedule(Common::kGrowthTickTimer);
        h.audio().clearCalls();
        h.java().clearCalls();
        return scene();
    }
    ClassScene& scene() { return *dynamic_cast<ClassScene*>(h.runningLayer()); }

    eng::ui::Button* levelButton(int classNumber, int level) {
        eng::Node* row = scene().scrollMain->getChildByTag(ClassScene::kClassRowTagBase + classNumber);
        return dynamic_cast<eng::ui::Button*>(
            row->getChildByName("layoutClass")->getChildByName("btnClass0" + std::to_string(level)));
    }
    eng::ui::Button* productionButton(int row, int slot) {
        return dynamic_cast<eng::ui::Button*>(scene()
                                                  .productionLayout->getChildByName("layoutProduction0" + std::to_string(row))
                                                  ->getChildByName("btnProduction0" + std::to_string(slot)));
    }
    eng::ui::Button* dialogButton(const char* name) {
        return dynamic_cast<eng::ui::Button*>(scene().imgDialog->getChildByName(name));
    }

    // Drags the scroll view until the node's centre is where a tap reaches it.
    void scrollToShow(eng::Node* node) {
        for (int drag = 0; drag < 20; ++drag) {
            const float y = centreOf(node).y;
            if (y >= kTappableBottom && y <= kTappableTop) return;
            // Up to 300 units a drag; a finger moving up shows what lies below.
            const float distance = std::clamp(600.0f - y, -300.0f, 300.0f);
            const eng::Vec2 start(320, distance > 0 ? 450.0f : 750.0f);
            h.engine().press(start);
            h.engine().move(start + eng::Vec2(0, distance / 2));
            h.engine().move(start + eng::Vec2(0, distance));
            h.engine().release(start + eng::Vec2(0, distance));
        }
    }
    // A player's tap on the node: scrolled into view when it is in the scroll view.
    void tap(eng::Node* node) {
        if (isInScrollView(node)) scrollToShow(node);
        h.tapAt(centreOf(node));
    }
    // Opens the dialog of a level or an item by tapping its button, and lets it fade in
    // (0.1 s).
    void open(eng::Node* button) {
        tap(button);
        h.advance(0.15);
    }

    // The effects played since the screen was shown whose file names contain `file`.
    long effectsPlayed(const std::string& file) {
        const auto& calls = h.audio().calls();
        return std::count_if(calls.begin(), calls.end(), [&](const eng::AudioCall& call) {
            return call.kind == eng::AudioCall::Kind::PlayEffect && call.path.find(file) != std::string::npos;
        });
    }
    // The analytics events sent since the screen was shown: "category/action/label".
    std::vector<std::string> analyticsEvents() {
        std::vector<std::string> events;
        for (const eng::JavaCall& call : h.java().calls()) {
            if (call.method.methodName != "trackEvent") continue;
            events.push_back(std::get<std::string>(call.args.at(0)) + "/" + std::get<std::string>(call.args.at(1)) +
                             "/" + std::get<std::string>(call.args.at(2)));
        }
        return events;
    }
    std::vector<std::string> urlsOpened() {
        std::vector<std::string> urls;
        for (const eng::JavaCall& call : h.java().calls()) {
            if (call.method.methodName == "showOpenUrl") urls.push_back(std::get<std::string>(call.args.at(0)));
        }
        return urls;
    }

    static eng::Vec2 centreOf(eng::Node* node) {
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    }
    bool isInScrollView(eng::Node* node) {
        for (eng::Node* up = node; up != nullptr; up = up->getParent()) {
            if (up == scene().scrollMain.get()) return true;
        }
        return false;
    }

    GameHarness h;
};

// Whether the sprite shows the named frame of the shared cache.
inline bool showsFrame(const eng::Sprite* sprite, const std::string& frame) {
    const eng::SpriteFrame* wanted = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    return sprite != nullptr && wanted != nullptr && sprite->getSpriteFrame() == wanted;
}

inline eng::Sprite* childSprite(eng::Node* parent, int tag) {
    return parent ? dynamic_cast<eng::Sprite*>(parent->getChildByTag(tag)) : nullptr;
}

}  // namespace game::test
