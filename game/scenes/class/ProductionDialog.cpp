// The production-item dialog: one of the door's eight levels, what it is or what it
// costs or still needs, and its purchase with the count at once or with hearts
// after the confirm dialog. Buying an item makes it the production level at once, so
// the items between the old level and it are owned too.

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/NotificationNames.h"
#include "game/common/SafeFormat.h"
#include "game/common/Settings.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/common/BuyDialog.h"
#include "game/scenes/class/ClassScene.h"
#include "game/scenes/class/ClassSettings.h"
#include "game/scenes/class/ReleaseState.h"

namespace {

// How far below the panel's middle the texts stand: the price or the need, and the
// description of an owned item.
constexpr float kItemTextDrop = 95;
constexpr float kOwnedTextDrop = 70;

// Items 1-4 are bought on this screen; 5-8 come with reincarnations and have
// pictures of their own, numbered from 1.
constexpr int kBoughtItems = 4;

// These two values are the analytics labels that tell a purchase with the count from one with
// hearts.
constexpr const char* kNormalPayment = "通常開放";
constexpr const char* kHeartPayment = "ハート開放";

// Item 3 gives "upitem03_on.png" and item 6 gives "upitem02_a_on.png". The upper bound holds any
// item above 8 to the fourth reincarnation picture.
std::string itemPicture(int item) {
    if (item <= kBoughtItems) return eng::formatString("upitem%02d_on.png", item);
    return eng::formatString("upitem%02d_a_on.png", std::min(item - kBoughtItems, kBoughtItems));
}

}  // namespace

void ClassScene::createProductionDialog(int item) {
    // The dialog has to be loaded before the steps below fill it; when loading fails, nothing is
    // opened.
    if (!BuyDialog::load(*this)) return;
    const int currentItem = keyValueStore->getIntegerForKey(SaveData::kFecundityLevel, 1);
    setLabelProductionDialog(item);
    BuyDialog::addPicture(*this, itemPicture(item), currentItem >= item);
    BuyDialog::present(*this,
                       [this](eng::Ref* sender, eng::ui::TouchEventType type) { onItemDialogCloseTouched(sender, type); });
}

void ClassScene::setLabelProductionDialog(int item) {
    const int64_t doorTaps = SaveData::getCountIntegerPart(*keyValueStore, SaveData::kTapCount);
    const int currentItem = keyValueStore->getIntegerForKey(SaveData::kFecundityLevel, 1);
    // A copy of its own, because the touch handlers below capture the entry and run long after
    // this method has returned.
    const eng::ValueMap entry = Settings::getMap(settings, ClassSettings::productionItemPath(item));
    const int64_t unlock = ClassSettings::unlockOf(entry);
    const ReleaseState state = productionItemState(item, currentItem, doorTaps, unlock);
    BuyDialog::takeHeartButton(*this);

    // The unknown name stands unless the item is Released, so an item still to be bought does not
    // give its name away. buyProductionItem shows the real one after the purchase.
    std::string name = Settings::getText(settings, "classes/unknow");
    std::string itemText;
    std::string ownedText;
    switch (state) {
    case ReleaseState::Released:
        name = Settings::getText(entry, "name");
        ownedText = safeFormat(Settings::getString(entry, "dialog_text"), BuyDialog::kTextBufferSize, 0);
        break;
    case ReleaseState::Releasable: {
        itemText = safeFormat(Settings::getString(settings, "production/dialog_text1"), BuyDialog::kTextBufferSize,
                              numberFormat(Settings::getInt64(entry, "release"),
                                           Settings::getUnitWord(settings, "common/unit")));
        if (eng::ui::Button* powerUp = BuyDialog::showPowerUp(*this)) {
            // currentItem goes along as the old level, so the purchase knows which items were
            // already owned when the dialog was filled.
            powerUp->addTouchEventListener(
                [this, item, currentItem, entry](eng::Ref* sender, eng::ui::TouchEventType type) {
                    onItemPowerUpTouched(sender, type, item, currentItem, entry);
                });
        }
        const int price = Settings::getInt(entry, "price");
        BuyDialog::offerHearts(*this, price,
                               [this, price, item, currentItem, entry](eng::Ref* sender, eng::ui::TouchEventType type) {
                                   onItemHeartTouched(sender, type, price, item, currentItem, entry);
                               });
        break;
    }
    case ReleaseState::Locked:
        itemText = safeFormat(Settings::getString(settings, "production/dialog_text2"), BuyDialog::kTextBufferSize,
                              unlock);
        // The button is shown but locked and gets no touch handler here, while the text gives the
        // number of taps needed.
        BuyDialog::lockPowerUp(*this, BuyDialog::showPowerUp(*this));
        break;
    }

    BuyDialog::addName(*this, name);
    // Each state fills just one of the two texts: the price or the need for an unowned item, the
    // description for an owned one.
    BuyDialog::addText(imgDialog, itemText, eng::Vec2(0.5f, 0.5f), kItemTextDrop, slots::kDialogPriceLabel);
    BuyDialog::addText(imgDialog, ownedText, eng::Vec2(0.5f, 1), kOwnedTextDrop, BuyDialog::kDescription, true);
}

void ClassScene::onItemPowerUpTouched(eng::Ref*, eng::ui::TouchEventType type, int item, int oldLevel,
                                      const eng::ValueMap& entry) {
    if (type != eng::ui::TouchEventType::ENDED || dialogBusy) return;
    Sounds::playSE(BuyDialog::kConfirmSound);
    // Set before paying, so that a second touch on either pay button returns at the check above
    // and cannot pay again.
    dialogBusy = true;
    // A false result ends the touch here, before the level is changed.
    if (!payCountPrice(Settings::getInt64(entry, "release"))) {
        canNotReleased();
        return;
    }
    buyProductionItem(item, oldLevel, entry, kNormalPayment);
}

void ClassScene::onItemHeartTouched(eng::Ref*, eng::ui::TouchEventType type, int price, int item, int oldLevel,
                                    const eng::ValueMap& entry) {
    if (type != eng::ui::TouchEventType::ENDED || dialogBusy) return;
    Sounds::playSE(BuyDialog::kConfirmSound);
    if (!isPayablePrice(price)) {
        canNotReleased();
        return;
    }
    // The confirm notification brings back nothing but a sender, so the purchase waits in these
    // four fields. They must be set before the confirm dialog opens, as productionEvolution reads
    // them; no hearts are taken in this method.
    selectedProductionEntry = entry;
    pendingOldLevel = oldLevel;
    pendingLevel = item;
    pendingPrice = price;
    createConfirmDialog(Settings::getText(settings, "dialog/heart_confirm"), confirm::kProductionEvolution);
}

// Runs once the heart purchase is confirmed, then takes the same final path as a purchase with the
// count, using the values kept by onItemHeartTouched.
void ClassScene::productionEvolution(eng::Ref*) {
    BuyDialog::payHearts(pendingPrice);
    dialogBusy = true;
    buyProductionItem(pendingLevel, pendingOldLevel, selectedProductionEntry, kHeartPayment);
}

void ClassScene::onItemDialogCloseTouched(eng::Ref*, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) BuyDialog::close(*this);
}

void ClassScene::buyProductionItem(int item, int oldLevel, const eng::ValueMap& entry, const char* payment) {
    // The dialog stays open to show the new name, so its pay buttons have to go to keep the item
    // from being bought twice.
    BuyDialog::hidePayButtons(*this);
    // Storing the item number alone makes the lower items owned as well, as ownership is judged
    // against this level. It is flushed before any redraw.
    keyValueStore->setIntegerForKey(SaveData::kFecundityLevel, item);
    keyValueStore->flush();
    BuyDialog::showNewName(*this, Settings::getText(entry, "name"));
    // The items skipped on the way are owned as well.
    for (int owned = item; owned > std::max(oldLevel, 0); --owned) updateProductionIcon(owned);
    updateFecundity();
    ext::GoogleAnalytics::trackEvent("RESULT", eng::formatString("扉%d", item).c_str(), payment, 0);
}
