// The class screen's layout: the scroll view with the header, the production block
// and the eleven class rows, each button drawn by its ReleaseState, and the redraws
// after a purchase.

#include "game/scenes/class/ClassScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/ChildWidget.h"
#include "game/common/NotificationNames.h"
#include "game/common/SceneFactory.h"
#include "game/common/Settings.h"
#include "game/common/StorePage.h"
#include "game/common/BuyDialog.h"
#include "game/scenes/class/ClassSettings.h"
#include "game/scenes/class/ReleaseState.h"

namespace {

// Each path is one layout file. Class.json holds the scroll view, the header and production
// layouts are loaded once into it, and ClassLine.json is loaded afresh for each class row.
constexpr const char* kClassLayout = "uilayout/Class.json";
constexpr const char* kHeaderLayout = "uilayout/ClassHeader.json";
constexpr const char* kProductionLayout = "uilayout/ClassProduction.json";
constexpr const char* kClassLineLayout = "uilayout/ClassLine.json";

constexpr const char* kOwnedBadge = "ok_batch.png";
constexpr const char* kLockedBadge = "box_lock_batch.png";
constexpr const char* kBoxOnImage = "box_on.png";

// The vertical plan of the scroll view's content, for the design height: the
// blocks' bottom edges, the row pitch, and what lies below the first row.
constexpr float kDesignHeight = 1136;
constexpr float kHeaderY = 2798;
constexpr float kProductionY = 2318;
// This equals eleven row pitches, 11 * 193 = 2123, so with no offsets row 11 has its bottom edge
// at 2123 - 10 * 193 = 193. A change to the pitch or to kClassCount has to be carried into this
// value and the blocks above it.
constexpr float kFirstRowY = 2123;
constexpr float kRowPitch = 193;
// The height from the first row's bottom edge up to the top of the content. Together with eleven
// pitches it gives the full height in init: 1010 + 2123 = 3133 when no offset applies.
constexpr float kContentBelowRows = 1010;
constexpr float kContentWidth = 640;

constexpr int kHeadingTextSize = 23;
constexpr float kHeadingY = 55;
// The tutorial arrow stands this high above a level button's bottom edge.
constexpr float kArrowHeight = 220;
constexpr int kTutorialReleaseStep = 5;
constexpr float kArrowRotation = 180;

constexpr int kProductionRows = 2;
// Also the step from a slot of row 2 to its item number: slot 1 stands for item 5 and slot 4 for
// item 8.
constexpr int kItemsPerRow = 4;

// How a button shows a ReleaseState: its icon, whether the icon is a black
// silhouette, its badge (none when null) and whether it gets the "box_on.png" look.
struct ButtonLook {
    std::string icon;
    bool silhouette;
    const char* badge;
    bool boxOn;
};

// Released and Releasable share the owned icon and differ in tint and badge, which is what lets
// markOwned turn one into the other without a new sprite. Locked leaves the switch for the final
// return, and lockedIcon is read just there, so callers with a fixed other state need not name
// one.
ButtonLook lookOf(ReleaseState state, const std::string& ownedIcon, const std::string& lockedIcon) {
    switch (state) {
    case ReleaseState::Released: return {ownedIcon, false, kOwnedBadge, true};
    case ReleaseState::Releasable: return {ownedIcon, true, nullptr, true};
    case ReleaseState::Locked: break;
    }
    return {lockedIcon, false, kLockedBadge, false};
}

// The badge's own top-right corner is its anchor, so it sits flush in the button's corner whatever
// its size. A missing frame leaves the button without a badge. An earlier badge is not removed
// here, so a button that already has one must be cleared first.
void addBadge(eng::ui::Button* button, const char* frame) {
    eng::RefPtr<eng::Sprite> badge = eng::Sprite::createWithSpriteFrameName(frame);
    if (!badge) return;
    const eng::Size& size = button->getContentSize();
    badge->setAnchorPoint(eng::Vec2(1, 1));
    badge->setPosition(eng::Vec2(size.width, size.height));
    button->addChild(badge, ClassScene::kBadgeSlot.z, ClassScene::kBadgeSlot.tag);
}

// Adds to whatever the button already holds, so a redraw must empty the button beforehand, as
// setBtnEvent(int) and updateClassIcon do. A missing icon frame skips just the icon; badge and box
// are still drawn. The box image is set but never taken back: a look without boxOn keeps the
// button's present texture.
void drawLook(eng::ui::Button* button, const ButtonLook& look) {
    if (eng::RefPtr<eng::Sprite> icon = eng::Sprite::createWithSpriteFrameName(look.icon)) {
        const eng::Size& size = button->getContentSize();
        icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        icon->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
        if (look.silhouette) icon->setColor(eng::Color3B::BLACK);
        // The tag matters later: markOwned finds the icon by it to change its colour.
        button->addChild(icon, ClassScene::kIconSlot.z, ClassScene::kIconSlot.tag);
    }
    if (look.badge) addBadge(button, look.badge);
    if (look.boxOn) button->loadTextureNormal(kBoxOnImage, eng::ui::TextureResType::PLIST);
}

// After a purchase: the icon in full colour and the owned badge.
void markOwned(eng::ui::Button* button) {
    if (button == nullptr) return;
    // A Releasable button already carries the owned picture tinted black, so a white tint is
    // enough to reveal it. Such a button has no badge yet, and the one added below is its first.
    if (eng::Node* icon = button->getChildByTag(ClassScene::kIconSlot.tag)) icon->setColor(eng::Color3B::WHITE);
    addBadge(button, kOwnedBadge);
}

// Class numbers are padded to two digits and levels are not: class 3, level 2 gives
// "03_lv2_on_icon.png", and its locked picture is "03_lv2_lock_icon.png".
std::string levelIcon(int classNumber, int level) { return eng::formatString("%02d_lv%d_on_icon.png", classNumber, level); }
std::string lockedLevelIcon(int classNumber, int level) {
    return eng::formatString("%02d_lv%d_lock_icon.png", classNumber, level);
}

}  // namespace

eng::RefPtr<eng::Scene> ClassScene::createScene() { return createSceneHolding<ClassScene>(); }

eng::RefPtr<ClassScene> ClassScene::create() { return eng::createWithInit<ClassScene>(); }

// A heart purchase ends in one of these callbacks rather than in the touch handler, because the
// confirm dialog stands in between. Both lambdas capture this, so the registrations must not
// outlive the scene.
ClassScene::ClassScene() {
    eng::NotificationCenter* center = eng::NotificationCenter::getInstance();
    center->addObserver(this, confirm::kClassEvolution, [this](eng::Ref* sender) { classHeartEvolution(sender); });
    center->addObserver(this, confirm::kProductionEvolution, [this](eng::Ref* sender) { productionEvolution(sender); });
}

bool ClassScene::init() {
    if (!Common::init()) return false;
    createTabBar(kTabClass);

    eng::KeyValueStore& store = *keyValueStore;
    // With the ads removed the banner's space is given to the content.
    const float shift = store.getBoolForKey(SaveData::kAdDelete, false)
                            ? static_cast<float>(store.getIntegerForKey(SaveData::kBannerHeight, 0))
                            : 0;
    // How much the window falls short of the design height: 176 for a window 960 high, 0 at 1136,
    // negative for a taller one. It enters the y of each block and row and also the content
    // height, so their distances from the content's top stay the same.
    const float top = kDesignHeight - eng::Director::getInstance()->getWinSize().height;
    eng::ui::LayoutReader* reader = eng::ui::LayoutReader::getInstance();

    classLayout = reader->widgetFromJsonFile(kClassLayout);
    // Returning true keeps the scene alive with its tab bar when the layout is missing. The same
    // goes for a missing scroll view below, and levelButton checks scrollMain for that reason.
    if (!classLayout) return true;
    positionFillDefference(classLayout);
    scrollMain = childWidget<eng::ui::ScrollView>(childWidget(classLayout.get(), "bg"), "scrollMain");
    if (!scrollMain) return true;

    classHeaderLayout = reader->widgetFromJsonFile(kHeaderLayout);
    if (classHeaderLayout) {
        classHeaderLayout->setPosition(eng::Vec2(0, top + kHeaderY - shift));
        scrollMain->addChild(classHeaderLayout);
    }
    productionLayout = reader->widgetFromJsonFile(kProductionLayout);
    if (productionLayout) {
        productionLayout->setPosition(eng::Vec2(0, top + kProductionY - shift));
        scrollMain->addChild(productionLayout);
    }
    // Needs the header and production layouts loaded above, since it looks up its buttons inside
    // them. The class rows are wired separately, one by one, in the loop below.
    setBtnEvent();
    setHeadingLabel();
    addChild(classLayout, kClassLayoutSlot.z, kClassLayoutSlot.tag);

    for (int n = 1; n <= kClassCount; ++n) {
        eng::RefPtr<eng::ui::Widget> row = reader->widgetFromJsonFile(kClassLineLayout);
        // A row that fails to load leaves a gap; the others keep their places because each y is
        // worked out from n and not from the row before.
        if (!row) continue;
        // Rows run downwards from class 1. With top and shift at 0, class 1 stands at 2123, class
        // 2 at 1930 and class 11 at 193.
        row->setPosition(eng::Vec2(0, top + kFirstRowY - kRowPitch * static_cast<float>(n - 1) - shift));
        scrollMain->addChild(row, kClassRowZ, kClassRowTagBase + n);
        // Must come after addChild: levelButton finds the row through the scroll view by its tag,
        // and before that it would find no buttons to draw.
        setBtnEvent(n);
    }

    // Uses the same top and shift as the positions. For a window 960 high with no shift this is
    // (1010 + 176) + 193 * 11 = 3309, and the header at 2798 + 176 = 2974 keeps its 335 below the
    // top edge, as at the design height.
    const int height = static_cast<int>(top + kContentBelowRows - shift) + static_cast<int>(kRowPitch) * kClassCount;
    eng::log("classLine:%d", height);
    scrollMain->setInnerContainerSize(eng::Size(kContentWidth, static_cast<float>(height)));
    return true;
}

void ClassScene::onEnterTransitionDidFinish() { Common::onEnterTransitionDidFinish(); }

// ---- header and production items ----

void ClassScene::setBtnEvent() {
    btnWall = childWidget<eng::ui::Button>(classHeaderLayout.get(), "btnWall");
    if (btnWall) {
        if (keyValueStore->getBoolForKey(SaveData::kAdDelete, false)) {
            // The anchor goes to the middle first, so that half the window's width as x centres
            // the button instead of placing one of its edges there.
            btnWall->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            btnWall->setPositionX(eng::Director::getInstance()->getWinSize().width * 0.5f);
        }
        btnWall->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::TouchEventType type) { onWallTouched(sender, type); });
    }

    const int64_t doorTaps = SaveData::getCountIntegerPart(*keyValueStore, SaveData::kTapCount);
    // Read once for the whole block. The default of 1 makes the first item the current one before
    // anything has been bought.
    const int currentItem = keyValueStore->getIntegerForKey(SaveData::kFecundityLevel, 1);
    for (int row = 1; row <= kProductionRows; ++row) {
        for (int slot = 1; slot <= kItemsPerRow; ++slot) {
            eng::ui::Button* button = productionButton(row, slot);
            if (button == nullptr) continue;
            // Row 1 is judged by door taps and the current level, and its slot number is the item
            // number. Row 2 depends on the number of reincarnations instead.
            if (row == 1) {
                drawProductionItem(button, slot, currentItem, doorTaps);
            } else {
                drawGrantedProductionItem(button, slot);
            }
        }
    }
}

void ClassScene::drawProductionItem(eng::ui::Button* button, int item, int currentItem, int64_t doorTaps) {
    const ReleaseState state = productionItemState(
        item, currentItem, doorTaps, ClassSettings::unlockAt(settings, ClassSettings::productionItemPath(item)));
    drawLook(button, lookOf(state, eng::formatString("%02dupitem.png", item),
                            eng::formatString("%02dupitem_lock.png", item)));
    // The tutorial leaves only what is owned to look at.
    if (!keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false) && state != ReleaseState::Released) {
        // Releasable items are disabled here too, unlike in the class rows, where a Releasable
        // level stays open to touch during the tutorial.
        button->setEnabled(false);
    }
    // The handler is attached even to a disabled button. It keeps the item number and not the
    // state, so the dialog works out the state from the saved values at the moment of the touch.
    button->addTouchEventListener([this, item](eng::Ref* sender, eng::ui::TouchEventType type) {
        onProductionItemTouched(sender, type, item);
    });
}

void ClassScene::drawGrantedProductionItem(eng::ui::Button* button, int slot) {
    // Row 2 holds the items that reincarnations grant, one each; the others keep
    // the layout's look and do nothing.
    if (keyValueStore->getIntegerForKey(SaveData::kReincarnation, 0) < slot) return;
    // Past the check above the item is granted, so the state is fixed. After two reincarnations,
    // slots 1 and 2 get here and slots 3 and 4 do not.
    drawLook(button, lookOf(ReleaseState::Released, eng::formatString("%02dupitem_a.png", slot), ""));
    if (!keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false)) button->setEnabled(false);
    const int item = slot + kItemsPerRow;
    button->addTouchEventListener([this, item](eng::Ref* sender, eng::ui::TouchEventType type) {
        onProductionItemTouched(sender, type, item);
    });
}

void ClassScene::onWallTouched(eng::Ref*, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    Sounds::playSE(BuyDialog::kConfirmSound);
    StorePage::openDeveloperPage(settings);
}

void ClassScene::onProductionItemTouched(eng::Ref*, eng::ui::TouchEventType type, int item) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    Sounds::playSE(BuyDialog::kConfirmSound);
    createProductionDialog(item);
}

// ---- class rows ----

void ClassScene::setBtnEvent(int classNumber) {
    eng::KeyValueStore& store = *keyValueStore;
    const int unitCount = store.getIntegerForKey(SaveData::classCountKey(classNumber), 0);
    // A class not yet released on the home screen keeps the layout's row.
    if (unitCount <= 0) return;
    // A class that has units but no saved level counts as being at level 1.
    const int ownedLevel = store.getIntegerForKey(SaveData::classLevelKey(classNumber), 1);
    const bool inTutorial = !store.getBoolForKey(SaveData::kTutorialEnd, false);
    const bool pointAtRelease =
        inTutorial && store.getIntegerForKey(SaveData::kTutorialProgress, 0) == kTutorialReleaseStep;

    for (int level = 1; level <= kLevelsPerClass; ++level) {
        eng::ui::Button* button = levelButton(classNumber, level);
        if (button == nullptr) continue;
        // Clears the button's existing children before the icon and badge go in, as drawLook only
        // adds.
        button->removeAllChildren();
        const ReleaseState state = classLevelState(
            level, ownedLevel, unitCount,
            ClassSettings::unlockAt(settings, ClassSettings::classLevelPath(classNumber, level)));
        drawLook(button, lookOf(state, levelIcon(classNumber, level), lockedLevelIcon(classNumber, level)));
        // Released and Releasable levels stay enabled, because the tutorial itself asks for a
        // release.
        if (inTutorial && state == ReleaseState::Locked) button->setEnabled(false);
        if (pointAtRelease && state == ReleaseState::Releasable) {
            if (eng::RefPtr<eng::Node> arrow = getArrowAnimation(kArrowRotation)) {
                // The position is in the button's own coordinates: centred across it, at the arrow
                // height above its bottom edge. As a child of the button, the arrow scrolls along
                // with the row.
                arrow->setPosition(eng::Vec2(button->getContentSize().width * 0.5f, kArrowHeight));
                button->addChild(arrow, slots::kTutorialArrow.z, slots::kTutorialArrow.tag);
            }
        }
        // Class and level are captured by value, since the loop variable is gone by the time a
        // touch arrives.
        button->addTouchEventListener([this, classNumber, level](eng::Ref* sender, eng::ui::TouchEventType type) {
            onLevelButtonTouched(sender, type, classNumber, level);
        });
    }
}

void ClassScene::onLevelButtonTouched(eng::Ref*, eng::ui::TouchEventType type, int classNumber, int level) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    Sounds::playSE(BuyDialog::kConfirmSound);
    eng::log("class%d:%d", classNumber, level);
    createClassListDialog(classNumber, level);
}

void ClassScene::setHeadingLabel() {
    eng::ui::Widget* blocks[] = {classHeaderLayout.get(), productionLayout.get()};
    // The order of the blocks decides the text: the class header takes "classes/heading01" and the
    // production block "classes/heading02". A block without a heading widget or label is skipped
    // and the other is still done.
    for (int i = 1; i <= 2; ++i) {
        eng::ui::Widget* heading = childWidget(blocks[i - 1], "heading");
        if (heading == nullptr) continue;
        const std::string text = Settings::getText(settings, eng::formatString("classes/heading%02d", i));
        eng::RefPtr<eng::Label> label = createWithFont(text, kFontFile, kHeadingTextSize);
        if (!label) continue;
        const eng::Size& size = heading->getContentSize();
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(eng::Vec2(size.width * 0.5f, kHeadingY));
        label->setAlignment(eng::TextHAlignment::CENTER);
        label->setColor(eng::Color3B::BLACK);
        setLabelWidth(*label, size.width);
        heading->addChild(label, kHeadingLabelSlot.z, kHeadingLabelSlot.tag);
    }
}

// ---- redraws after a purchase ----

void ClassScene::updateClassIcon(int classNumber, int level) {
    markOwned(levelButton(classNumber, level));
    // Level 4 is the last one, so there is no next button to open.
    if (level >= kLevelsPerClass) return;
    const int next = level + 1;
    const int unitCount = keyValueStore->getIntegerForKey(SaveData::classCountKey(classNumber), 0);
    // Reaching the need exactly is enough: with an unlock of 50, 49 units leave the next level as
    // it is and 50 open it.
    if (unitCount < ClassSettings::unlockAt(settings, ClassSettings::classLevelPath(classNumber, next))) return;
    // The next level opens; its handler and enabled state stay as they were.
    eng::ui::Button* button = levelButton(classNumber, next);
    if (button == nullptr) return;
    // Takes away the locked icon and the lock badge; without this the silhouette would be laid
    // over them.
    button->removeAllChildren();
    drawLook(button, lookOf(ReleaseState::Releasable, levelIcon(classNumber, next), ""));
}

// Only row 1 is addressed, where slot and item numbers agree. markOwned ignores a button that is
// not found.
void ClassScene::updateProductionIcon(int item) { markOwned(productionButton(1, item)); }

void ClassScene::lastCharaRelease() {
    addBatch(kTabHome);
    // The flag is flushed at once, so the boss's arrival does not wait for a later save.
    keyValueStore->setBoolForKey(SaveData::kBossBattle, true);
    keyValueStore->flush();
}

// The button names repeat in each row, so the row's tag is what tells the classes apart: class 3,
// level 2 is "btnClass02" within "layoutClass" of the child tagged 5003. Without a scroll view the
// lookup starts from a null row.
eng::ui::Button* ClassScene::levelButton(int classNumber, int level) const {
    eng::Node* row = scrollMain ? scrollMain->getChildByTag(kClassRowTagBase + classNumber) : nullptr;
    return childWidget<eng::ui::Button>(childWidget(row, "layoutClass"),
                                        eng::formatString("btnClass%02d", level).c_str());
}

// Slots are numbered anew in each row: row 2, slot 3 is "btnProduction03" inside
// "layoutProduction02".
eng::ui::Button* ClassScene::productionButton(int row, int slot) const {
    eng::ui::Widget* layoutRow =
        childWidget(productionLayout.get(), eng::formatString("layoutProduction%02d", row).c_str());
    return childWidget<eng::ui::Button>(layoutRow, eng::formatString("btnProduction%02d", slot).c_str());
}
