// The shop's construction and observers, its blocks in the scroll list, the static
// labels, the heart balance, the class-item cells, and the steps every shop dialog
// shares.

#include "game/scenes/shop/ShopScene.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/core/Director.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "game/app/PointManager.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/BuyDialog.h"
#include "game/common/ChildWidget.h"
#include "game/common/NotificationNames.h"
#include "game/common/SceneFactory.h"
#include "game/common/Settings.h"
#include "game/scenes/shop/ShopButtons.h"
#include "game/scenes/shop/ShopItems.h"
#include "game/scenes/shop/ShopLabels.h"
#include "game/scenes/shop/ShopSlots.h"

namespace {

constexpr const char* kScreenLayout = "uilayout/Class.json";
constexpr const char* kHeadLayout = "uilayout/ShopHead.json";
constexpr const char* kBoostLayout = "uilayout/ShopBoost.json";
constexpr const char* kDefenseLayout = "uilayout/ShopDefense.json";
constexpr const char* kClassLineLayout = "uilayout/ClassLine.json";

constexpr int kConfirmSound = 21;

// The scroll list in design units for a window of the design height; a taller
// window moves everything down by its extra height, the ad removal's shift up.
constexpr float kDesignHeight = 1136;
// Heights are measured upwards, so the head has the largest value and later blocks have smaller
// ones.
constexpr float kHeadY = 1399;
constexpr float kBoostY = 1059;
constexpr float kDefenseY = 779;
// The three class lines stand at 579, 386 and 193.
constexpr float kFirstClassLineY = 579;
constexpr float kClassLineHeight = 193;
constexpr int kClassLines = 3;
// In a window of the design height, with no shift, the list is 1180 + 3 x 193 = 1759 high.
constexpr float kListHeightAboveLines = 1180;
// Three lines of four give twelve cells for eleven classes; setBtnEvent hides the last one.
constexpr int kCellsPerLine = 4;

// Row labels are cut to what their 50-byte buffers held.
constexpr size_t kRowTextBuffer = 50;

constexpr int kHeadingSize = 23;
constexpr float kHeadingY = 55;
constexpr int kBoostCaptionSize = 18;
constexpr int kRemovalCaptionSize = 22;
constexpr float kRowCaptionWidth = 150;
constexpr float kAdRemovalX = 552;
constexpr float kRaidRemovalX = 397;
constexpr int kShieldStockSize = 35;
constexpr int kShieldCapacitySize = 25;
constexpr float kDefenseTextX = 30;
constexpr int kBalanceSize = 20;
constexpr float kItemPictureRise = 115;

// The header buttons' places on entry: the balance plate moves right, the share and
// review buttons sit right of the block's middle.
constexpr float kBalancePlateShift = 50;
constexpr float kShareButtonOffset = 15;
constexpr float kReviewButtonOffset = 160;

constexpr const char* kOwnedBadgeFrame = "ok_batch.png";
constexpr const char* kLockedBadgeFrame = "box_lock_batch.png";
constexpr const char* kBuyableCellFrame = "box_on.png";

// Class 3 gives "03item.png", and "03item_lock.png" while its item is locked.
std::string itemFrame(int classNumber) { return eng::formatString("%02ditem.png", classNumber); }

std::string lockedItemFrame(int classNumber) { return eng::formatString("%02ditem_lock.png", classNumber); }

// Puts the badge's top right corner on the cell's. A missing frame leaves the cell without a
// badge.
void addCellBadge(eng::ui::Widget* cell, const char* frame) {
    eng::RefPtr<eng::Sprite> badge = eng::Sprite::createWithSpriteFrameName(frame);
    if (!badge) return;
    const eng::Size& size = cell->getContentSize();
    badge->setAnchorPoint(eng::Vec2(1, 1));
    badge->setPosition(eng::Vec2(size.width, size.height));
    cell->addChild(badge, shopSlots::kCellBadge.z, shopSlots::kCellBadge.tag);
}

// The icon is centred and tagged so that updateItemIcon can find it after a purchase. The cell
// keeps the sprite; the returned pointer serves to tint it, and is null when the frame is missing.
eng::Sprite* addCellIcon(eng::ui::Widget* cell, const std::string& frame) {
    eng::RefPtr<eng::Sprite> icon = eng::Sprite::createWithSpriteFrameName(frame);
    if (!icon) return nullptr;
    const eng::Size& size = cell->getContentSize();
    icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    icon->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    cell->addChild(icon, shopSlots::kCellIcon.z, shopSlots::kCellIcon.tag);
    return icon.get();
}

}  // namespace

eng::RefPtr<eng::Scene> ShopScene::createScene() { return createSceneHolding<ShopScene>(); }

eng::RefPtr<ShopScene> ShopScene::create() { return eng::createWithInit<ShopScene>(); }

// Observers are registered before init runs, so they exist before the widgets do.
ShopScene::ShopScene() { registerObservers(); }

ShopScene::~ShopScene() = default;

// Ties each notification to its handler. The confirm names are the ones the purchase steps hand to
// createConfirmDialog, so a new confirm action also needs an observer here for its grant to run.
void ShopScene::registerObservers() {
    eng::NotificationCenter* center = eng::NotificationCenter::getInstance();
    center->addObserver(this, "updateChargesLabel", [this](eng::Ref* sender) { updateChargesCallBack(sender); });
    center->addObserver(this, notice::kUpdateBoostLabel, [this](eng::Ref* sender) { updateBoostLabel(sender); });
    center->addObserver(this, notice::kUpdateBoostButton, [this](eng::Ref* sender) { setItemBtnEvent(sender); });
    center->addObserver(this, notice::kStartShareBoost, [this](eng::Ref* sender) { startShareBoost(sender); });
    center->addObserver(this, notice::kUpdateChargesDialog, [this](eng::Ref* sender) { updateChargesDialog(sender); });
    center->addObserver(this, confirm::kAdDelete, [this](eng::Ref* sender) { adDelete(sender); });
    center->addObserver(this, confirm::kEnemyDelete, [this](eng::Ref* sender) { enemyDelete(sender); });
    center->addObserver(this, confirm::kGetItem, [this](eng::Ref* sender) { getItem(sender); });
    center->addObserver(this, confirm::kGetBoost, [this](eng::Ref* sender) { getBoost(sender); });
    center->addObserver(this, confirm::kDefenseHeart, [this](eng::Ref* sender) { getDefense(sender); });
    center->addObserver(this, confirm::kUseCharges, [this](eng::Ref* sender) { useChargesItem(sender); });
}

// Loads the screen and its blocks, places them in the scroll list, then fills in the labels. The
// widgets must be loaded before the label methods, which look up their panels inside them.
bool ShopScene::init() {
    if (!Common::init()) return false;
    createTabBar(kTabShop);

    // With ads removed the tab bar sits on the bottom edge, so the list comes down by
    // the height the tab bar stood at before.
    const float shift = keyValueStore->getBoolForKey(SaveData::kAdDelete, false)
                            ? static_cast<float>(keyValueStore->getIntegerForKey(SaveData::kBannerHeight, 0))
                            : 0.0f;
    eng::ui::LayoutReader* reader = eng::ui::LayoutReader::getInstance();
    shopLayout = reader->widgetFromJsonFile(kScreenLayout);
    if (shopLayout) positionFillDefference(shopLayout);
    scrollMain = childWidget<eng::ui::ScrollView>(childWidget(shopLayout.get(), "bg"), "scrollMain");
    // The three blocks are layouts of their own, held in members because later updates look up
    // rows and buttons in them.
    shopHead = reader->widgetFromJsonFile(kHeadLayout);
    shopBoost = reader->widgetFromJsonFile(kBoostLayout);
    shopDefense = reader->widgetFromJsonFile(kDefenseLayout);
    btnHeartBig = childWidget<eng::ui::Button>(shopHead.get(), "btnHeartBig");
    imgCount = childWidget(btnHeartBig.get(), "imgCount");
    btnShare = childWidget<eng::ui::Button>(shopHead.get(), "btnShare");
    imgBoost = childWidget(btnShare.get(), "imgBoost");
    btnReview = childWidget<eng::ui::Button>(shopHead.get(), "btnReview");
    if (shopLayout) addChild(shopLayout, shopSlots::kShopLayout.z, shopSlots::kShopLayout.tag);

    // Zero at the design height, 176 for a window of 960 and -250 for one of 1386.
    const float extra = kDesignHeight - eng::Director::getInstance()->getWinSize().height;
    if (scrollMain) {
        const struct {
            eng::ui::Widget* block;
            float y;
        } blocks[] = {{shopHead, kHeadY}, {shopBoost, kBoostY}, {shopDefense, kDefenseY}};
        for (const auto& [block, y] : blocks) {
            if (block == nullptr) continue;
            // With a window of 960 and no shift the head goes to 176 + 1399 = 1575; a shift of 100
            // would bring it to 1475.
            block->setPosition(eng::Vec2(0, extra + y - shift));
            scrollMain->addChild(block);
        }
        for (int line = 0; line < kClassLines; ++line) {
            // Each line is a fresh copy of the same layout, told apart only by its tag.
            eng::RefPtr<eng::ui::Widget> classLine = reader->widgetFromJsonFile(kClassLineLayout);
            if (!classLine) continue;
            classLine->setPosition(
                eng::Vec2(0, kFirstClassLineY - kClassLineHeight * static_cast<float>(line) + extra - shift));
            scrollMain->addChild(classLine, shopSlots::kClassLineZ, shopSlots::kClassLineTag + line);
            // classCell finds the line by its tag in scrollMain, so the line has to be added
            // first.
            setBtnEvent(line);
        }
        // The height takes the same extra and shift as the blocks, which keeps the head's distance
        // from the top: 1759 - 1399 = 360 at the design height, and 1935 - 1575 = 360 in a window
        // of 960.
        const int listHeight =
            static_cast<int>(extra + kListHeightAboveLines - shift) + static_cast<int>(kClassLines * kClassLineHeight);
        eng::log("shopLine:%d", listHeight);
        scrollMain->setInnerContainerSize(eng::Size(640, static_cast<float>(listHeight)));
    }

    setHeadingLabel();
    setOtherLabel();
    updatePointLabel(0);
    return true;
}

// Moves the header buttons to their places and connects the review button and the boost row.
void ShopScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    const float middle = shopHead ? shopHead->getContentSize().width * 0.5f : 0.0f;
    // This move is relative to where the button stands, so repeating it would add another 50. The
    // other two are set from the middle: for a head 640 wide, share goes to 335 and review to 480.
    if (btnHeartBig) btnHeartBig->setPositionX(btnHeartBig->getPositionX() + kBalancePlateShift);
    if (btnReview) btnReview->setPositionX(middle + kReviewButtonOffset);
    if (btnShare) btnShare->setPositionX(middle + kShareButtonOffset);
    ShopButtons::onTapped(btnReview, [this] {
        Sounds::playSE(kConfirmSound);
        createReviewDialog();
    });
    setItemBtnEvent();
}

eng::ui::Widget* ShopScene::boostPanel() const { return childWidget(shopBoost.get(), "layoutBoost"); }

eng::ui::Widget* ShopScene::defensePanel() const { return childWidget(shopDefense.get(), "layoutDefense"); }

eng::ui::Button* ShopScene::classCell(int classNumber, int line) const {
    eng::Node* classLine = scrollMain ? scrollMain->getChildByTag(shopSlots::kClassLineTag + line) : nullptr;
    const int cell = classNumber - kCellsPerLine * line;
    return childWidget<eng::ui::Button>(childWidget(classLine, "layoutClass"),
                                        eng::formatString("btnClass%02d", cell).c_str());
}

// Dresses one line's cells by the state of their class. An owned item shows its icon with a badge,
// a buyable one a black icon, a locked one the lock icon and badge.
void ShopScene::setBtnEvent(int line) {
    for (int cellNumber = 1; cellNumber <= kCellsPerLine; ++cellNumber) {
        const int classNumber = kCellsPerLine * line + cellNumber;
        eng::ui::Button* cell = classCell(classNumber, line);
        if (cell == nullptr) continue;
        if (classNumber > ShopItems::kClassCount) {
            cell->setVisible(false);
            continue;
        }
        // A class not released keeps the layout's own cell and takes no taps.
        if (keyValueStore->getIntegerForKey(SaveData::classCountKey(classNumber), 0) < 1) continue;
        // The same default and threshold as in setLabelItemDialog; they must agree, or a cell
        // would look buyable while its dialog is locked.
        const int level = keyValueStore->getIntegerForKey(SaveData::classLevelKey(classNumber), 1);
        const bool owned = keyValueStore->getBoolForKey(SaveData::classItemKey(classNumber), false);

        // Clears what the layout or an earlier run put into the cell, so that icons and badges do
        // not pile up.
        cell->removeAllChildren();
        if (owned) {
            addCellIcon(cell, itemFrame(classNumber));
            addCellBadge(cell, kOwnedBadgeFrame);
            // Owned and buyable cells share this background; a locked cell keeps the one from the
            // layout.
            cell->loadTextureNormal(kBuyableCellFrame, eng::ui::TextureResType::PLIST);
        } else if (level < 2) {
            addCellIcon(cell, lockedItemFrame(classNumber));
            addCellBadge(cell, kLockedBadgeFrame);
        } else {
            // The black tint turns the normal icon into a silhouette, so a purchase needs only a
            // change of colour to reveal it.
            if (eng::Sprite* icon = addCellIcon(cell, itemFrame(classNumber))) icon->setColor(eng::Color3B::BLACK);
            cell->loadTextureNormal(kBuyableCellFrame, eng::ui::TextureResType::PLIST);
        }
        // Locked cells take taps as well, since their dialog tells the player what is missing.
        ShopButtons::onTapped(cell, [this, classNumber, line] {
            Sounds::playSE(kConfirmSound);
            eng::log("class%d:%d", classNumber, line);
            createItemDialog(classNumber, line);
        });
    }
}

// Turns a buyable cell into an owned one without rebuilding it. The background is already right
// and the cell has no badge yet, so white on the icon and one new badge are enough.
void ShopScene::updateItemIcon(int classNumber, int line) {
    eng::ui::Button* cell = classCell(classNumber, line);
    if (cell == nullptr) return;
    if (eng::Node* icon = cell->getChildByTag(shopSlots::kCellIcon.tag)) icon->setColor(eng::Color3B::WHITE);
    addCellBadge(cell, kOwnedBadgeFrame);
}

// Headings are numbered from 1 in the order of the blocks, so the head gets "shop/heading01" and
// the defense block "shop/heading03".
void ShopScene::setHeadingLabel() {
    eng::ui::Widget* const blocks[] = {shopHead, shopBoost, shopDefense};
    for (int i = 0; i < 3; ++i) {
        eng::ui::Widget* heading = childWidget(blocks[i], "heading");
        if (heading == nullptr) continue;
        const float width = heading->getContentSize().width;
        // The label's width is the heading's own, so a long text wraps inside it.
        ShopLabels::add(heading, Settings::getText(settings, eng::formatString("shop/heading%02d", i + 1)),
                        LabelLook(kHeadingSize).colored(eng::Color3B::BLACK).inWidth(width),
                        eng::Vec2(width * 0.5f, kHeadingY), shopSlots::kHeading);
    }
}

// Fills the boost and defense rows. Boost captions are replaced, while the removal and shield
// labels are added only where their tag is still free, so another run does not stack them.
void ShopScene::setOtherLabel() {
    if (eng::ui::Widget* row = boostPanel()) {
        const float middle = row->getContentSize().height * 0.5f;
        for (int boost = 1; boost <= 2; ++boost) {
            // Takes away a leftover boost time label before the caption of that column is set.
            row->removeChildByTag(shopSlots::boostTime(boost).tag);
            const std::string caption =
                Settings::getText(settings, ShopItems::entryPath("boost", boost, "label"), Settings::kRowTextBytes);
            // The limit is 49 bytes, not characters: text in three-byte UTF-8 characters keeps at
            // most 16 of them.
            ShopLabels::replace(row, std::string(eng::utf8::truncateToBytes(caption, kRowTextBuffer - 1)),
                                LabelLook(kBoostCaptionSize).anchored(eng::Vec2(0.5f, 1)).inWidth(kRowCaptionWidth),
                                eng::Vec2(shopSlots::boostColumnX(boost), middle - 40), shopSlots::boostCaption(boost));
            addBoostStockLabel(boost);
        }
        const LabelLook removalCaption = LabelLook(kRemovalCaptionSize).inWidth(kRowCaptionWidth);
        if (row->getChildByTag(shopSlots::kAdRemovalCaption.tag) == nullptr) {
            ShopLabels::add(row, Settings::getText(settings, "item/ad_delete/name"), removalCaption,
                            eng::Vec2(kAdRemovalX, middle - 65), shopSlots::kAdRemovalCaption);
        }
        if (row->getChildByTag(shopSlots::kRaidRemovalCaption.tag) == nullptr) {
            ShopLabels::add(row, Settings::getText(settings, "item/enemy_delete/name"), removalCaption,
                            eng::Vec2(kRaidRemovalX, middle - 65), shopSlots::kRaidRemovalCaption);
        }
    }
    if (eng::ui::Widget* row = defensePanel()) {
        const eng::Size& size = row->getContentSize();
        // Holds a reference to the row's size, so it must not outlive this block.
        const auto leftAligned = [&size](int textSize) {
            return LabelLook(textSize)
                .aligned(eng::TextHAlignment::LEFT)
                .anchored(eng::Vec2(0, 0.5f))
                .inWidth(size.width);
        };
        // Stock sits 25 above the row's middle and capacity 20 below it, both starting at the same
        // left edge.
        if (row->getChildByTag(shopSlots::kShieldStock.tag) == nullptr) {
            ShopLabels::add(row, defenseStockText(), leftAligned(kShieldStockSize),
                            eng::Vec2(kDefenseTextX, size.height * 0.5f + 25), shopSlots::kShieldStock);
        }
        if (row->getChildByTag(shopSlots::kShieldCapacity.tag) == nullptr) {
            ShopLabels::add(row, defenseCapacityText(), leftAligned(kShieldCapacitySize),
                            eng::Vec2(kDefenseTextX, size.height * 0.5f - 20), shopSlots::kShieldCapacity);
        }
    }
}

// Redraws the heart balance, and has to be called after each payment in hearts. The argument is
// not used. The number has at least two digits, so 5 reads "05" and 120 stays "120".
void ShopScene::updatePointLabel(float) {
    if (imgCount) {
        const eng::Size& size = imgCount->getContentSize();
        ShopLabels::replace(imgCount, eng::formatString("残り\n%02d", common::PointManager::getPoint()),
                            LabelLook(kBalanceSize).colored(eng::Color3B::BLACK).inWidth(size.width),
                            eng::Vec2(size.width * 0.5f, size.height * 0.5f + 3), shopSlots::kBalance);
    }
    eng::log("ポイントラベル更新!");
}

// ---- the buy dialogs' common steps ----

bool ShopScene::loadDialog(const char* layoutFile) {
    // The older dialog is taken off the scene first, so two dialogs never share the root's tag.
    if (eng::Node* older = getChildByTag(slots::kDialogRoot.tag)) removeChild(older);
    eng::RefPtr<eng::ui::Widget> root = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(layoutFile);
    if (!root) return false;
    positionFillDefference(root);
    // Both members now point into the new layout, and the label, picture and button steps that
    // follow work on them. The root is not added to the scene here; showing it is left to
    // presentDialog.
    dialogRoot = root;
    imgDialog = childWidget(root.get(), "imgDialog");
    return true;
}

// The last step of building a dialog, after its texts, buttons and picture. Closing waits for the
// end of the touch, so one that merely begins or is cancelled leaves the dialog open.
void ShopScene::presentDialog() {
    BuyDialog::present(*this, [this](eng::Ref*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::ENDED) BuyDialog::close(*this);
    });
}

// Centres the picture across the panel, 115 above its middle. An unknown frame name leaves the
// dialog without a picture but otherwise usable.
void ShopScene::addItemPicture(const std::string& frameName) {
    if (!imgDialog) return;
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::createWithSpriteFrameName(frameName);
    if (!picture) return;
    const eng::Size& size = imgDialog->getContentSize();
    picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    picture->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f + kItemPictureRise));
    imgDialog->addChild(picture, shopSlots::kDialogPicture.z, shopSlots::kDialogPicture.tag);
}

// Places a text relative to the panel's middle; a negative rise puts it below. With an anchor of
// (0.5, 1) the rise sets the top edge and longer text grows downwards, while a middle anchor lets
// it grow both ways. `narrower` is taken off the line width: a panel 500 wide with 50 wraps at
// 450.
void ShopScene::addDialogText(const std::string& text, int size, const eng::Vec2& anchor, float rise, float narrower,
                              NodeSlot slot) {
    if (!imgDialog) return;
    const eng::Size& panel = imgDialog->getContentSize();
    ShopLabels::add(imgDialog, text,
                    LabelLook(size)
                        .colored(eng::Color3B::BLACK)
                        .anchored(anchor)
                        .inWidth(panel.width - narrower)
                        .spaced(static_cast<float>(getLineHeight(static_cast<float>(size)))),
                    eng::Vec2(panel.width * 0.5f, panel.height * 0.5f + rise), slot);
}
