// The defense dialog: one more shield ("defense_count", at most "defense_max") or one
// more unit of shield capacity ("defense_max", at most item/defense/2/limit), paid
// with the count (ten times dearer for each unit held) or with hearts after a confirm.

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
#include "game/scenes/shop/ShopButtons.h"
#include "game/scenes/shop/ShopItems.h"
#include "game/scenes/shop/ShopLabels.h"
#include "game/scenes/shop/ShopPrices.h"
#include "game/scenes/shop/ShopScene.h"
#include "game/scenes/shop/ShopSlots.h"

namespace {

constexpr int kConfirmSound = 21;
constexpr size_t kDialogTextBuffer = 500;
constexpr size_t kRowTextBuffer = 50;
constexpr int kDefenseTextSize = 28;

// Guards the helpers below, which treat each kind other than capacity as the shield.
bool isDefenseKind(int kind) { return kind == ShopItems::kShield || kind == ShopItems::kShieldCapacity; }

// The store key that a purchase of `kind` raises by one.
const char* heldKey(int kind) {
    // Any kind but capacity falls through to the shield count, so callers must rule out foreign
    // kinds first.
    return kind == ShopItems::kShieldCapacity ? SaveData::kDefenseMax : SaveData::kDefenseCount;
}

// The button that pays with the count.
const char* countButtonName(int kind) { return kind == ShopItems::kShieldCapacity ? "btnLimit" : "btnBuy"; }

}  // namespace

// A stored capacity above the limit also counts as being at it.
bool ShopScene::capacityAtLimit() const {
    return keyValueStore->getIntegerForKey(SaveData::kDefenseMax, 0) >=
           Settings::getInt(settings, "item/defense/2/limit");
}

// A shield's heart price is fixed in the settings, while the capacity price follows the capacity
// held and changes after each purchase.
int ShopScene::defenseHeartPrice(int kind) const {
    if (kind == ShopItems::kShieldCapacity) {
        return ShopPrices::capacityHeartPrice(keyValueStore->getIntegerForKey(SaveData::kDefenseMax, 0));
    }
    return Settings::getInt(settings, ShopItems::entryPath("defense", kind, "price"));
}

// With a "release" of 500 and 2 held, the next one costs 500 x 10 x 10 = 50000. The amount held is
// that of the same kind, so shields do not make capacity dearer.
int64_t ShopScene::defenseCountPriceOf(int kind) const {
    return ShopPrices::defenseCountPrice(Settings::getInt(settings, ShopItems::entryPath("defense", kind, "release")),
                                         keyValueStore->getIntegerForKey(heldKey(kind), 0));
}

// The capacity text names the value after the purchase, 5 when 4 is held; the shield text names
// the stock as it is.
std::string ShopScene::defenseDialogText(int kind) const {
    const int shown = kind == ShopItems::kShieldCapacity ? keyValueStore->getIntegerForKey(SaveData::kDefenseMax, 0) + 1
                                                         : keyValueStore->getIntegerForKey(SaveData::kDefenseCount, 0);
    return safeFormat(Settings::getString(settings, ShopItems::entryPath("defense", kind, "dialog_text")),
                      kDialogTextBuffer, shown);
}

std::string ShopScene::defenseCostText(int kind) const {
    return safeFormat(Settings::getString(settings, "classes/dialog_text1"), kDialogTextBuffer,
                      numberFormat(defenseCountPriceOf(kind), Settings::getUnitWord(settings, "common/unit")));
}

std::string ShopScene::defenseStockText() const {
    return safeFormat(Settings::getString(settings, "shop/defense"), kRowTextBuffer,
                      keyValueStore->getIntegerForKey(SaveData::kDefenseCount, 0));
}

std::string ShopScene::defenseCapacityText() const {
    return safeFormat(Settings::getString(settings, "shop/defense_limit"), kRowTextBuffer,
                      keyValueStore->getIntegerForKey(SaveData::kDefenseMax, 0));
}

// An unknown kind is turned away before the older dialog is replaced.
void ShopScene::createDefenseDialog(int kind) {
    if (!isDefenseKind(kind) || !BuyDialog::load(*this)) return;
    setLabelDefenseDialog(kind);
    BuyDialog::addPicture(*this, Settings::getString(settings, ShopItems::entryPath("defense", kind, "path")), true);
    presentDialog();
}

// Takes the two buttons from the dialog and locks those that cannot be used. It does not unlock
// any, which suffices while the dialog is open because a purchase raises the amount held.
void ShopScene::lockDefenseButtons(int kind) {
    dialogHeartButton = childWidget<eng::ui::Button>(imgDialog.get(), "btnHeart");
    dialogActionButton = childWidget<eng::ui::Button>(imgDialog.get(), countButtonName(kind));
    if (dialogActionButton) dialogActionButton->setVisible(true);
    const int count = keyValueStore->getIntegerForKey(SaveData::kDefenseCount, 0);
    const int capacity = keyValueStore->getIntegerForKey(SaveData::kDefenseMax, 0);
    // Room for one more: a free place in the stock, or capacity below the limit.
    const bool room = kind == ShopItems::kShield ? count < capacity : !capacityAtLimit();
    // The count balance is not looked at here; a price too high is refused on the tap, by
    // payCountPrice.
    const bool countPayable = room && (kind != ShopItems::kShield || capacity >= 1);
    // With 3 shields and a capacity of 3 there is no room, and the heart button locks however many
    // hearts are held.
    const bool heartPayable = room && common::PointManager::getPoint() >= defenseHeartPrice(kind);
    if (!countPayable) ShopButtons::lock(dialogActionButton);
    if (!heartPayable) ShopButtons::lock(dialogHeartButton);
}

void ShopScene::setLabelDefenseDialog(int kind) {
    // The heart price is shown whether or not the button can be used.
    dialogHeartButton = childWidget<eng::ui::Button>(imgDialog.get(), "btnHeart");
    // offerHearts gets the scene and no button, so dialogHeartButton is set beforehand.
    BuyDialog::offerHearts(*this, defenseHeartPrice(kind),
                           ShopButtons::whenTapped([this, kind] { buyDefenseHeart(kind); }));
    // This also sets dialogActionButton to this dialog's count button, so the tap handler can be
    // attached only afterwards.
    lockDefenseButtons(kind);
    ShopButtons::onTapped(dialogActionButton, [this, kind] { buyDefenseStep(kind); });
    BuyDialog::addName(*this, Settings::getText(settings, ShopItems::entryPath("defense", kind, "name")));

    const std::string text = defenseDialogText(kind);
    const std::string cost = defenseCostText(kind);
    if (!cost.empty()) addDialogText(cost, kDefenseTextSize, eng::Vec2(0.5f, 0.5f), -75, 0, shopSlots::kDialogCost);
    if (!text.empty()) addDialogText(text, kDefenseTextSize, eng::Vec2(0.5f, 0.5f), -115, 50, shopSlots::kDialogText);
}

// Buys one unit with the count and leaves the dialog open, refreshed for the next step.
void ShopScene::buyDefenseStep(int kind) {
    if (dialogBusy) return;
    Sounds::playSE(kConfirmSound);
    // Amount and price both belong to the state before the purchase; raising the amount first
    // would make the price ten times higher.
    const int held = keyValueStore->getIntegerForKey(heldKey(kind), 0);
    if (!payCountPrice(defenseCountPriceOf(kind))) {
        canNotReleased();
        return;
    }
    keyValueStore->setIntegerForKey(heldKey(kind), held + 1);
    keyValueStore->flush();
    updateDefenseLabel(kind);
}

// Checks the price and asks for confirmation; the unit is granted and paid for in getDefense.
void ShopScene::buyDefenseHeart(int kind) {
    if (dialogBusy) return;
    Sounds::playSE(kConfirmSound);
    const int price = defenseHeartPrice(kind);
    if (!isPayablePrice(price)) {
        canNotReleased();
        return;
    }
    // The hearts were compared with the price when the buttons were last refreshed; the balance is
    // read again at the tap.
    if (common::PointManager::getPoint() < price) return;
    // The price is kept as confirmed. At capacity 4 it is 2 hearts, but once getDefense has raised
    // the capacity to 5, defenseHeartPrice would return 3.
    pendingPrice = price;
    pendingIndex = kind;
    createConfirmDialog(Settings::getText(settings, "dialog/heart_confirm"), confirm::kDefenseHeart);
}

void ShopScene::getDefense(eng::Ref*) {
    // heldKey would turn a foreign index into the shield count, so the kind is checked before
    // anything is stored or paid.
    if (!isDefenseKind(pendingIndex)) return;
    keyValueStore->setIntegerForKey(heldKey(pendingIndex),
                                    keyValueStore->getIntegerForKey(heldKey(pendingIndex), 0) + 1);
    keyValueStore->flush();
    BuyDialog::payHearts(pendingPrice);
    updatePointLabel(0);
    // Comes after the payment, because the heart button is locked according to the hearts that are
    // left.
    updateDefenseLabel(pendingIndex);
}

// Brings the open dialog and the shop row behind it up to date after a purchase by either payment.
void ShopScene::updateDefenseLabel(int kind) {
    lockDefenseButtons(kind);
    // Only the capacity price moves with the amount held, and it is rewritten only while the
    // button can still be used.
    if (kind == ShopItems::kShieldCapacity && dialogHeartButton && dialogHeartButton->isEnabled()) {
        ShopLabels::setText(dialogHeartButton, shopSlots::kHeartPrice.tag, std::to_string(defenseHeartPrice(kind)));
    }
    const std::string text = defenseDialogText(kind);
    const std::string cost = defenseCostText(kind);
    if (!cost.empty()) ShopLabels::setText(imgDialog, shopSlots::kDialogCost.tag, cost);
    if (!text.empty()) ShopLabels::setText(imgDialog, shopSlots::kDialogText.tag, text);

    // The row shows stock and capacity as two labels, both rewritten whichever kind was bought.
    eng::ui::Widget* row = defensePanel();
    ShopLabels::setText(row, shopSlots::kShieldStock.tag, defenseStockText());
    ShopLabels::setText(row, shopSlots::kShieldCapacity.tag, defenseCapacityText());

    // At the limit there is no next unit: the text would name a capacity above the limit, so it
    // and its cost are removed.
    if (kind == ShopItems::kShieldCapacity && capacityAtLimit()) {
        if (imgDialog) {
            imgDialog->removeChildByTag(shopSlots::kDialogText.tag);
            imgDialog->removeChildByTag(shopSlots::kDialogCost.tag);
        }
        markCapacityAtLimit();
    }
}
