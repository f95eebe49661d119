// The class-item dialog: each of the eleven classes has one item, bought once with
// the count or with hearts, that multiplies the class's production by item/class/mag.
// The dialog shows the item owned, buyable (the class has reached level 2) or locked.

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
#include "game/scenes/shop/ShopScene.h"
#include "game/scenes/shop/ShopSlots.h"

namespace {

// Played by both purchase handlers before they know whether the price can be paid, so a refused
// tap sounds too.
constexpr int kConfirmSound = 21;
constexpr size_t kDialogTextBuffer = 500;
constexpr int kItemTextSize = 25;

// Class 3 gives "03_item_on.png"; the same frame serves an owned item and its silhouette.
std::string pictureFrame(int classNumber) { return eng::formatString("%02d_item_on.png", classNumber); }

// For class 3 and "price" this is "item/class/3/price". Two leaves hold prices: "release" is paid
// with the count, "price" with hearts.
std::string itemValue(int classNumber, const char* leaf) { return ShopItems::entryPath("class", classNumber, leaf); }

// The class as the dialog names it: its group name when it has one, else the name
// of its first level.
std::string className(const eng::ValueMap& settings, int classNumber) {
    // Class 3 is looked up at "classes/3/group" first, then at "classes/3/1/name".
    const std::string group = "classes/" + std::to_string(classNumber) + "/group";
    if (Settings::find(settings, group) != nullptr) return Settings::getString(settings, group);
    return Settings::getString(settings, "classes/" + std::to_string(classNumber) + "/1/name");
}

}  // namespace

// The layout is loaded first because the labels and the picture go into its imgDialog. `line` is
// the row of the tapped cell; it travels through the purchase so that updateItemIcon can find that
// cell again.
void ShopScene::createItemDialog(int classNumber, int line) {
    if (!BuyDialog::load(*this)) return;
    const bool owned = keyValueStore->getBoolForKey(SaveData::classItemKey(classNumber), false);
    setLabelItemDialog(classNumber, owned, line);
    // A silhouette until the item is the player's.
    BuyDialog::addPicture(*this, pictureFrame(classNumber), owned);
    presentDialog();
}

void ShopScene::setLabelItemDialog(int classNumber, bool owned, int line) {
    // A class with no stored level counts as level 1 and is therefore locked; level 2 is the first
    // at which the item can be bought.
    const int level = keyValueStore->getIntegerForKey(SaveData::classLevelKey(classNumber), 1);
    const bool buyable = !owned && level > 1;
    BuyDialog::takeHeartButton(*this);

    const std::string name = className(settings, classNumber);
    // Used for the owned and buyable states alike. The setting's text must take its values in this
    // order: name, unit word, multiplier.
    const std::string effect =
        safeFormat(Settings::getString(settings, "item/class/dialog_text3"), kDialogTextBuffer, name,
                   Settings::getUnitWord(settings, "common/unit_power"),
                   Settings::getDouble(settings, "item/class/mag"));
    // Stands for the item's name until it is owned, so the buyable and locked states do not reveal
    // it.
    std::string plate = Settings::getText(settings, "classes/unknow");
    std::string cost;
    std::string text;
    if (owned) {
        plate = Settings::getText(settings, itemValue(classNumber, "name"));
        text = effect;
    } else if (buyable) {
        cost = safeFormat(Settings::getString(settings, "item/class/dialog_text2"), kDialogTextBuffer,
                          numberFormat(Settings::getInt64(settings, itemValue(classNumber, "release")),
                                       Settings::getUnitWord(settings, "common/unit")));
        text = effect;
        dialogActionButton = childWidget<eng::ui::Button>(imgDialog.get(), "btnBuy");
        // The values are captured by copy, since the tap arrives after this method has returned.
        ShopButtons::onTapped(dialogActionButton, [this, classNumber, line] { buyClassItem(classNumber, line); });
        if (dialogActionButton) dialogActionButton->setVisible(true);
        const int price = Settings::getInt(settings, itemValue(classNumber, "price"));
        BuyDialog::offerHearts(*this, price, ShopButtons::whenTapped([this, price, classNumber, line] {
            buyClassItemHeart(price, classNumber, line);
        }));
    } else {
        text = safeFormat(Settings::getString(settings, "item/class/dialog_text1"), kDialogTextBuffer, name);
        // Locked: the one button, in the middle, that cannot be used yet.
        dialogActionButton = childWidget<eng::ui::Button>(imgDialog.get(), "btnBuy");
        BuyDialog::lockPowerUp(*this, dialogActionButton);
        if (dialogActionButton) dialogActionButton->setVisible(true);
    }

    BuyDialog::addName(*this, plate);
    if (!cost.empty()) addDialogText(cost, kItemTextSize, eng::Vec2(0.5f, 1), -50, 0, shopSlots::kDialogCost);
    // Without a cost line the text starts 50 below the panel's middle; with one it starts at 85,
    // leaving 35 units for the cost.
    if (!text.empty()) {
        addDialogText(text, kItemTextSize, eng::Vec2(0.5f, 1), cost.empty() ? -50 : -85, 50, shopSlots::kDialogText);
    }
}

// Sets the busy flag before paying, so a second tap returns at once and cannot pay again.
void ShopScene::buyClassItem(int classNumber, int line) {
    if (dialogBusy) return;
    Sounds::playSE(kConfirmSound);
    dialogBusy = true;
    // The refusal clears the busy flag when its shake ends.
    if (!payCountPrice(Settings::getInt64(settings, itemValue(classNumber, "release")))) {
        canNotReleased();
        return;
    }
    grantClassItem(classNumber, line);
}

// Nothing is paid here. The price, class and line wait in the pending fields, because the confirm
// step calls getItem with no purchase data of its own.
void ShopScene::buyClassItemHeart(int price, int classNumber, int line) {
    if (dialogBusy) return;
    Sounds::playSE(kConfirmSound);
    if (!isPayablePrice(price)) {
        canNotReleased();
        return;
    }
    pendingPrice = price;
    pendingClass = classNumber;
    pendingLine = line;
    createConfirmDialog(Settings::getText(settings, "dialog/heart_confirm"), confirm::kGetItem);
}

// Runs on confirm::kGetItem and relies on the pending fields that buyClassItemHeart filled. The
// heart balance is redrawn after the payment.
void ShopScene::getItem(eng::Ref*) {
    BuyDialog::payHearts(pendingPrice);
    grantClassItem(pendingClass, pendingLine);
    updatePointLabel(0);
}

// The common end of both ways to pay, called once the price has been taken. The flag is stored and
// flushed before the dialog and the cell are redrawn.
void ShopScene::grantClassItem(int classNumber, int line) {
    // Busy until the success effect has ended.
    dialogBusy = true;
    BuyDialog::hidePayButtons(*this);
    keyValueStore->setBoolForKey(SaveData::classItemKey(classNumber), true);
    keyValueStore->flush();
    updateFecundity();
    // The plate showed the unknown-item text until now, so the real name has to be put in.
    BuyDialog::showNewName(*this, Settings::getText(settings, itemValue(classNumber, "name")));
    updateItemIcon(classNumber, line);
}
