#pragma once
// The shop, the third tab: one scroll list of six blocks (the header block with the
// heart balance, the share and review buttons; the boost row with the two boost
// items and the two removals; the defense row with shields and shield capacity; three
// lines of class-item cells) and the dialogs that sell each of them for hearts or for
// the count, plus the charge-item dialog that code can open.
//
// Everything shown is rebuilt from the store and the settings each time the shop is
// entered. Heart purchases go through the confirm protocol of the scene base: the
// dialog stores the price and the target, the confirm's yes posts the action, and an
// observer of this scene grants it. The scene's files, by role:
//   ShopScene.cpp       construction, observers, the blocks, static labels, the balance, the class cells
//   ShopBoosts.cpp      the rows' button states, boost dialog and purchase, time labels, the share boost
//   ShopRemovals.cpp    the removal dialog, ad removal and raid removal
//   ShopShare.cpp       the share and review dialogs
//   ShopDefense.cpp     the shield and capacity dialog
//   ShopClassItems.cpp  the class-item dialog
//   ShopCharges.cpp     the charge-item dialog
// Game thread only.

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "game/common/Common.h"
#include "game/common/NodeSlots.h"

namespace eng {
class Scene;
}

class ShopScene : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<ShopScene> create();

    // Registers the shop's observers.
    ShopScene();
    ~ShopScene() override;

    // Moves the header buttons into place and gives the review button and the rows'
    // buttons their handlers.
    void onEnterTransitionDidFinish() override;
    // Builds the screen: tab bar, layout, blocks, class lines and labels.
    bool init() override;

    // ---- ShopScene.cpp: layout and labels ----
    // Builds the four cells of class line 0, 1 or 2 by the state of their classes.
    void setBtnEvent(int line);
    // The headings of the header block, the boost row and the defense row.
    void setHeadingLabel();
    // The boost row's captions and stocks (its time labels removed), the removal
    // captions and the defense row's labels; runs again whenever a boost ends here.
    void setOtherLabel();
    // Redraws the heart balance; the argument is not used.
    void updatePointLabel(float unused);
    // Gives the cell of class `classNumber` in line `line` its owned look.
    void updateItemIcon(int classNumber, int line);

    // ---- ShopBoosts.cpp: boosts and the share boost ----
    // The states and handlers of the share button, the boost and removal buttons and
    // the defense buttons; also the observer of "updateBoostButton".
    void setItemBtnEvent(eng::Ref* sender = nullptr);
    // The running boost's remaining time, or the idle row; also the observer of
    // "updateBoostLabel".
    void updateBoostLabel(eng::Ref* sender = nullptr);
    // The dialog of boost item 1 or 2.
    void createBoostDialog(int boost);
    void setLabelBoostDialog(int boost);
    // The dialog's text and the row's stock after a purchase.
    void updateBoostDialogLabel(int boost);
    // The observer of "getBoost": one more boost item for hearts.
    void getBoost(eng::Ref* sender);
    // The observer of "startShareBoost": a share has reported back.
    void startShareBoost(eng::Ref* sender);

    // ---- ShopRemovals.cpp: ad removal and raid removal ----
    // The dialog of ShopItems::kAdRemoval or kRaidRemoval.
    void createDeleteDialog(int kind);
    // The observers of "adDelete" and "enemyDelete".
    void adDelete(eng::Ref* sender);
    void enemyDelete(eng::Ref* sender);

    // ---- ShopShare.cpp: share and review dialogs ----
    void createShareDialog();
    void createReviewDialog();

    // ---- ShopDefense.cpp: shields and shield capacity ----
    // The dialog of ShopItems::kShield or kShieldCapacity.
    void createDefenseDialog(int kind);
    void setLabelDefenseDialog(int kind);
    // The dialog's buttons and texts and the defense row after a purchase.
    void updateDefenseLabel(int kind);
    // The observer of "defenseHeart": a shield or capacity unit for hearts.
    void getDefense(eng::Ref* sender);

    // ---- ShopClassItems.cpp: class items ----
    // The dialog of the item of class `classNumber`, opened from class line `line`.
    void createItemDialog(int classNumber, int line);
    void setLabelItemDialog(int classNumber, bool owned, int line);
    // The observer of "getItem": a class item for hearts.
    void getItem(eng::Ref* sender);

    // ---- ShopCharges.cpp: charge items ----
    // The dialog of charge item 1 to 4 (no screen element opens it).
    void createChargesDialog(int item);
    // The observer of "useCharges": one use of the item waiting for the confirm.
    void useChargesItem(eng::Ref* sender);
    // Redraws the charge items' stock labels; the argument is not used.
    void updateChargesLabel(float unused);
    // The observer of "updateChargesLabel": redraws them 0.1 s later.
    void updateChargesCallBack(eng::Ref* sender);
    // The observer of "updateChargesDialog": the open dialog's text with today's production.
    void updateChargesDialog(eng::Ref* sender);

    // The blocks and header buttons of the screen.
    eng::RefPtr<eng::ui::Widget> shopHead;
    eng::RefPtr<eng::ui::Widget> shopBoost;
    eng::RefPtr<eng::ui::Widget> shopDefense;
    eng::RefPtr<eng::ui::Button> btnShare;
    eng::RefPtr<eng::ui::Widget> imgBoost;
    eng::RefPtr<eng::ui::Button> btnHeartBig;
    eng::RefPtr<eng::ui::Button> btnReview;

private:
    void registerObservers();

    // The row panels: "layoutBoost" of the boost row, "layoutDefense" of the defense row.
    eng::ui::Widget* boostPanel() const;
    eng::ui::Widget* defensePanel() const;
    // The cell of class `classNumber` in class line `line`.
    eng::ui::Button* classCell(int classNumber, int line) const;

    // ---- the steps every shop dialog shares (ShopScene.cpp); the buy dialogs are
    // loaded, and their names, pictures and heart buttons made, by BuyDialog ----
    // Closes an older dialog at once and loads `layoutFile` (a dialog other than the
    // buy dialog) as the open dialog, hung full screen; false when it cannot be read.
    bool loadDialog(const char* layoutFile);
    // Gives "btnClose" the close of BuyDialog, adds the dialog to the scene and fades it in.
    void presentDialog();
    // The picture of a boost, a removal or a charge item, centred above the dialog's middle.
    void addItemPicture(const std::string& frameName);
    // A black text of the dialog at `rise` above its middle, laid out in the dialog's
    // width less `narrower`, in `slot`.
    void addDialogText(const std::string& text, int size, const eng::Vec2& anchor, float rise, float narrower,
                       NodeSlot slot);

    // ---- boosts (ShopBoosts.cpp) ----
    std::string boostDialogText(int boost) const;
    // The row's "所持数：" label of boost item `boost`, replaced.
    void addBoostStockLabel(int boost);
    void buyBoostHeart(int price, int boost, const std::string& stockKey);
    void useBoostItem(int boost);
    // Schedules the scene base's boost countdown, unless it runs already.
    void startBoostCountdown();
    // The capacity button at its limit: disabled, grey, and marked "MAX" once.
    void markCapacityAtLimit();

    // ---- removals (ShopRemovals.cpp) ----
    void buyRemovalHeart(int price, int kind);

    // ---- review (ShopShare.cpp) ----
    void openStorePage();
    // Whether opening the share dialog shows an interstitial, for the random draw `roll`.
    bool shareDialogShowsInterstitial(uint32_t roll) const;

    // ---- defense (ShopDefense.cpp) ----
    // Whether "defense_max" has reached the highest capacity that can be bought.
    bool capacityAtLimit() const;
    int defenseHeartPrice(int kind) const;
    int64_t defenseCountPriceOf(int kind) const;
    // The pay buttons' states for what the store holds; only ever disables.
    void lockDefenseButtons(int kind);
    std::string defenseDialogText(int kind) const;
    std::string defenseCostText(int kind) const;
    std::string defenseStockText() const;
    std::string defenseCapacityText() const;
    void buyDefenseStep(int kind);
    void buyDefenseHeart(int kind);

    // ---- class items (ShopClassItems.cpp) ----
    void buyClassItem(int classNumber, int line);
    void buyClassItemHeart(int price, int classNumber, int line);
    // The item is the player's: pay buttons gone, production raised, the success
    // effect with the item's name, the cell redrawn.
    void grantClassItem(int classNumber, int line);

    // ---- charge items (ShopCharges.cpp) ----
    std::string chargesDialogText(int item) const;
    void confirmUseCharges(int item);
};
