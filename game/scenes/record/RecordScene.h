#pragma once
// The record screen, the fourth tab: one vertical list that shows, from the top, the
// reincarnation and ranking buttons, the newest four raids, the collection counters,
// the ten statistics of the run and the replay grid of the story. Everything is
// drawn once when the screen is built; four of the statistics then follow the
// notifications that the scene base posts while this screen is current. The screen
// reads the store and writes nothing to it.
//
// Its code, by role:
//   RecordScene.cpp         the list, its blocks and headings, the two buttons of the first block
//   RecordSceneStatus.cpp   the raid history, the collection and the statistics with their observers
//   RecordSceneReplay.cpp   the replay grid: class scenarios, the prologue and the ending

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/core/Node.h"
#include "engine/gfx/TextLayout.h"
#include "game/common/Common.h"

namespace eng {
class Label;
class Scene;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace eng

class RecordScene : public Common {
public:
    // A new engine scene holding a new record screen; set sceneId 4 first.
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<RecordScene> create();

    // Registers the four statistics observers (Common's destructor removes them).
    RecordScene();

    // Builds the whole screen.
    bool init() override;
    // Wires the reincarnation offer (or greys it out) and the ranking button.
    void onEnterTransitionDidFinish() override;

    // The four blocks, drawn once from init.
    void setHeadingLabel();
    void setEnemyLabel();
    void setCompleteLabel();
    void setStatusLabel();

    // The observers: each rewrites one statistics value (the sender is ignored).
    void updateStatusLabel(eng::Ref* sender);         // the total count
    void updateHighestStatusLabel(eng::Ref* sender);  // the highest count
    void updateLostStatusLabel(eng::Ref* sender);     // the count lost to raids
    void updateAttackStatusLabel(eng::Ref* sender);   // the number of raids

    // Draws and wires the four buttons of replay row `row` (0..3).
    void setBtnEvent(int row);

    // ---- members, after Common's ----
    eng::RefPtr<eng::ui::Widget> recordShare;     // the reincarnation and ranking block
    eng::RefPtr<eng::ui::Widget> recordEnemy;     // the raid history block
    eng::RefPtr<eng::ui::Widget> recordComplete;  // the collection block
    eng::RefPtr<eng::ui::Widget> recordStatus;    // the statistics block
    eng::RefPtr<eng::ui::Widget> layoutComplete;  // the collection panel
    eng::RefPtr<eng::ui::Widget> layoutStatus;    // the statistics panel
    eng::RefPtr<eng::ui::Button> btnNewGame;      // the reincarnation offer
    eng::RefPtr<eng::ui::Button> rankingButton;   // the first block's "btnRanking"

private:
    // How a text label of this screen looks and where it goes.
    struct LabelStyle {
        int size;
        eng::Vec2 anchor;
        eng::TextHAlignment alignment;
        eng::Color3B color;
        float width;
        float lineHeight = 0;  // 0 keeps the font's own
    };
    // A label of `text` in the game's font, styled and placed at `position` in
    // `parent` with `z` and `tag`; null (nothing added) without a parent.
    static eng::Label* addTextLabel(eng::Node* parent, const std::string& text, const LabelStyle& style,
                                    const eng::Vec2& position, int z = 0, int tag = eng::Node::kInvalidTag);

    // The text of statistics row `row` (1..10) as the store has it now.
    std::string statisticText(int row) const;
    // Rewrites the value label of statistics row `row`.
    void rewriteStatistic(int row);

    // Runs `handler` when a touch on `button` ends, after the confirm sound.
    static void setTapHandler(eng::ui::Button* button, std::function<void()> handler);

    // The taps.
    void onReplayClassTouched(int group, int number);
    void onReplayPrologueTouched();
    void onReplayEndingTouched();
    void onNewGameTouched();
    void onRecordRankingTouched();
};
