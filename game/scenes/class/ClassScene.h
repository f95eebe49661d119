#pragma once
// The class screen (tab 2): on one vertical scroll view, a header with the link to the
// maker's store page, the eight production items (the door's levels) and eleven class
// rows of four level buttons. Every button shows whether what it stands for is
// Released, Releasable or Locked, and opens a buy dialog: a level button the
// class-level dialog, a production item the production-item dialog. Both dialogs pay
// with the current count at once or with hearts after the confirm dialog, and then
// redraw the one button that changed.
//
// The screen is built anew on every visit; only the purchases change it while it
// is shown. At tutorial step 5 it points at the level to release and disables the
// buttons the step does not need.
//
// Files: ClassScene.cpp (layout, rows, headings, redraws), ClassLevelDialog.cpp
// (class-level dialog and releases), ProductionDialog.cpp (production-item dialog and
// purchases). Game thread only.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "game/common/Common.h"
#include "engine/ui/Widget.h"
#include "game/common/NodeSlots.h"

namespace eng {
class Scene;
}

class ClassScene : public Common {
public:
    // Where the screen puts its nodes; other screens' code finds them by these.
    static constexpr NodeSlot kClassLayoutSlot{5, 1002};  // "uilayout/Class.json" on the scene layer
    static constexpr int kClassRowZ = 1;                  // class row n: z 1, tag kClassRowTagBase + n
    static constexpr int kClassRowTagBase = 5000;
    static constexpr NodeSlot kHeadingLabelSlot{2, 2007};  // in each "heading" widget
    static constexpr NodeSlot kIconSlot{1, 2014};          // in a level or production item button
    static constexpr NodeSlot kBadgeSlot{1, 2015};         // the same button's top-right corner

    static constexpr int kClassCount = 11;
    static constexpr int kLevelsPerClass = 4;

    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<ClassScene> create();

    // Common's construction, then the observers of the two heart purchases:
    // "classEvolution" and "productionEvolution".
    ClassScene();
    bool init() override;
    void onEnterTransitionDidFinish() override;

    // ---- ClassScene.cpp: layout and rows ----
    // The header's developer-page button and the eight production item buttons.
    void setBtnEvent();
    // The four level buttons of class `classNumber`'s row.
    void setBtnEvent(int classNumber);
    // The headings of the class header and of the production block.
    void setHeadingLabel();
    // Marks `level` of the class as released and, when the class has the units for
    // it, makes the next level Releasable.
    void updateClassIcon(int classNumber, int level);
    // Marks production item `item` (1..4) as bought.
    void updateProductionIcon(int item);
    // Brings on the boss: a badge on the home tab and "boss_battle".
    void lastCharaRelease();

    // ---- ClassLevelDialog.cpp ----
    // Opens the dialog of `level` (1..4) of class `classNumber`.
    void createClassListDialog(int classNumber, int level);
    // Fills it by the level's state.
    void setLabelClassListDialog(int classNumber, int level);
    // The observer of "classEvolution": pays the pending heart price and releases
    // the pending level.
    void classHeartEvolution(eng::Ref* sender);

    // ---- ProductionDialog.cpp ----
    // Opens the dialog of production item `item` (1..8).
    void createProductionDialog(int item);
    // Fills it by the item's state.
    void setLabelProductionDialog(int item);
    // The observer of "productionEvolution": pays the pending heart price and buys
    // the pending item.
    void productionEvolution(eng::Ref* sender);

    // The root of "uilayout/ClassHeader.json", in the scroll view.
    eng::RefPtr<eng::ui::Widget> classHeaderLayout;
    // The header's link to the maker's developer page.
    eng::RefPtr<eng::ui::Button> btnWall;

private:
    // Touch handlers of the screen; each acts on touch-ended only.
    void onWallTouched(eng::Ref* sender, eng::ui::TouchEventType type);
    void onProductionItemTouched(eng::Ref* sender, eng::ui::TouchEventType type, int item);
    void onLevelButtonTouched(eng::Ref* sender, eng::ui::TouchEventType type, int classNumber, int level);

    // Touch handlers of the class-level dialog.
    void onPowerUpTouched(eng::Ref* sender, eng::ui::TouchEventType type, int classNumber, int level);
    void onLevelHeartTouched(eng::Ref* sender, eng::ui::TouchEventType type, int price, int classNumber, int level);
    void onLevelDialogCloseTouched(eng::Ref* sender, eng::ui::TouchEventType type);

    // Touch handlers of the production-item dialog; each carries the item's entry
    // and the production level seen when the dialog was filled.
    void onItemPowerUpTouched(eng::Ref* sender, eng::ui::TouchEventType type, int item, int oldLevel,
                              const eng::ValueMap& entry);
    void onItemHeartTouched(eng::Ref* sender, eng::ui::TouchEventType type, int price, int item, int oldLevel,
                            const eng::ValueMap& entry);
    void onItemDialogCloseTouched(eng::Ref* sender, eng::ui::TouchEventType type);

    // Both ways of paying end here. `releaseLevel` raises the class to `level` in
    // the open dialog; `buyProductionItem` makes `item` the production level,
    // owning every item from `oldLevel` + 1 up to it; `payment` names the way paid
    // for analytics.
    void releaseLevel(int classNumber, int level);
    void buyProductionItem(int item, int oldLevel, const eng::ValueMap& entry, const char* payment);
    // The tutorial's step after the first class's level 2: the arrow moves to the
    // home tab, which opens.
    void pointTutorialHome();

    // The level button `level` of class `classNumber`'s row; production item
    // button `slot` (1..4) of production row `row` (1..2). Null when missing.
    eng::ui::Button* levelButton(int classNumber, int level) const;
    eng::ui::Button* productionButton(int row, int slot) const;
    // A production item button of row 1 and row 2.
    void drawProductionItem(eng::ui::Button* button, int item, int currentItem, int64_t doorTaps);
    void drawGrantedProductionItem(eng::ui::Button* button, int slot);
};
