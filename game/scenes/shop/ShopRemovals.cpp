// The two one-time purchases of the boost row: ad removal ("ad_delete") and raid
// removal ("enemy_delete"), each bought with hearts through the confirm dialog and
// never undone. What the flags change elsewhere (no banner or interstitials, no raid
// armed) the other screens read; here each grant changes the shop at once.

#include "engine/action/MoveBy.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/app/PointManager.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/BuyDialog.h"
#include "game/common/ChildWidget.h"
#include "game/common/NotificationNames.h"
#include "game/common/Settings.h"
#include "game/platform/AdManager.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/scenes/shop/ShopButtons.h"
#include "game/scenes/shop/ShopItems.h"
#include "game/scenes/shop/ShopScene.h"
#include "game/scenes/shop/ShopSlots.h"

namespace {

constexpr int kConfirmSound = 21;
constexpr int kRemovalTextSize = 28;
constexpr float kFooterSlideSeconds = 0.5f;

// What tells the two removals apart.
struct Removal {
    int kind;
    const char* entry;   // the settings entry under "item/"
    const char* button;  // the row button in "layoutBoost"
    const char* action;  // the confirm action
};

constexpr Removal kRemovals[] = {
    {ShopItems::kAdRemoval, "item/ad_delete", "btnAdDelete", confirm::kAdDelete},
    {ShopItems::kRaidRemoval, "item/enemy_delete", "btnItem03", confirm::kEnemyDelete},
};

const Removal* findRemoval(int kind) {
    for (const Removal& removal : kRemovals) {
        if (removal.kind == kind) return &removal;
    }
    return nullptr;
}

std::string entryValue(const Removal& removal, const char* leaf) { return std::string(removal.entry) + "/" + leaf; }

}  // namespace

void ShopScene::createDeleteDialog(int kind) {
    const Removal* removal = findRemoval(kind);
    if (removal == nullptr || !BuyDialog::load(*this)) return;
    BuyDialog::addName(*this, Settings::getText(settings, entryValue(*removal, "name")));
    addDialogText(Settings::getText(settings, entryValue(*removal, "dialog_text")), kRemovalTextSize,
                  eng::Vec2(0.5f, 0.5f), -90, 0, shopSlots::kDialogText);

    // Hearts are the only payment, on the one button in the middle.
    const int price = Settings::getInt(settings, entryValue(*removal, "price"));
    dialogHeartButton = childWidget<eng::ui::Button>(imgDialog.get(), "btnHeart");
    BuyDialog::offerHearts(*this, price,
                           ShopButtons::whenTapped([this, price, kind] { buyRemovalHeart(price, kind); }));
    if (dialogHeartButton) {
        dialogHeartButton->setPositionX(imgDialog->getContentSize().width * 0.5f);
        // Too few hearts grey the button out rather than lock it.
        if (common::PointManager::getPoint() < price) {
            if (eng::Node* lock = dialogHeartButton->getChildByName("imgLock")) lock->setVisible(false);
            dialogHeartButton->setColor(eng::Color3B::GRAY);
        }
    }
    addItemPicture(Settings::getString(settings, entryValue(*removal, "path")));
    presentDialog();
}

void ShopScene::buyRemovalHeart(int price, int kind) {
    Sounds::playSE(kConfirmSound);
    if (!isPayablePrice(price)) {
        canNotReleased();
        return;
    }
    const Removal* removal = findRemoval(kind);
    if (removal == nullptr || common::PointManager::getPoint() < price) return;
    pendingPrice = price;
    createConfirmDialog(Settings::getText(settings, "dialog/heart_confirm"), removal->action);
}

void ShopScene::adDelete(eng::Ref*) {
    removeChildByTag(slots::kBannerBacking.tag);
    BuyDialog::payHearts(pendingPrice);
    keyValueStore->setBoolForKey(SaveData::kAdDelete, true);
    keyValueStore->flush();
    ShopButtons::lock(dialogHeartButton);
    ShopButtons::markSoldOut(childWidget(boostPanel(), findRemoval(ShopItems::kAdRemoval)->button));
    Ads::AdManager::hideBanner();
    if (footerRoot) {
        footerRoot->runAction(eng::MoveBy::create(kFooterSlideSeconds, eng::Vec2(0, -footerRoot->getPositionY())));
    }
    updatePointLabel(0);
    ext::GoogleAnalytics::trackEvent("RESULT", "ITEM", "広告削除", 0);
}

void ShopScene::enemyDelete(eng::Ref*) {
    BuyDialog::payHearts(pendingPrice);
    keyValueStore->setBoolForKey(SaveData::kRaidNow, false);
    keyValueStore->setIntegerForKey(SaveData::kRaidSchedule, 0);
    keyValueStore->setIntegerForKey(SaveData::kRaidScheduleTime, 0);
    keyValueStore->setBoolForKey(SaveData::kEnemyDelete, true);
    keyValueStore->flush();
    // No raid may start or attack after this: the pending start, the pending attack
    // and every attack wait already running.
    unschedule(kAddEnemyTimer);
    unschedule(kMoveEnemyTimer);
    while (getActionByTag(slots::kRaidWaitActionTag) != nullptr) stopActionByTag(slots::kRaidWaitActionTag);
    ShopButtons::lock(dialogHeartButton);
    ShopButtons::markSoldOut(childWidget(boostPanel(), findRemoval(ShopItems::kRaidRemoval)->button));
    updatePointLabel(0);
    ext::GoogleAnalytics::trackEvent("RESULT", "ITEM", "敵削除", 0);
}
