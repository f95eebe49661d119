#pragma once
// The record screen on a booted game, for its tests: past the tutorial, without raid
// timers in the way, opened as the record tab opens it, with the lookups and the
// player's gestures the tests use.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/gfx/Label.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/scenes/record/RecordScene.h"
#include "tests/game/support/GameHarness.h"

namespace game::test {

struct RecordScreen {
    explicit RecordScreen(const GameHarnessOptions& options = {}) : h(options) {
        h.boot();
        h.store().setBoolForKey(SaveData::kTutorialEnd, true);
        h.store().setBoolForKey(SaveData::kDidFinishLaunching, false);
        h.store().setBoolForKey(SaveData::kEnemyDelete, true);
    }

    // Builds the screen from the store as it is now; the audio calls start afresh.
    RecordScene& show() {
        h.enterScene(kSceneRecord, &RecordScene::createScene);
        auto* scene = dynamic_cast<RecordScene*>(h.runningLayer());
        EXPECT_NE(scene, nullptr);
        h.audio().clearCalls();
        return *scene;
    }
    eng::KeyValueStore& store() { return h.store(); }

    // The value label of statistics row `row` (1..10).
    static eng::Label* statisticValue(RecordScene& scene, int row) {
        return dynamic_cast<eng::Label*>(scene.layoutStatus->getChildByTag(9998 - (row - 1)));
    }
    // The raid panel of `slot` (1..4).
    static eng::Node* raidPanel(RecordScene& scene, int slot) {
        return scene.recordEnemy->getChildByName("layoutEnemy")
            ->getChildByName(eng::formatString("layoutRaid%02d", slot));
    }
    // The replay button of `slot` (1..16): row (slot - 1) / 4, column (slot - 1) % 4 + 1.
    static eng::ui::Button* slotButton(RecordScene& scene, int slot) {
        eng::Node* row = scene.scrollMain->getChildByTag(5000 + (slot - 1) / 4);
        return dynamic_cast<eng::ui::Button*>(
            row->getChildByName("layoutClass")->getChildByName(eng::formatString("btnClass%02d", (slot - 1) % 4 + 1)));
    }

    // Drags the list up, as a player does, until its foot (the replay grid) shows.
    void scrollToTheGrid(RecordScene& scene) {
        eng::ui::ScrollView& list = *scene.scrollMain;
        const float bottom = list.getInnerContainerSize().height - list.getContentSize().height;
        for (int drag = 0; drag < 5 && list.getScrolledDistance() < bottom; ++drag) {
            h.engine().press(eng::Vec2(320, 350));
            h.engine().move(eng::Vec2(320, 950));
            h.engine().release(eng::Vec2(320, 950));
        }
        ASSERT_EQ(list.getScrolledDistance(), bottom);
    }
    void tapNode(eng::Node* node) {
        const eng::Size size = node->getContentSize();
        h.tapAt(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    }
    // The confirm sounds played since the screen was shown.
    long confirmSounds() {
        const auto& calls = h.audio().calls();
        return std::count_if(calls.begin(), calls.end(), [](const eng::AudioCall& call) {
            return call.kind == eng::AudioCall::Kind::PlayEffect && call.path.find("se_button") != std::string::npos;
        });
    }

    GameHarness h;
};

}  // namespace game::test
