// Boosts: the states and handlers of the rows' buttons, the running boost's time
// labels, the boost dialog with its heart purchase and its use, and the share boost.
//
// One boost runs at a time ("is_boost" names it, "boost_time" holds its seconds);
// the scene base counts it down every second and, while the shop is current, posts
// "updateBoostLabel" and then "updateBoostButton", which bring this screen up to date.

#include "engine/base/Log.h"
#include "engine/gfx/Label.h"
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

constexpr int kConfirmSound = 21;

// Texts from the settings are cut to what their buffers held.
constexpr size_t kTimeTextBuffer = 50;
constexpr size_t kDialogTextBuffer = 500;

constexpr int kShareTimeSize = 20;
constexpr int kRowTimeSize = 21;
constexpr float kRowTimeWidth = 180;
constexpr int kStockSize = 20;
constexpr float kStockWidth = 150;
constexpr int kBoostTextSize = 28;
constexpr int kMaxMarkSize = 40;

const eng::Color3B kShareTimeColor(255, 33, 89);
const eng::Color3B kRowTimeColor(255, 156, 33);
// Marks the boost buttons while a boost runs, and the capacity button at its limit.
const eng::Color3B kUnavailableTint(100, 100, 100);

constexpr const char* kMaxMark = "MAX";
// The mark stands this far left of the capacity button.
constexpr float kMaxMarkOffset = 70;

// "boost_time" for the boost's settings: its minutes as seconds, truncated, and at
// the int range's end for a duration beyond it.
int boostSeconds(const eng::ValueMap& settings, int boost) {
    // The minutes are read as a double so that a fraction survives the multiplication: 1.5 minutes
    // become 90 seconds.
    return SaveData::truncateToInt32(
        Settings::getDouble(settings, ShopItems::entryPath("boost", boost, "effect_time")) * 60);
}

}  // namespace

// Works out the state of the row buttons from the store and not from their present look, so it can
// be called again whenever a boost starts or ends. It needs the stored boost to be up to date
// before the call.
void ShopScene::setItemBtnEvent(eng::Ref*) {
    const bool boostRunning = keyValueStore->getIntegerForKey(SaveData::kIsBoost, 0) != 0;
    // Every button of the rows sounds when tapped.
    const auto withSound = [](auto action) {
        // The action is copied into the returned function, because that runs on a later tap, when
        // this method has long returned.
        return [action] {
            Sounds::playSE(kConfirmSound);
            action();
        };
    };

    if (btnShare) {
        if (boostRunning) {
            if (imgBoost) imgBoost->setVisible(true);
            btnShare->setEnabled(false);
        } else {
            if (imgBoost) {
                // The time label is a child of this picture and goes with it. The next share boost
                // then finds no label under the tag, and updateBoostLabel makes a new one.
                imgBoost->removeAllChildren();
                imgBoost->setVisible(false);
            }
            btnShare->setEnabled(true);
            ShopButtons::onTapped(btnShare, withSound([this] { createShareDialog(); }));
        }
    }

    eng::ui::Widget* row = boostPanel();
    // Both boosts are barred whichever one is running, the share boost included, since the store
    // has room for one running boost only.
    for (int boost = 1; boost <= 2; ++boost) {
        eng::ui::Widget* item = childWidget(row, eng::formatString("btnItem%02d", boost).c_str());
        if (item == nullptr) continue;
        if (boostRunning) {
            item->setColor(kUnavailableTint);
            item->setEnabled(false);
        } else {
            item->setColor(eng::Color3B::WHITE);
            item->setEnabled(true);
            ShopButtons::onTapped(item, withSound([this, boost] { createBoostDialog(boost); }));
        }
    }

    const struct {
        const char* button;
        const char* boughtFlag;
        int kind;
    } removals[] = {{"btnAdDelete", SaveData::kAdDelete, ShopItems::kAdRemoval},
                    {"btnItem03", SaveData::kEnemyDelete, ShopItems::kRaidRemoval}};
    // A removal is bought once for good: its flag turns the button to sold out, and only an
    // unbought one gets a handler. Neither helper minds a null button, so a row without one of
    // them needs no check here.
    for (const auto& removal : removals) {
        eng::ui::Widget* button = childWidget(row, removal.button);
        if (keyValueStore->getBoolForKey(removal.boughtFlag, false)) {
            ShopButtons::markSoldOut(button);
        } else {
            ShopButtons::onTapped(button, withSound([this, kind = removal.kind] { createDeleteDialog(kind); }));
        }
    }

    eng::ui::Widget* defense = defensePanel();
    ShopButtons::onTapped(childWidget(defense, "btnDefense"),
                          withSound([this] { createDefenseDialog(ShopItems::kShield); }));
    eng::ui::Widget* capacity = childWidget(defense, "btnDefenseLimit");
    // This only ever bars the button; nothing in this method enables it again.
    if (capacityAtLimit()) markCapacityAtLimit();
    ShopButtons::onTapped(capacity, withSound([this] { createDefenseDialog(ShopItems::kShieldCapacity); }));
}

// Can be called repeatedly: setItemBtnEvent comes here on each refresh while the capacity is at
// its limit, so the search below must find an earlier mark before a second one is stacked on it.
void ShopScene::markCapacityAtLimit() {
    eng::ui::Widget* row = defensePanel();
    eng::ui::Widget* capacity = childWidget(row, "btnDefenseLimit");
    if (capacity == nullptr) return;
    capacity->setEnabled(false);
    capacity->setColor(kUnavailableTint);
    // The mark shares its tag with the capacity label, so it is told apart by its text.
    for (const auto& child : row->getChildren()) {
        auto* label = dynamic_cast<eng::Label*>(child.get());
        if (label && label->getTag() == shopSlots::kShieldCapacity.tag && label->getString() == kMaxMark) return;
    }
    // The mark is a child of the row and not of the button, so its place is worked out from the
    // button's own position in the row.
    ShopLabels::add(row, kMaxMark, LabelLook(kMaxMarkSize).inWidth(capacity->getContentSize().width),
                    eng::Vec2(capacity->getPositionX() - kMaxMarkOffset, capacity->getPositionY()),
                    shopSlots::kShieldCapacity);
}

// Writes the time left as minutes and seconds: 125 stored seconds give 125 / 60 = 2 and 125 % 60 =
// 5. A label that is already there is rewritten, and one is added only when none has the tag.
void ShopScene::updateBoostLabel(eng::Ref*) {
    const int boost = keyValueStore->getIntegerForKey(SaveData::kIsBoost, 0);
    if (boost == 0) {
        setOtherLabel();
        return;
    }
    const int seconds = keyValueStore->getIntegerForKey(SaveData::kBoostTime, 0);
    const std::string text = safeFormat(Settings::getString(settings, "item/boost/common_text"), kTimeTextBuffer,
                                        seconds / 60, seconds % 60);
    if (boost == ShopItems::kShareBoost) {
        // A true result from setText means that the label existed and has its new text, so the
        // lines below run for the first text only.
        if (!imgBoost || ShopLabels::setText(imgBoost, shopSlots::kShareBoostTime.tag, text)) return;
        const eng::Size& size = imgBoost->getContentSize();
        ShopLabels::add(imgBoost, text, LabelLook(kShareTimeSize).colored(kShareTimeColor).inWidth(size.width),
                        eng::Vec2(size.width * 0.5f, size.height * 0.5f), shopSlots::kShareBoostTime);
        return;
    }
    // The row has time slots for boosts 1 and 2 only; any other number must not reach the slot
    // helpers.
    if (boost != 1 && boost != 2) return;
    eng::ui::Widget* row = boostPanel();
    if (row == nullptr || ShopLabels::setText(row, shopSlots::boostTime(boost).tag, text)) return;
    ShopLabels::add(row, text, LabelLook(kRowTimeSize).colored(kRowTimeColor).inWidth(kRowTimeWidth),
                    eng::Vec2(shopSlots::boostTimeX(boost), row->getContentSize().height * 0.5f + 45),
                    shopSlots::boostTime(boost));
}

// Replaces the label instead of rewriting it, so the first drawing and later changes take the same
// path. The label hangs by its top edge 70 below the row's middle: in a row 240 high, the top is
// at 50.
void ShopScene::addBoostStockLabel(int boost) {
    eng::ui::Widget* row = boostPanel();
    if (row == nullptr) return;
    const int stock = keyValueStore->getIntegerForKey(SaveData::boostCountKey(boost), 0);
    ShopLabels::replace(row, ShopItems::stockText(stock),
                        LabelLook(kStockSize).anchored(eng::Vec2(0.5f, 1)).inWidth(kStockWidth),
                        eng::Vec2(shopSlots::boostColumnX(boost), row->getContentSize().height * 0.5f - 70),
                        shopSlots::itemStock(boost));
}

// The dialog must be loaded before it is filled, since the buttons are looked up in imgDialog, and
// it is presented last, when its contents are complete. A failed load leaves without showing
// anything.
void ShopScene::createBoostDialog(int boost) {
    if (!BuyDialog::load(*this)) return;
    setLabelBoostDialog(boost);
    addItemPicture(Settings::getString(settings, ShopItems::entryPath("boost", boost, "path")));
    presentDialog();
}

// The values must stay in the order and of the types that the placeholders of the settings text
// expect: unit word, duration, magnitude, stock.
std::string ShopScene::boostDialogText(int boost) const {
    return safeFormat(Settings::getString(settings, ShopItems::entryPath("boost", boost, "dialog_text")),
                      kDialogTextBuffer, Settings::getUnitWord(settings, "common/unit_power"),
                      Settings::getInt(settings, ShopItems::entryPath("boost", boost, "effect_time")),
                      Settings::getDouble(settings, ShopItems::entryPath("boost", boost, "effect_mag")),
                      keyValueStore->getIntegerForKey(SaveData::boostCountKey(boost), 0));
}

void ShopScene::setLabelBoostDialog(int boost) {
    dialogHeartButton = childWidget<eng::ui::Button>(imgDialog.get(), "btnHeart");
    dialogActionButton = childWidget<eng::ui::Button>(imgDialog.get(), "btnUse");
    if (dialogActionButton) dialogActionButton->setVisible(true);

    const std::string stockKey = SaveData::boostCountKey(boost);
    const int stock = keyValueStore->getIntegerForKey(stockKey, 0);
    // Using a boost takes at least one in stock and no boost running; if either fails, the button
    // starts out locked.
    if (stock < 1 || keyValueStore->getIntegerForKey(SaveData::kIsBoost, 0) != 0) {
        ShopButtons::lock(dialogActionButton);
    }
    // The handler is set on a locked button too, so that after a purchase getBoost only has to
    // unlock it.
    ShopButtons::onTapped(dialogActionButton, [this, boost] { useBoostItem(boost); });

    const int price = Settings::getInt(settings, ShopItems::entryPath("boost", boost, "price"));
    // The price, boost and stock key are captured by value, so a later tap buys exactly what this
    // dialog offered.
    BuyDialog::offerHearts(*this, price, ShopButtons::whenTapped([this, price, boost, stockKey] {
        buyBoostHeart(price, boost, stockKey);
    }));

    BuyDialog::addName(*this, Settings::getText(settings, ShopItems::entryPath("boost", boost, "name")));
    addDialogText(boostDialogText(boost), kBoostTextSize, eng::Vec2(0.5f, 0.5f), -90, 0, shopSlots::kDialogText);
}

// Takes no hearts yet. It leaves the price, the boost and the stock key in the pending fields,
// because getBoost, which reads them after the confirmation, receives none of them as arguments.
void ShopScene::buyBoostHeart(int price, int boost, const std::string& stockKey) {
    Sounds::playSE(kConfirmSound);
    if (!isPayablePrice(price)) {
        canNotReleased();
        return;
    }
    // A balance equal to the price is enough; a smaller one ends the purchase without a message.
    if (common::PointManager::getPoint() < price) return;
    pendingPrice = price;
    pendingIndex = boost;
    pendingKey = stockKey;
    createConfirmDialog(Settings::getText(settings, "dialog/heart_confirm"), confirm::kGetBoost);
}

// Completes the purchase that buyBoostHeart prepared, so the pending fields must still be those it
// set.
void ShopScene::getBoost(eng::Ref*) {
    BuyDialog::payHearts(pendingPrice);
    // Read after the payment, so it is what remains for another purchase. With 10 hearts and a
    // price of 6, 4 remain and the heart button is locked; with 12, the 6 left still pay for one
    // more.
    const int balance = common::PointManager::getPoint();
    keyValueStore->setIntegerForKey(pendingKey, keyValueStore->getIntegerForKey(pendingKey, 0) + 1);
    keyValueStore->flush();
    if (balance < Settings::getInt(settings, ShopItems::entryPath("boost", pendingIndex, "price"))) {
        ShopButtons::lock(dialogHeartButton);
    }
    updatePointLabel(0);
    updateBoostDialogLabel(pendingIndex);
    // The stock has just grown by one, so a running boost is the only thing that can still bar the
    // use button.
    if (keyValueStore->getIntegerForKey(SaveData::kIsBoost, 0) == 0) ShopButtons::unlock(dialogActionButton);
}

// Takes the old text out before adding the new one under the same tag. The row's stock label is
// brought up to date even when no dialog is open.
void ShopScene::updateBoostDialogLabel(int boost) {
    if (imgDialog) {
        imgDialog->removeChildByTag(shopSlots::kDialogText.tag);
        addDialogText(boostDialogText(boost), kBoostTextSize, eng::Vec2(0.5f, 0.5f), -90, 0, shopSlots::kDialogText);
    }
    addBoostStockLabel(boost);
}

// Spends one from the stock and starts the boost. The stock is not tested here: the method relies
// on the use button having been locked when there was none.
void ShopScene::useBoostItem(int boost) {
    Sounds::playSE(kConfirmSound);
    // Disabled before anything is spent, so that a second tap does not use another one.
    if (dialogActionButton) dialogActionButton->setEnabled(false);
    // Hidden at once; the next dialog replaces it.
    if (dialogRoot) dialogRoot->setVisible(false);
    const std::string stockKey = SaveData::boostCountKey(boost);
    keyValueStore->setIntegerForKey(stockKey, keyValueStore->getIntegerForKey(stockKey, 0) - 1);
    // The boost and its seconds are stored together, before the refreshes below, which read both
    // to choose the label and the button states.
    keyValueStore->setIntegerForKey(SaveData::kIsBoost, boost);
    keyValueStore->setIntegerForKey(SaveData::kBoostTime, boostSeconds(settings, boost));
    keyValueStore->flush();
    ext::GoogleAnalytics::trackEvent("RESULT", "ITEM", eng::formatString("ブースト%02d", boost).c_str(), 0);
    // The row shows the stock left at once, not when the boost ends.
    addBoostStockLabel(boost);
    updateBoostLabel();
    setItemBtnEvent();
    updateFecundity();
    startBoostCountdown();
}

// Starts the boost for sharing, which has no stock to reduce. setItemBtnEvent brings up the
// picture for the time, and the time itself appears with the next updateBoostLabel.
void ShopScene::startShareBoost(eng::Ref*) {
    eng::log("boost start");
    // The share dialog is normally still open; with none open this closes nothing.
    hideDialog();
    keyValueStore->setIntegerForKey(SaveData::kIsBoost, ShopItems::kShareBoost);
    keyValueStore->setIntegerForKey(SaveData::kBoostTime, boostSeconds(settings, ShopItems::kShareBoost));
    keyValueStore->flush();
    setItemBtnEvent();
    updateFecundity();
    startBoostCountdown();
}

// Both ways of starting a boost come here after storing its seconds, and they share a single named
// timer.
void ShopScene::startBoostCountdown() {
    // Already scheduled: the one countdown goes on.
    schedule(
        kBoostCountdownTimer, [this](float dt) { boostItemTimeCount(dt); }, 1.0f, kRepeatForever, 1.0f);
}
