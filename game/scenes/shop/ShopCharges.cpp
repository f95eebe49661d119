// The charge items: four consumables kept in the point store ("upitem%02d"), each
// use of which adds a fixed number of seconds of the current production to the
// counts at once. Their dialog is reached from code only; no screen element opens
// it, and the stock labels it refreshes live in a charges panel "layoutItem" of the
// boost row that a screen offering the items provides.

#include <algorithm>

#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/app/PointManager.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/BuyDialog.h"
#include "game/common/ChildWidget.h"
#include "game/common/NotificationNames.h"
#include "game/common/SafeFormat.h"
#include "game/common/Settings.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/scenes/shop/ShopButtons.h"
#include "game/scenes/shop/ShopItems.h"
#include "game/scenes/shop/ShopLabels.h"
#include "game/scenes/shop/ShopScene.h"
#include "game/scenes/shop/ShopSlots.h"

namespace {

constexpr const char* kChargesDialogLayout = "uilayout/DialogItem.json";
constexpr const char* kStockRefreshTimer = "updateChargesLabel";
constexpr float kStockRefreshDelay = 0.1f;

constexpr int kCloseSound = 22;
constexpr size_t kDialogTextBuffer = 500;
constexpr int kChargesTextSize = 25;

std::string chargesValue(int item, const char* leaf) { return ShopItems::entryPath("charges", item, leaf); }

// The seconds of production one use of `item` grants; never fewer than none.
int grantedSeconds(const eng::ValueMap& settings, int item) {
    // A negative setting becomes 0, so it cannot turn the grant into a loss.
    return std::max(0, Settings::getInt(settings, chargesValue(item, "value")));
}

}  // namespace

// Shows what a use would grant at the present production. With 3600 seconds and a production of
// 2.5 the reward is 9000, and the minutes are 3600 / 60 = 60; 90 seconds would show as 1, as the
// division drops the rest.
std::string ShopScene::chargesDialogText(int item) const {
    const int seconds = grantedSeconds(settings, item);
    const double reward = SaveData::getCountValue(*keyValueStore, SaveData::kFecundity) * seconds;
    return safeFormat(Settings::getString(settings, "item/charges/dialog_text"), kDialogTextBuffer,
                      numberFormat(seconds, ""), seconds / 60,
                      numberFormat(SaveData::truncateToInt64(reward), Settings::getUnitWord(settings, "common/unit")),
                      common::PointManager::getItemCount(item));
}

// Remembers the item first, because updateChargesDialog later rebuilds the text from chargesItemNo
// alone. The dialog is presented once its name, text, picture and handler are in place.
void ShopScene::createChargesDialog(int item) {
    chargesItemNo = item;
    if (!loadDialog(kChargesDialogLayout)) return;
    imgLabel = childWidget(imgDialog.get(), "imgLabel");
    dialogActionButton = childWidget<eng::ui::Button>(imgDialog.get(), "btnUse");
    // With none in stock the use button is greyed and disabled, without the padlock that the boost
    // dialog shows.
    if (dialogActionButton && common::PointManager::getItemCount(item) <= 0) {
        dialogActionButton->setColor(eng::Color3B::GRAY);
        dialogActionButton->setEnabled(false);
    }
    BuyDialog::addName(*this, Settings::getText(settings, chargesValue(item, "name")));
    addDialogText(chargesDialogText(item), kChargesTextSize, eng::Vec2(0.5f, 0.5f), -90, 0, shopSlots::kDialogText);
    addItemPicture(Settings::getString(settings, chargesValue(item, "path")));
    ShopButtons::onTapped(dialogActionButton, [this, item] { confirmUseCharges(item); });
    presentDialog();
}

// Uses nothing yet: the item waits in pendingIndex, where useChargesItem picks it up after the
// confirmation.
void ShopScene::confirmUseCharges(int item) {
    Sounds::playSE(kCloseSound);
    pendingIndex = item;
    createConfirmDialog(Settings::getText(settings, "dialog/charges_confirm"), confirm::kUseCharges);
}

// Works the reward out afresh, so the grant follows the production at the moment of use and can
// differ from the figure in the dialog.
void ShopScene::useChargesItem(eng::Ref*) {
    const int item = pendingIndex;
    const double reward =
        SaveData::getCountValue(*keyValueStore, SaveData::kFecundity) * grantedSeconds(settings, item);
    // The counts' whole parts, as the store's integer reads give them.
    const auto wholeCount = [this](const char* key) {
        // Any fraction of the old count is dropped before the reward is added, while the reward
        // keeps its own: a count of 100.9 and a reward of 50.5 give 150.5.
        return static_cast<double>(SaveData::getCountIntegerPart(*keyValueStore, key));
    };
    const double total = wholeCount(SaveData::kTotalCount) + reward;
    // The total and the current count rise by the same reward, and both are read before either is
    // written.
    const double current = wholeCount(SaveData::kCurrentCount) + reward;
    SaveData::setCountFromDouble(*keyValueStore, SaveData::kTotalCount, total);
    SaveData::setCountFromDouble(*keyValueStore, SaveData::kCurrentCount, current);
    keyValueStore->flush();
    // The stock is kept by PointManager and not under the count keys; it goes down by one after
    // the counts have been raised.
    common::PointManager::setItemCount(item, common::PointManager::getItemCount(item) - 1);

    if (btnClose) btnClose->setEnabled(false);
    hideDialog(Settings::getText(settings, "dialog/charges_res_text"));
    chargesItemNo = 0;
    updateChargesCallBack(nullptr);
    ext::GoogleAnalytics::trackEvent("RESULT", "ITEM", eng::formatString("増殖%02d", item).c_str(), 0);
}

// Rewrites stock labels that already exist and adds none, so the panel must come with them. Labels
// under the items' time tags are removed on the way. The timer's argument is not needed.
void ShopScene::updateChargesLabel(float) {
    eng::ui::Widget* panel = childWidget(shopBoost.get(), "layoutItem");
    if (panel == nullptr) return;
    for (int item = 1; item <= ShopItems::kChargeItemCount; ++item) {
        panel->removeChildByTag(shopSlots::boostTime(item).tag);
        ShopLabels::setText(panel, shopSlots::itemStock(item).tag,
                            ShopItems::stockText(common::PointManager::getItemCount(item)));
    }
}

// Puts the refresh off by a tenth of a second under a named one-shot timer, instead of doing it
// within the caller.
void ShopScene::updateChargesCallBack(eng::Ref*) {
    scheduleOnce(
        kStockRefreshTimer, [this](float dt) { updateChargesLabel(dt); }, kStockRefreshDelay);
}

// Depends on chargesItemNo, which createChargesDialog sets and useChargesItem puts back to 0, so
// it is meant for the time in between.
void ShopScene::updateChargesDialog(eng::Ref*) {
    ShopLabels::setText(imgDialog, shopSlots::kDialogText.tag, chargesDialogText(chargesItemNo));
}
