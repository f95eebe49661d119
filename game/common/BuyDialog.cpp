/*
 * Assembles a dialog step by step on state kept in the scene: load fills the dialog members, the
 * add and offer functions hang pictures, texts and buttons on them, and present puts the finished
 * tree on screen. Load has to succeed first, because the later steps work on the members it sets.
 * Most steps pass over a missing widget, so an incomplete layout gives a dialog with fewer parts.
 * When a purchase goes through, hidePayButtons, payHearts and showNewName act on the same members
 * and on the heart balance.
 */
#include "game/common/BuyDialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Node.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/PointManager.h"
#include "game/app/Sounds.h"
#include "game/common/ChildWidget.h"
#include "game/common/Common.h"

namespace BuyDialog {

namespace {

constexpr const char* kDialogLayout = "uilayout/Dialog.json";
constexpr int kTextSize = 25;
constexpr int kHeartPriceSize = 35;
// The picture stands on the panel's middle, this far above it.
constexpr float kPictureRise = 20;
constexpr float kNameDrop = 5;
constexpr float kHeartPriceGap = 10;

void showLock(eng::ui::Button* button) {
    if (eng::Node* lock = childWidget(button, "imgLock")) lock->setVisible(true);
}

}  // namespace

bool load(Common& scene) {
    // The open dialog is found by its tag and removed before the new layout is read, so it is gone
    // even when load returns false. The members are set only after a successful read, so a caller
    // must not go on to present after false.
    if (eng::Node* open = scene.getChildByTag(slots::kDialogRoot.tag)) scene.removeChild(open);
    eng::RefPtr<eng::ui::Widget> root = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kDialogLayout);
    if (!root) return false;
    Common::positionFillDefference(root);
    scene.dialogRoot = root;
    scene.imgDialog = childWidget(root.get(), "imgDialog");
    // With no imgDialog this lookup gets a null parent and gives null, and addName then does
    // nothing.
    scene.imgLabel = childWidget(scene.imgDialog.get(), "imgLabel");
    return true;
}

void addPicture(Common& scene, const std::string& frame, bool owned) {
    if (!scene.imgDialog) return;
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::createWithSpriteFrameName(frame);
    if (!picture) return;
    const eng::Size& panel = scene.imgDialog->getContentSize();
    // Anchored at its bottom edge, the picture grows upward from its place: on a panel 600 high
    // that edge lies at 320, whatever the picture's height.
    picture->setAnchorPoint(eng::Vec2(0.5f, 0));
    picture->setPosition(eng::Vec2(panel.width * 0.5f, panel.height * 0.5f + kPictureRise));
    if (!owned) picture->setColor(eng::Color3B::BLACK);
    scene.imgDialog->addChild(picture, slots::kDialogPicture.z, slots::kDialogPicture.tag);
}

void addText(eng::Node* parent, const std::string& text, const eng::Vec2& anchor, float below, const NodeSlot& slot,
             bool multiLine) {
    if (parent == nullptr || text.empty()) return;
    eng::RefPtr<eng::Label> label = Common::createWithFont(text, Common::kFontFile, kTextSize);
    if (!label) return;
    const eng::Size& size = parent->getContentSize();
    label->setAnchorPoint(anchor);
    // A positive `below` moves the text down, since y grows upward from the parent's bottom edge.
    label->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f - below));
    label->setAlignment(eng::TextHAlignment::CENTER);
    label->setColor(eng::Color3B::BLACK);
    Common::setLabelWidth(*label, size.width);
    if (multiLine) label->setLineHeight(static_cast<float>(Common::getLineHeight(kTextSize)));
    parent->addChild(label, slot.z, slot.tag);
}

void addName(Common& scene, const std::string& name) {
    addText(scene.imgLabel, name, eng::Vec2(0.5f, 0.5f), kNameDrop, kNameLabel);
}

void takeHeartButton(Common& scene) {
    // Has to run before offerHearts, which does nothing without this member. A dialog that never
    // offers hearts keeps the button hidden.
    scene.dialogHeartButton = childWidget<eng::ui::Button>(scene.imgDialog.get(), "btnHeart");
    if (scene.dialogHeartButton) scene.dialogHeartButton->setVisible(false);
}

void offerHearts(Common& scene, int price, eng::ui::Widget::TouchEventListener onTap) {
    eng::ui::Button* button = scene.dialogHeartButton.get();
    if (button == nullptr) return;
    button->setVisible(true);
    if (eng::RefPtr<eng::Label> label = Common::createWithFont(std::to_string(price), Common::kFontFile, kHeartPriceSize)) {
        const eng::Size& size = button->getContentSize();
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        // The price starts a little right of the button's middle and runs rightward, so more
        // digits do not shift its start.
        label->setPosition(eng::Vec2(size.width * 0.5f + kHeartPriceGap, size.height * 0.5f));
        label->setAlignment(eng::TextHAlignment::LEFT);
        label->setColor(eng::Color3B::BLACK);
        Common::setLabelWidth(*label, size.width);
        button->addChild(label, kHeartPriceLabel.z, kHeartPriceLabel.tag);
    }
    // A balance equal to the price is enough: with a price of 300, a balance of 300 can pay and
    // 299 shows the lock.
    if (common::PointManager::getPoint() < price) {
        showLock(button);
        button->setEnabled(false);
    }
    button->addTouchEventListener(std::move(onTap));
}

void payHearts(int price) {
    // The subtraction is done in 64 bits because it can leave the int range: -2000000000 less
    // 1000000000 is -3000000000, which the clamp turns into -2147483648.
    const int64_t balance = static_cast<int64_t>(common::PointManager::getPoint()) - price;
    common::PointManager::setPoint(static_cast<int>(
        std::clamp<int64_t>(balance, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

eng::ui::Button* showPowerUp(Common& scene) {
    scene.dialogActionButton = childWidget<eng::ui::Button>(scene.imgDialog.get(), "btnPowerUp");
    if (scene.dialogActionButton) scene.dialogActionButton->setVisible(true);
    return scene.dialogActionButton.get();
}

void lockPowerUp(Common& scene, eng::ui::Button* button) {
    if (button == nullptr) return;
    showLock(button);
    button->setEnabled(false);
    if (scene.imgDialog) button->setPositionX(scene.imgDialog->getContentSize().width * 0.5f);
}

void present(Common& scene, eng::ui::Widget::TouchEventListener onClose) {
    scene.btnClose = childWidget<eng::ui::Button>(scene.imgDialog.get(), "btnClose");
    if (scene.btnClose) scene.btnClose->addTouchEventListener(std::move(onClose));
    // The dialog joins the scene only now, with its parts in place, so showDialog fades in a
    // complete tree.
    scene.addChild(scene.dialogRoot, slots::kDialogRoot.z, slots::kDialogRoot.tag);
    scene.showDialog();
}

void close(Common& scene) {
    Sounds::playSE(kCloseSound);
    // Disabled before hideDialog starts, so a second tap during the fade does not close the dialog
    // again.
    if (scene.btnClose) scene.btnClose->setEnabled(false);
    scene.dialogBusy = false;
    scene.hideDialog();
}

void hidePayButtons(Common& scene) {
    if (scene.dialogActionButton) scene.dialogActionButton->setVisible(false);
    if (scene.dialogHeartButton) scene.dialogHeartButton->setVisible(false);
}

void showNewName(Common& scene, const std::string& name) {
    eng::RefPtr<eng::Label> label = Common::createWithFont(name, Common::kFontFile, kTextSize);
    // The local reference ends with this function, so classEvolution needs its own hold on the
    // label to keep it longer.
    scene.classEvolution(label.get());
}

}  // namespace BuyDialog
