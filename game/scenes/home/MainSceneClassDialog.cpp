// The class dialog of the home screen: opened from a class panel's button, it offers
// the release of a class without units (the first unit, paid from the current count;
// the panel's lock doors slide open and the class's release scenario plays) or one
// more unit of an owned class (the dialog stays open for further purchases). An
// interstitial may follow the opening.

#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "game/app/GameClock.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/NodeSlots.h"
#include "game/common/SafeFormat.h"
#include "game/common/Settings.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/scenes/home/HomeNames.h"
#include "game/scenes/home/HomeSlots.h"
#include "game/scenes/home/MainScene.h"

namespace {

constexpr int kConfirmSound = 21;
constexpr int kCloseSound = 22;
constexpr int kReleaseDoorsSound = 25;

constexpr int kDialogFontSize = 25;
// Dialog texts are cut to what the original text buffers held.
constexpr size_t kDialogBufferSize = 500;

// Classes 1 to 5 have their dialog pictures in the first sheet, the others in the second.
constexpr int kLastClassOfFirstSheet = 5;

// The lock doors slide apart by this much.
constexpr float kLockDoorSlide = 380.0f;
constexpr float kLockDoorSeconds = 1.5f;

// The tutorial's release of class 1: the step it leads to, its dialog, and the arrow
// that then points at the door.
constexpr int kTutorialClass = 1;
// This number is shared with the door tap: onDoorTouched ignores taps while the stored progress is
// below 3, so storing 3 is what brings the door to life during the tutorial.
constexpr int kTutorialStepDoor = 3;
constexpr int kTutorialReleasedDialog = 2;
// While the stored progress is 4 or 5, the tutorial's class button does not open the dialog.
// onDoorTouched stores the 4 at the 15th tap.
constexpr int kTutorialStepAfterTaps = 4;
constexpr int kTutorialStepClassTab = 5;
// Measured in the courtyard's own coordinates, since the arrow becomes a child of imgSquare.
constexpr float kDoorArrowX = 320.0f;
constexpr float kDoorArrowY = 300.0f;

// The release scenario of a class is scenario (class, 1).
constexpr int kReleaseScenarioNumber = 1;

// Lets a handler act once per touch: the other phases of the same touch also reach the listeners
// and are dropped here.
bool touchEnded(eng::ui::TouchEventType type) { return type == eng::ui::TouchEventType::ENDED; }

}  // namespace

// ---- class buttons ----

void MainScene::onClassButtonTouched(int classNumber, eng::ui::TouchEventType type) {
    // A non-zero releasingClass means that a release is still playing. Opening a dialog then could
    // start a second release, which would overwrite the class number that the door animation's
    // callback still has to read.
    if (!touchEnded(type) || releasingClass != 0) return;
    if (!keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false)) return;
    Sounds::playSE(kConfirmSound);
    createClassesDialog(classNumber);
}

// The tutorial's counterpart of onClassButtonTouched: it does not wait for kTutorialEnd, takes no
// class number and opens the dialog for class 1, unless the stored progress is 4 or 5.
void MainScene::onTutorialClassButtonTouched(eng::ui::TouchEventType type) {
    if (!touchEnded(type) || releasingClass != 0) return;
    const int progress = keyValueStore->getIntegerForKey(SaveData::kTutorialProgress, 0);
    if (progress == kTutorialStepAfterTaps || progress == kTutorialStepClassTab) return;
    Sounds::playSE(kConfirmSound);
    createClassesDialog(kTutorialClass);
}

// ---- the dialog ----

void MainScene::createClassesDialog(int classNumber) {
    // The old dialog goes before the layout is read, so two never share the tag; if the read then
    // fails, no dialog is left on the screen.
    removeChildByTag(slots::kDialogRoot.tag);
    eng::RefPtr<eng::ui::Widget> root = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile("uilayout/Dialog.json");
    if (root == nullptr) return;
    dialogRoot = root;
    positionFillDefference(root.get());
    imgDialog = dynamic_cast<eng::ui::Widget*>(root->getChildByName("imgDialog"));
    // Leaving here means the root is never added to the scene, so a layout without its panel shows
    // nothing. imgLabel, in contrast, may be null: setLabelClassesDialog then skips the name.
    if (imgDialog == nullptr) return;
    imgLabel = dynamic_cast<eng::ui::Widget*>(imgDialog->getChildByName("imgLabel"));

    // A class without stored values counts as 0 units at level 1, which gives the release form of
    // the dialog and the level 1 picture.
    const int count = keyValueStore->getIntegerForKey(SaveData::classCountKey(classNumber), 0);
    const int level = keyValueStore->getIntegerForKey(SaveData::classLevelKey(classNumber), 1);
    // Must come before setLabelClassesDialog, which reads the class's name from selectedEntry.
    selectedEntry = Settings::getMap(settings, home::classLevelPath(classNumber, level));
    setLabelClassesDialog(classNumber, 0, count);

    // Class 5 still takes the first sheet and class 6 the second. The frame name pads both numbers
    // to two digits: class 3 at level 2 gives "03_lv02_on.png".
    eng::SpriteFrameCache* sheet = classNumber <= kLastClassOfFirstSheet ? classDialogSheet01 : classDialogSheet02;
    const eng::RefPtr<eng::Sprite> picture = eng::Sprite::createWithSpriteFrame(
        sheet->getSpriteFrameByName(eng::formatString("%02d_lv%02d_on.png", classNumber, level)));
    if (picture != nullptr) {
        const eng::Size panel = imgDialog->getContentSize();
        // Anchored at the middle of its bottom edge, the picture stands 20 above the panel's
        // centre, whatever its height.
        picture->setAnchorPoint(eng::Vec2(0.5f, 0));
        picture->setPosition(panel.width * 0.5f, panel.height * 0.5f + 20);
        // A class not yet released shows as a silhouette.
        if (count < 1) picture->setColor(eng::Color3B::BLACK);
        imgDialog->addChild(picture.get(), slots::kDialogPicture.z, slots::kDialogPicture.tag);
    }

    btnClose = dynamic_cast<eng::ui::Button*>(imgDialog->getChildByName("btnClose"));
    if (btnClose != nullptr) {
        btnClose->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType type) { onDialogCloseTouched(type); });
    }
    addChild(root.get(), slots::kDialogRoot.z, slots::kDialogRoot.tag);
    showDialog();
    rollClassDialogInterstitial();
}

void MainScene::rollClassDialogInterstitial() {
    // Drawn on every opening, whether or not an ad can be due.
    const uint32_t roll = GameClock::random();
    if (keyValueStore->getBoolForKey(SaveData::kAdDelete, false) ||
        !keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false)) {
        return;
    }
    const int chance = interstitialChance("RELEASE_DIALOG", kInterstitialHomeClassDialog) + interstitialProgressBonus();
    // The remainder runs from 0 to 99, so the chance works as a percentage: a roll of 237 leaves
    // 37, which shows the ad from a chance of 38 upwards. The cast keeps the comparison signed, so
    // a chance of 0 or less never shows one and 100 or more always does.
    if (static_cast<int>(roll % 100) < chance) showInterstitial(kInterstitialHomeClassDialog);
}

// The pattern from the settings receives the price as finished text, unit word included, whereas
// dialogCountText hands its pattern a plain int. The placeholders in the settings have to match
// these types.
std::string MainScene::dialogPriceText(long long price) const {
    return safeFormat(Settings::getString(settings, "classes/dialog_text1"), kDialogBufferSize,
                      numberFormat(price, Settings::getUnitWord(settings, "common/unit")));
}

std::string MainScene::dialogCountText(int count) const {
    return safeFormat(Settings::getString(settings, "classes/dialog_text2"), kDialogBufferSize, count);
}

// Fills the open dialog for one of two cases, chosen by the unit count: below 1 it wires up
// btnRelease, otherwise btnProduction and the extra count line. It needs imgDialog, imgLabel and
// selectedEntry to be set already. The second argument is not used.
void MainScene::setLabelClassesDialog(int classNumber, int, int count) {
    dialogHeartButton = dynamic_cast<eng::ui::Button*>(imgDialog->getChildByName("btnHeart"));
    if (dialogHeartButton != nullptr) dialogHeartButton->setVisible(false);
    const long long price = getRelease(classNumber);
    const bool released = count >= 1;

    dialogActionButton = dynamic_cast<eng::ui::Button*>(imgDialog->getChildByName(released ? "btnProduction" : "btnRelease"));
    if (dialogActionButton != nullptr) {
        dialogActionButton->setVisible(true);
        dialogActionButton->setPositionX(imgDialog->getContentSize().width * 0.5f);
        if (released) {
            dialogActionButton->addTouchEventListener([this, classNumber](eng::Ref*, eng::ui::TouchEventType type) {
                onProductionTouched(classNumber, type);
            });
        } else {
            // The price is captured when the dialog is built, so the release charges the same
            // amount that the price line shows. The production listener passes no price, because
            // the amount is worked out at the tap.
            dialogActionButton->addTouchEventListener([this, classNumber, price](eng::Ref*, eng::ui::TouchEventType type) {
                onReleaseTouched(classNumber, price, type);
            });
        }
    }

    if (imgLabel != nullptr) {
        if (eng::RefPtr<eng::Label> name = createWithFont(Settings::getText(selectedEntry, "name"), kFontFile,
                                                          kDialogFontSize)) {
            const eng::Size plate = imgLabel->getContentSize();
            name->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            name->setPosition(plate.width * 0.5f, plate.height * 0.5f - 5);
            name->setAlignment(eng::TextHAlignment::CENTER);
            name->setColor(eng::Color3B::BLACK);
            setLabelWidth(*name, plate.width);
            imgLabel->addChild(name.get(), home::kDialogNameLabel.z, home::kDialogNameLabel.tag);
        }
    }
    putDialogLine(slots::kDialogPriceLabel, dialogPriceText(price), -75);
    if (released) putDialogLine(home::kDialogCountLine, dialogCountText(count), -115);
}

// Puts a centred line on the panel, replacing the one with the same tag. The offset counts from
// the panel's middle, negative being lower: the price at -75 stands 40 above the count at -115.
// With an empty text or a failed label it returns before the removal, so an earlier line stays.
void MainScene::putDialogLine(const NodeSlot& slot, const std::string& text, float heightOffset) {
    if (text.empty() || imgDialog == nullptr) return;
    eng::RefPtr<eng::Label> line = createWithFont(text, kFontFile, kDialogFontSize);
    if (line == nullptr) return;
    const eng::Size panel = imgDialog->getContentSize();
    line->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    line->setPosition(panel.width * 0.5f, panel.height * 0.5f + heightOffset);
    line->setAlignment(eng::TextHAlignment::CENTER);
    line->setColor(eng::Color3B::BLACK);
    setLabelWidth(*line, panel.width);
    imgDialog->removeChildByTag(slot.tag);
    imgDialog->addChild(line.get(), slot.z, slot.tag);
}

void MainScene::onDialogCloseTouched(eng::ui::TouchEventType type) {
    if (!touchEnded(type)) return;
    Sounds::playSE(kCloseSound);
    // Disabled at once, so that a second tap cannot run the closing again while the dialog is on
    // its way out.
    btnClose->setEnabled(false);
    // A refused payment returns with dialogBusy still set by its handler; clearing it here keeps
    // the next dialog's buttons from being ignored.
    dialogBusy = false;
    hideDialog();
}

// ---- release ----

void MainScene::onReleaseTouched(int classNumber, long long price, eng::ui::TouchEventType type) {
    if (!touchEnded(type) || dialogBusy) return;
    Sounds::playSE(kConfirmSound);
    dialogBusy = true;
    // Payment comes before any change to the save data, so a refused price leaves the class
    // unreleased.
    if (!payCountPrice(price)) {
        canNotReleased();
        return;
    }
    addBatch(kTabClass);
    keyValueStore->setIntegerForKey(SaveData::classCountKey(classNumber), 1);
    keyValueStore->flush();
    // Has to be set before releaseAnimation, which finds the panel through it. It outlives this
    // method: the doors' callback reads it, and the class buttons stay blocked until it returns to
    // 0.
    releasingClass = classNumber;
    releaseAnimation();
    // Hidden so that the doors sliding on the class panel can be seen.
    dialogRoot->setVisible(false);
    setClassesLabelHead(classNumber);
    updateFecundity();
    // The nth unit of a class is given the tag number base + n: the first gets base + 1 here, and
    // onProductionTouched continues from there.
    addClassAnimation(classNumber, home::kCharacterTagBase + 1);
    dialogBusy = false;
    ext::GoogleAnalytics::trackEvent("RESULT", eng::formatString("Class%01d", classNumber).c_str(),
                                     eng::formatString("Lv%01d", 1).c_str(), 0);
}

void MainScene::releaseAnimation() {
    Sounds::playSE(kReleaseDoorsSound);
    eng::Node* panel = classPanel(releasingClass);
    if (panel == nullptr) return;
    // The left door alone carries the callback, so onReleaseDoorsOpened runs once for the pair.
    // Both doors move for the same 1.5 s, so the right one is finished by then too.
    if (eng::Node* left = panel->getChildByName("imgLockLeft")) {
        left->runAction(eng::Sequence::create(eng::MoveBy::create(kLockDoorSeconds, eng::Vec2(-kLockDoorSlide, 0)),
                                              eng::CallFunc::create([this] { onReleaseDoorsOpened(); })));
    }
    if (eng::Node* right = panel->getChildByName("imgLockRight")) {
        right->runAction(eng::MoveBy::create(kLockDoorSeconds, eng::Vec2(kLockDoorSlide, 0)));
    }
}

void MainScene::onReleaseDoorsOpened() {
    Sounds::stopSe(kReleaseDoorsSound);
    if (keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false)) {
        // The scenario's end clears releasingClass.
        scenarioStart(releasingClass, kReleaseScenarioNumber);
        return;
    }
    // The tutorial's release of class 1; releasingClass stays set until the tutorial clears it.
    keyValueStore->setIntegerForKey(SaveData::kTutorialProgress, kTutorialStepDoor);
    keyValueStore->flush();
    createTutorialDialog(kTutorialReleasedDialog);
    // Removed first so that a single arrow exists under this tag; onDoorTouched takes it away by
    // the same tag at the 15th tap.
    imgSquare->removeChildByTag(slots::kTutorialArrow.tag);
    if (eng::RefPtr<eng::Node> arrow = getArrowAnimation(0)) {
        arrow->setPosition(kDoorArrowX, kDoorArrowY);
        imgSquare->addChild(arrow.get(), slots::kTutorialArrow.z, slots::kTutorialArrow.tag);
    }
}

// ---- one more unit ----

void MainScene::onProductionTouched(int classNumber, eng::ui::TouchEventType type) {
    if (!touchEnded(type) || dialogBusy) return;
    Sounds::playSE(kConfirmSound);
    // The price of the next unit, worked out anew at each tap.
    const long long price = getRelease(classNumber);
    dialogBusy = true;
    if (!payCountPrice(price)) {
        canNotReleased();
        return;
    }
    const int level = keyValueStore->getIntegerForKey(SaveData::classLevelKey(classNumber), 1);
    // This is the count before the purchase, and the lines below rely on that: with 4 units owned,
    // 5 is stored, unlocks are compared with 5, and the new walker's tag is base + 5.
    const int count = keyValueStore->getIntegerForKey(SaveData::classCountKey(classNumber), 0);
    keyValueStore->setIntegerForKey(SaveData::classCountKey(classNumber), count + 1);
    keyValueStore->flush();
    // The class tab is badged when the next level becomes releasable (levels 2 and 3).
    const auto unlocksAt = [&](int nextLevel) {
        // Equality rather than "at least" makes the badge appear on the one purchase that reaches
        // the threshold: with an unlock of 10, going from 9 to 10 units badges the tab, and going
        // from 10 to 11 does not.
        return Settings::getInt(settings, home::classLevelPath(classNumber, nextLevel) + "/unlock") == count + 1;
    };
    if ((level == 3 && unlocksAt(4)) || (level == 2 && unlocksAt(3))) addBatch(kTabClass);
    updateClassesLabel(classNumber);
    updateFecundity();
    addClassAnimation(classNumber, home::kCharacterTagBase + 1 + count);
    // Cleared last, with the dialog still open, so the same button can buy again, at a price
    // worked out from the new state.
    dialogBusy = false;
}
