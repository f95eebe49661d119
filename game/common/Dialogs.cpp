// The dialogs of every screen: the dialog kit and the confirm protocol.
//
// One dialog is open at a time, in `dialogRoot` (scene slot kDialogRoot); a confirm
// layer can stack over it (kConfirmLayer). Buttons act on touch-ended and disable
// themselves, so a second tap during a fade does nothing.

#include <functional>
#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/TintTo.h"
#include "engine/core/Node.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/GameManager.h"
#include "game/app/Sounds.h"
#include "game/common/ChildWidget.h"
#include "game/common/Common.h"
#include "game/common/DialogParts.h"
#include "game/common/NodeSlots.h"
#include "game/common/NotificationNames.h"
#include "game/common/Settings.h"

namespace {

constexpr const char* kNormalDialogLayout = "uilayout/DialogNormal.json";
constexpr float kDialogFadeSeconds = 0.1f;

constexpr int kConfirmSound = 21;
constexpr int kCloseSound = 22;
constexpr int kEvolutionSound = 23;
constexpr int kRefusalSound = 24;

constexpr int kMessageTextSize = 28;
constexpr int kChoiceTextSize = 30;

// The widgets of one copy of the message / choice / confirm layout.
struct NormalDialog {
    // Null when the layout could not be read; the other members are then null as well, so callers
    // test this one first.
    eng::RefPtr<eng::ui::Widget> root;
    eng::RefPtr<eng::ui::Widget> panel;
    eng::RefPtr<eng::ui::Button> close;
    eng::RefPtr<eng::ui::Widget> namePlate;
    eng::RefPtr<eng::ui::Button> yes;
    eng::RefPtr<eng::ui::Button> no;
};

// A new copy, hung full screen from the top-left corner; null root when the
// layout cannot be read.
NormalDialog loadNormalDialog() {
    NormalDialog dialog;
    dialog.root = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kNormalDialogLayout);
    if (!dialog.root) return dialog;
    Common::positionFillDefference(dialog.root);
    // Found under the root, while the name plate and the buttons below are looked up under this
    // panel. A layout edit has to keep both the names and this nesting.
    dialog.panel = childWidget(dialog.root.get(), "imgDialog");
    dialog.close = childWidget<eng::ui::Button>(dialog.panel.get(), "btnClose");
    dialog.namePlate = childWidget(dialog.panel.get(), "imgLabel");
    dialog.yes = childWidget<eng::ui::Button>(dialog.panel.get(), "btnYes");
    dialog.no = childWidget<eng::ui::Button>(dialog.panel.get(), "btnNo");
    return dialog;
}

// Makes `dialog` the scene's open dialog, as the members every screen reads.
void keepAsOpenDialog(Common& scene, const NormalDialog& dialog) {
    // All six members are replaced together, even by a null widget, so none of them still refers
    // to the previous dialog. dialogActionButton and dialogHeartButton are not touched here.
    scene.dialogRoot = dialog.root;
    scene.imgDialog = dialog.panel;
    scene.btnClose = dialog.close;
    scene.imgLabel = dialog.namePlate;
    scene.btnYes = dialog.yes;
    scene.btnNo = dialog.no;
}

void hide(eng::Node* node) {
    if (node) node->setVisible(false);
}

// The line height of the message and confirm texts, for the label kind in use.
float messageLineHeight() { return GameManager::getInstance()->fontMode == 1 ? 65.0f : 36.0f; }

// Fades `node` out, removes it from its parent, then runs `afterRemoval`.
void fadeOutAndRemove(eng::Node* node, std::function<void()> afterRemoval) {
    // The node leaves its parent before afterRemoval runs, so a dialog opened by that callback is
    // added when the old one is already gone; hideDialog with a text depends on this order. The
    // node must not be null, but the callback may be.
    node->runAction(eng::Sequence::create(eng::FadeOut::create(kDialogFadeSeconds),
                                          eng::CallFunc::create([node, afterRemoval = std::move(afterRemoval)] {
                                              node->removeFromParent();
                                              if (afterRemoval) afterRemoval();
                                          })));
}

// What a yes on a confirm disables in the open dialog: the items that cannot be
// bought twice lose their pay buttons.
bool confirmDisablesActionButton(const std::string& action) {
    return action == confirm::kClassEvolution || action == confirm::kGetItem;
}

// Works by exclusion, unlike the test above: any action outside these three disables the heart
// button, so kGetItem disables both buttons. A new confirm action falls on the disabling side
// unless it is listed here.
bool confirmDisablesHeartButton(const std::string& action) {
    return action != confirm::kUseCharges && action != confirm::kGetBoost && action != confirm::kDefenseHeart;
}

}  // namespace

void Common::showDialog() {
    if (!dialogRoot) return;
    // Made transparent before the fade starts, so the dialog is not seen at full opacity first.
    // Callers add the dialog to the scene before they call this.
    dialogRoot->setOpacity(0);
    dialogRoot->runAction(eng::FadeIn::create(kDialogFadeSeconds));
}

void Common::hideDialog() {
    // Reset by this overload alone; the one that takes a text leaves chargesItemNo as it is.
    chargesItemNo = 0;
    removeDialogAfterFade(nullptr);
}

void Common::hideDialog(std::string text) {
    // The text moves into the callback because the message is built after the fade, when this call
    // has long returned.
    removeDialogAfterFade([this, text = std::move(text)] { createNormalDialog(text); });
}

void Common::removeDialogAfterFade(std::function<void()> afterRemoval) {
    // The members outlive their dialog: a dialog that has left the scene is not
    // closed again.
    if (!dialogRoot || dialogRoot->getParent() != this) {
        // With nothing to fade, the callback still runs, at once, so hideDialog with a text shows
        // its message even when no dialog is open.
        if (afterRemoval) afterRemoval();
        return;
    }
    fadeOutAndRemove(dialogRoot, std::move(afterRemoval));
}

void Common::createNormalDialog(std::string text) {
    const NormalDialog dialog = loadNormalDialog();
    // Returning before keepAsOpenDialog leaves the scene's dialog members as they were when the
    // layout fails to load.
    if (!dialog.root) return;
    keepAsOpenDialog(*this, dialog);
    hide(btnYes);
    hide(btnNo);
    if (imgDialog) {
        // Centred slightly above the middle: on a 600 x 400 panel the lines are 580 wide and the
        // text's centre is at (300, 220).
        const eng::Size& panel = imgDialog->getContentSize();
        addDialogText(imgDialog, text, kMessageTextSize, panel.width - 20, eng::Vec2(0.5f, 0.5f),
                      eng::Vec2(panel.width / 2, panel.height / 2 + 20), messageLineHeight());
    }
    onButtonTapped(btnClose, kCloseSound, [this] { hideDialog(); });
    addChild(dialogRoot, slots::kDialogRoot.z, slots::kDialogRoot.tag);
    showDialog();
}

void Common::createDialog(int kind, std::string text) {
    // The open dialog is removed at once, without a fade, and before the new layout is read; if
    // that read fails, the scene is left with no dialog.
    if (eng::Node* open = getChildByTag(slots::kDialogRoot.tag)) removeChild(open);
    const NormalDialog dialog = loadNormalDialog();
    if (!dialog.root) return;
    keepAsOpenDialog(*this, dialog);
    hide(btnClose);
    // The yes button gets its handler per kind, so a new kind needs a branch of its own here. The
    // no button below is shared by every kind.
    if (kind == kDialogReincarnation) {
        onButtonTapped(btnYes, kConfirmSound, [this] {
            dialogBusy = false;
            hideDialog();
            // Runs right after the fade has been started, not after it ends: hideDialog only
            // queues the 0.1 s action, so the dialog is still on the scene at this point.
            reincarnation();
        });
    }
    if (imgDialog) {
        const eng::Size& panel = imgDialog->getContentSize();
        // Anchored by its bottom edge, so a longer text grows upwards: on a panel 400 high the
        // bottom stays at 250 however many lines there are. The final 0 keeps the font's own line
        // height.
        addDialogText(imgDialog, text, kChoiceTextSize, panel.width - 50, eng::Vec2(0.5f, 0),
                      eng::Vec2(panel.width / 2, panel.height / 2 + 50), 0);
    }
    onButtonTapped(btnNo, kCloseSound, [this] {
        dialogBusy = false;
        hideDialog();
    });
    addChild(dialogRoot, slots::kDialogRoot.z, slots::kDialogRoot.tag);
    showDialog();
}

void Common::createConfirmDialog(std::string text, std::string action) {
    // Kept in a local and not passed to keepAsOpenDialog, so the scene's members go on naming the
    // dialog underneath, whose buttons the yes handler may have to disable.
    const NormalDialog confirmLayer = loadNormalDialog();
    if (!confirmLayer.root) return;
    hide(confirmLayer.close);
    // The text is measured on the dialog it confirms.
    eng::ui::Widget* measured = imgDialog ? imgDialog.get() : confirmLayer.panel.get();
    if (measured) {
        const eng::Size& panel = measured->getContentSize();
        // The label is added to the confirm layer's panel, although its width and position come
        // from the measured one.
        addDialogText(confirmLayer.panel, text, kMessageTextSize, panel.width - 100, eng::Vec2(0.5f, 0.5f),
                      eng::Vec2(panel.width / 2, panel.height / 2 + 20), messageLineHeight());
    }
    eng::Node* layer = confirmLayer.root.get();
    onButtonTapped(confirmLayer.yes, kCloseSound, [this, layer, action = std::move(action)] {
        // A yes takes effect when the fade ends: first the buttons of the dialog underneath are
        // disabled, then the layer is removed, and last the action's name is posted. Observers
        // therefore run with the layer gone and those buttons already off.
        layer->runAction(eng::Sequence::create(
            eng::FadeOut::create(kDialogFadeSeconds), eng::CallFunc::create([this, layer, action] {
                if (confirmDisablesActionButton(action) && dialogActionButton) dialogActionButton->setEnabled(false);
                if (confirmDisablesHeartButton(action) && dialogHeartButton) dialogHeartButton->setEnabled(false);
                layer->removeFromParent();
                // The owning screen's observer grants the purchase before this returns.
                eng::NotificationCenter::getInstance()->postNotification(action);
            })));
    });
    // A no posts nothing and leaves the dialog underneath with its buttons as they were.
    onButtonTapped(confirmLayer.no, kCloseSound, [layer] { fadeOutAndRemove(layer, nullptr); });
    addChild(layer, slots::kConfirmLayer.z, slots::kConfirmLayer.tag);
    layer->setOpacity(0);
    layer->runAction(eng::FadeIn::create(kDialogFadeSeconds));
}

void Common::classEvolution(eng::Label* newName) {
    Sounds::playSE(kEvolutionSound);
    // The picture turns white over one second, and dialogBusy is cleared when that tint ends, not
    // when this method returns.
    if (eng::Node* picture = imgDialog ? imgDialog->getChildByTag(slots::kDialogPicture.tag) : nullptr) {
        picture->runAction(eng::Sequence::create(eng::TintTo::create(1.0f, eng::Color3B::WHITE),
                                                 eng::CallFunc::create([this] { dialogBusy = false; })));
    }
    if (!imgLabel) return;
    if (eng::Node* oldName = imgLabel->getChildByTag(slots::kDialogNameLabelTag)) {
        oldName->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::CallFunc::create([oldName] {
                                                     // The parent is looked up when the fade ends, since
                                                     // the label may have been detached from its plate by
                                                     // then.
                                                     if (eng::Node* plate = oldName->getParent()) {
                                                         plate->removeChildByTag(slots::kDialogNameLabelTag);
                                                     }
                                                 })));
    }
    if (newName == nullptr) return;
    const eng::Size& plate = imgLabel->getContentSize();
    newName->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    newName->setPosition(eng::Vec2(plate.width / 2, plate.height / 2 - 5));
    newName->setAlignment(eng::TextHAlignment::CENTER);
    newName->setColor(eng::Color3B::BLACK);
    setLabelWidth(*newName, plate.width);
    newName->setOpacity(0);
    // Added under a slot of its own rather than the old name's tag, by which the callback above
    // removes its label. The two overlap: the old name takes 0.5 s to fade out while this one
    // takes 0.8 s to fade in.
    imgLabel->addChild(newName, slots::kDialogNewNameLabel.z, slots::kDialogNewNameLabel.tag);
    newName->runAction(eng::FadeIn::create(0.8f));
}

void Common::canNotReleased() {
    // Both tests are needed: imgDialog can still be set after its dialog has left the scene, and
    // the tag shows whether one is open.
    if (getChildByTag(slots::kDialogRoot.tag) == nullptr || !imgDialog) return;
    Sounds::playSE(kRefusalSound);
    // The callback holds a counted reference, so the label still exists when its colour is
    // restored.
    const eng::RefPtr<eng::Node> price = imgDialog->getChildByTag(slots::kDialogPriceLabel.tag);
    // The shake sums to zero, 25 - 50 + 25, so the panel ends where it started after 0.32 s. The
    // middle move covers twice the distance in twice the time, which keeps the speed even.
    imgDialog->runAction(eng::Sequence::create(eng::MoveBy::create(0.08f, eng::Vec2(25, 0)),
                                               eng::MoveBy::create(0.16f, eng::Vec2(-50, 0)),
                                               eng::MoveBy::create(0.08f, eng::Vec2(25, 0)),
                                               eng::CallFunc::create([this, price] {
                                                   if (price) price->setColor(eng::Color3B::BLACK);
                                                   dialogBusy = false;
                                               })));
    // Takes effect at once, before the queued callback: the price stays red during the shake and
    // turns black at its end.
    if (price) price->setColor(eng::Color3B::RED);
}

// Called by the one-shot timer that callMovieDialog sets after granting the reward; the elapsed
// time is not used.
void Common::callCreateNormalDialog(float) { createNormalDialog(Settings::getText(settings, "dialog/movie_res")); }
