#pragma once
// A booted game for the home-screen tests: the harness with the game past its launch
// (and, unless told otherwise, past its tutorial), the home screen entered on demand,
// and short ways to its nodes and to the sounds it played.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/java/JavaRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/scenes/home/MainScene.h"
#include "tests/game/support/GameHarness.h"

namespace home::test {

// Sets the leaf at the '/'-separated `path` of a settings tree, making the maps on the
// way (the tree's maps are immutable values, so each level is copied and put back).
inline void setSetting(eng::ValueMap& tree, std::string_view path, eng::Value value) {
    const size_t slash = path.find('/');
    const std::string key(path.substr(0, slash));
    if (slash == std::string_view::npos) {
        tree[key] = std::move(value);
        return;
    }
    eng::ValueMap inner = tree[key].asValueMap();
    setSetting(inner, path.substr(slash + 1), std::move(value));
    tree[key] = std::move(inner);
}

class HomeGame {
public:
    explicit HomeGame(bool tutorialOver = true, const game::test::GameHarnessOptions& options = {}) : h(options) {
        h.boot();
        h.store().setBoolForKey(SaveData::kTutorialEnd, tutorialOver);
        h.store().setBoolForKey(SaveData::kDidFinishLaunching, false);
        // No raid on the way unless a test arms one.
        h.store().setBoolForKey(SaveData::kEnemyDelete, true);
    }

    void enterHome() { h.enterScene(kSceneHome, &MainScene::createScene); }
    MainScene& home() { return *dynamic_cast<MainScene*>(h.runningLayer()); }
    eng::Node* courtyard() { return h.find("mainLayout/bg/scrollMain/imgSquare"); }
    eng::Node* panel(int classNumber) {
        return h.find("mainLayout/bg/scrollMain/" + std::string(classNumber < 10 ? "imgClass0" : "imgClass") +
                      std::to_string(classNumber));
    }
    eng::ui::Button* door() { return home().btnDoor.get(); }

    // Taps the button of class panel `classNumber`, first dragging the screen, as a
    // player would, until the button stands clear of the tab bar.
    bool tapClassButton(int classNumber) {
        eng::Node* button = panel(classNumber) ? panel(classNumber)->getChildByName("btnLvUp") : nullptr;
        if (button == nullptr) return false;
        const float y = button->convertToWorldSpace(eng::Vec2::ZERO).y;
        if (y < kClearOfTabBar) {
            const eng::Vec2 start(20, 400);
            h.engine().press(start);
            h.engine().move(eng::Vec2(start.x, start.y + kClearOfTabBar - y));
            h.engine().release(eng::Vec2(start.x, start.y + kClearOfTabBar - y));
        }
        const eng::Size size = button->getContentSize();
        h.tapAt(button->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
        return true;
    }

    // Stops the header's growth tick, which rewrites the counts as six-decimal text
    // and adds the production, for tests that read the counts a handler wrote.
    void stopGrowth() { home().unschedule(Common::kGrowthTickTimer); }

    void setCount(const char* key, const std::string& text) { h.store().setStringForKey(key, text); }
    std::string count(const char* key) { return h.store().getStringForKey(key, ""); }
    void ownClass(int classNumber, int units, int level = 1) {
        h.store().setIntegerForKey(SaveData::classCountKey(classNumber), units);
        h.store().setIntegerForKey(SaveData::classLevelKey(classNumber), level);
    }

    // How many times sound effect `id` (an id of "sounds.plist") started.
    int effectsPlayed(int id) {
        const eng::ValueMap table = eng::FileUtils::getInstance()->getValueMapFromFile("sounds.plist");
        const std::string file = table.at(std::to_string(id)).asString();
        const auto& calls = h.audio().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const eng::AudioCall& call) {
            return call.kind == eng::AudioCall::Kind::PlayEffect && call.path.ends_with(file);
        }));
    }

    // The arguments of every call of the Java method `method`, in order.
    std::vector<eng::JavaArgs> javaCalls(const std::string& method) {
        std::vector<eng::JavaArgs> found;
        for (const eng::JavaCall& call : h.java().calls()) {
            if (call.method.methodName == method) found.push_back(call.args);
        }
        return found;
    }

    // Whether a visible dialog (a child of the scene tagged 2005; a hidden one may
    // stay below a newer one) shows a label with `text`.
    bool dialogShows(const std::string& text) {
        const auto& children = h.runningLayer()->getChildren();
        return std::any_of(children.begin(), children.end(), [&](const auto& child) {
            return child->getTag() == 2005 && child->isVisible() && holdsLabel(child.get(), text);
        });
    }
    static bool holdsLabel(eng::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<eng::Label*>(node); label && label->getString() == text) return true;
        return std::any_of(node->getChildren().begin(), node->getChildren().end(),
                           [&](const auto& child) { return holdsLabel(child.get(), text); });
    }

    // Children of `parent` whose tags lie in 6001..6999, the walking characters.
    static std::vector<eng::Node*> characters(eng::Node* parent) {
        std::vector<eng::Node*> found;
        for (const auto& child : parent->getChildren()) {
            if (child->getTag() > 6000 && child->getTag() < 7000) found.push_back(child.get());
        }
        return found;
    }

    game::test::GameHarness h;

private:
    // Above the tab bar and the banner's backing.
    static constexpr float kClearOfTabBar = 400.0f;
};

}  // namespace home::test
