// The class-level dialog: what one level of a class is, costs and does, or still
// needs; its release with the count at once or with hearts after the confirm
// dialog; and what a release brings on (the shop badge at level 2, the boss once all
// 44 levels are out, the tutorial's way back home).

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

// How far below the panel's middle each text stands.
constexpr float kCostLineDrop = 75;
constexpr float kEffectLineDrop = 115;
constexpr float kLockedTextDrop = 65;

// Every level of every class released.
constexpr int kAllLevels = ClassScene::kClassCount * ClassScene::kLevelsPerClass;
// The release that badges the shop tab.
constexpr int kShopBadgeLevel = 2;

// The tutorial's release on this screen: level 2 of the first class; then the arrow
// points at the home tab.
constexpr int kTutorialClass = 1;
constexpr int kTutorialLevel = 2;
constexpr int kTutorialBackHomeStep = 6;
constexpr eng::Vec2 kHomeTabArrowPosition{65, 170};
constexpr float kArrowRotation = 180;

}  // namespace

void ClassScene::createClassListDialog(int classNumber, int level) {
    if (!BuyDialog::load(*this)) return;
    const int ownedLevel = keyValueStore->getIntegerForKey(SaveData::classLevelKey(classNumber), 1);
    selectedEntry = Settings::getMap(settings, ClassSettings::classLevelPath(classNumber, level));
    setLabelClassListDialog(classNumber, level);
    BuyDialog::addPicture(*this, eng::formatString("%02d_lv%02d_on.png", classNumber, level), ownedLevel >= level);
    BuyDialog::present(*this,
                       [this](eng::Ref* sender, eng::ui::TouchEventType type) { onLevelDialogCloseTouched(sender, type); });
}

void ClassScene::setLabelClassListDialog(int classNumber, int level) {
    eng::KeyValueStore& store = *keyValueStore;
    const int unitCount = store.getIntegerForKey(SaveData::classCountKey(classNumber), 0);
    const int ownedLevel = store.getIntegerForKey(SaveData::classLevelKey(classNumber), 1);
    const ReleaseState state =
        classLevelState(level, ownedLevel, unitCount, ClassSettings::unlockOf(selectedEntry));
    BuyDialog::takeHeartButton(*this);

    const std::string baseName = Settings::getString(settings, ClassSettings::classLevelPath(classNumber, 1) + "/name");
    const auto costLine = [this] {
        return safeFormat(Settings::getString(settings, "classes/dialog_text1"), BuyDialog::kTextBufferSize,
                          numberFormat(Settings::getInt64(selectedEntry, "release"),
                                       Settings::getUnitWord(settings, "common/unit")));
    };
    const auto effectLine = [this, &baseName, level] {
        return safeFormat(Settings::getString(settings, "classes/dialog_text3"), BuyDialog::kTextBufferSize, baseName,
                          Settings::getInt(settings, "classes/mag/" + std::to_string(level)),
                          Settings::getUnitWord(settings, "common/unit_power"));
    };

    std::string name = Settings::getText(settings, "classes/unknow");
    std::string cost;
    std::string effect;
    std::string lockedText;
    switch (state) {
    case ReleaseState::Released:
        name = Settings::getText(selectedEntry, "name");
        if (level == 1) {
            // The first level has no price; it shows what the class is.
            effect = safeFormat(Settings::getString(selectedEntry, "dialog_text"), BuyDialog::kTextBufferSize, 0);
        } else {
            cost = costLine();
            effect = effectLine();
        }
        break;
    case ReleaseState::Releasable: {
        cost = costLine();
        effect = effectLine();
        if (eng::ui::Button* powerUp = BuyDialog::showPowerUp(*this)) {
            powerUp->addTouchEventListener([this, classNumber, level](eng::Ref* sender, eng::ui::TouchEventType type) {
                onPowerUpTouched(sender, type, classNumber, level);
            });
        }
        const int price = Settings::getInt(selectedEntry, "price");
        BuyDialog::offerHearts(*this, price,
                               [this, price, classNumber, level](eng::Ref* sender, eng::ui::TouchEventType type) {
                                   onLevelHeartTouched(sender, type, price, classNumber, level);
                               });
        break;
    }
    case ReleaseState::Locked:
        lockedText = safeFormat(Settings::getString(settings, "classes/dialog_text4"), BuyDialog::kTextBufferSize,
                                baseName,
                                numberFormat(ClassSettings::unlockOf(selectedEntry),
                                             Settings::getUnitWord(settings, "common/class_unit")));
        BuyDialog::lockPowerUp(*this, BuyDialog::showPowerUp(*this));
        break;
    }

    BuyDialog::addName(*this, name);
    BuyDialog::addText(imgDialog, cost, eng::Vec2(0.5f, 0.5f), kCostLineDrop, slots::kDialogPriceLabel);
    BuyDialog::addText(imgDialog, effect, eng::Vec2(0.5f, 0.5f), kEffectLineDrop, BuyDialog::kDescription);
    BuyDialog::addText(imgDialog, lockedText, eng::Vec2(0.5f, 1), kLockedTextDrop, BuyDialog::kDescription, true);
}

void ClassScene::onPowerUpTouched(eng::Ref*, eng::ui::TouchEventType type, int classNumber, int level) {
    if (type != eng::ui::TouchEventType::ENDED || dialogBusy) return;
    Sounds::playSE(BuyDialog::kConfirmSound);
    dialogBusy = true;
    if (!payCountPrice(Settings::getInt64(selectedEntry, "release"))) {
        canNotReleased();
        return;
    }
    releaseLevel(classNumber, level);
}

void ClassScene::onLevelHeartTouched(eng::Ref*, eng::ui::TouchEventType type, int price, int classNumber, int level) {
    if (type != eng::ui::TouchEventType::ENDED || dialogBusy) return;
    Sounds::playSE(BuyDialog::kConfirmSound);
    if (!isPayablePrice(price)) {
        canNotReleased();
        return;
    }
    pendingClass = classNumber;
    pendingLevel = level;
    pendingPrice = price;
    createConfirmDialog(Settings::getText(settings, "dialog/heart_confirm"), confirm::kClassEvolution);
}

void ClassScene::classHeartEvolution(eng::Ref*) {
    BuyDialog::payHearts(pendingPrice);
    dialogBusy = true;
    releaseLevel(pendingClass, pendingLevel);
}

void ClassScene::onLevelDialogCloseTouched(eng::Ref*, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) BuyDialog::close(*this);
}

void ClassScene::releaseLevel(int classNumber, int level) {
    BuyDialog::hidePayButtons(*this);
    keyValueStore->setIntegerForKey(SaveData::classLevelKey(classNumber), level);
    keyValueStore->flush();
    if (level == kShopBadgeLevel) addBatch(kTabShop);
    updateFecundity();
    BuyDialog::showNewName(*this, Settings::getText(selectedEntry, "name"));
    updateClassIcon(classNumber, level);
    if (level == kLevelsPerClass && getReleaseCount() == kAllLevels) lastCharaRelease();
    if (!keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false) && classNumber == kTutorialClass &&
        level == kTutorialLevel) {
        pointTutorialHome();
    }
    ext::GoogleAnalytics::trackEvent("RESULT", eng::formatString("Class%01d", classNumber).c_str(),
                                     eng::formatString("Lv%01d", level).c_str(), 0);
}

void ClassScene::pointTutorialHome() {
    if (eng::ui::Button* released = levelButton(kTutorialClass, kTutorialLevel)) {
        released->removeChildByTag(slots::kTutorialArrow.tag);
    }
    if (footerRoot) {
        if (eng::RefPtr<eng::Node> arrow = getArrowAnimation(kArrowRotation)) {
            arrow->setPosition(kHomeTabArrowPosition);
            footerRoot->addChild(arrow, slots::kTutorialArrow.z, slots::kTutorialArrow.tag);
        }
    }
    if (btnHome) btnHome->setEnabled(true);
    keyValueStore->setIntegerForKey(SaveData::kTutorialProgress, kTutorialBackHomeStep);
    keyValueStore->flush();
}
