// The scene's chrome: the header bar with its growth tick and boost countdown, and
// the tab bar with its badges.
//
// The counts live only in the store: the tick reads them, adds a twentieth of the
// production per second, writes them back and flushes, twenty times a second.

#include <cstdint>
#include <string>

#include "engine/action/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/View.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameClock.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/ChildWidget.h"
#include "game/common/Common.h"
#include "game/common/NodeSlots.h"
#include "game/common/NotificationNames.h"
#include "game/common/SceneKinds.h"
#include "game/common/Settings.h"
#include "game/common/StorePage.h"
#include "game/scenes/class/ClassScene.h"
#include "game/scenes/home/MainScene.h"
#include "game/scenes/record/RecordScene.h"
#include "game/scenes/shop/ShopScene.h"

namespace {

constexpr const char* kHeaderLayout = "uilayout/Header.json";
constexpr const char* kFooterLayout = "uilayout/Footer.json";
constexpr const char* kBadgeFrame = "batch.png";

// Tied to kTicksPerSecond: 20 ticks of 0.05 seconds make one second. Changing one without the
// other changes how fast the counts grow.
constexpr float kGrowthTickSeconds = 0.05f;
// The tick adds this share of the production per second.
constexpr double kTicksPerSecond = 20;
// Longer than kPulseScaleSeconds, so each scaling is over before the next pulse reads the label's
// scale.
constexpr float kBoostPulseSeconds = 0.5f;
constexpr float kPulseScaleSeconds = 0.4f;

constexpr int kCountLabelSize = 28;
constexpr int kProductionLabelSize = 24;
constexpr float kCountLabelRise = 20;
constexpr float kProductionLabelDrop = 15;
const eng::Color3B kBoostedColor(255, 156, 33);

constexpr float kBannerBackingHeight = 150;
// The tab bar's height above the bottom where the banner goes, for the design height.
constexpr float kBannerSpace = 100;
constexpr float kDesignHeight = 1136;
constexpr float kShortDesignHeight = 960;

// The production label's two sizes while a boost pulses it; the first is its own.
struct PulseScales {
    float rest;
    float swollen;
};

// Font mode 1 has its own resting scale below 1, so a pulse must return to 0.48 there and not to
// 1.
PulseScales pulseScales() {
    if (GameManager::getInstance()->fontMode == 1) return {0.48f, 0.552f};
    return {1.0f, 1.2f};
}

// The notice goes out only while the given scene is the current one by GameManager's sceneId,
// which onTabTouched sets before it replaces the scene.
void postWhileCurrent(int sceneId, const char* name) {
    if (GameManager::getInstance()->sceneId == sceneId) eng::NotificationCenter::getInstance()->postNotification(name);
}

std::string countText(const eng::KeyValueStore& store, const eng::ValueMap& settings) {
    // Formats the integer part only: a stored "123.950000" is shown as 123, and the fraction stays
    // in the store for the next tick.
    return Common::numberFormat(SaveData::getCountIntegerPart(store, SaveData::kCurrentCount),
                                Settings::getUnitWord(settings, "common/unit"));
}

std::string productionText(const eng::KeyValueStore& store, const eng::ValueMap& settings) {
    // Works on the full double, unlike the count above, so a production below one per second does
    // not turn into 0 before it is formatted.
    return Common::numberFormatDouble(SaveData::getCountValue(store, SaveData::kFecundity),
                                      Settings::getUnitWord(settings, "common/unit_power")) +
           "/秒";
}

eng::Label* headerLabel(eng::ui::Widget* layoutHeader, const NodeSlot& slot) {
    // The labels are not kept in members; the tag is the link between addHeaderLabel and the tick.
    // A missing bar, or a node of another kind under that tag, gives null and the caller skips the
    // label.
    return layoutHeader ? dynamic_cast<eng::Label*>(layoutHeader->getChildByTag(slot.tag)) : nullptr;
}

// The tick rewrites the header twenty times a second: a text that has not changed
// keeps the letters it has.
void showHeaderText(eng::Label& label, const std::string& text) {
    if (label.getString() != text) label.setString(text);
}

// A white header label centred on the bar, `rise` above its middle.
void addHeaderLabel(eng::ui::Widget* headerRoot, eng::ui::Widget* layoutHeader, const std::string& text, int size,
                    float rise, const NodeSlot& slot) {
    eng::RefPtr<eng::Label> label = Common::createWithFont(text, Common::kFontFile, size);
    if (!label || !layoutHeader) return;
    // The position is worked out from the root's size although the label becomes a child of
    // layoutHeader, so the two have to share origin and size for the text to be centred.
    const eng::Size& bar = headerRoot->getContentSize();
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(eng::Vec2(bar.width * 0.5f, bar.height * 0.5f + rise));
    label->setColor(eng::Color3B::WHITE);
    label->setAlignment(eng::TextHAlignment::CENTER);
    layoutHeader->addChild(label, slot.z, slot.tag);
}

// The four tabs: their numbers, badge keys, buttons and target scenes.
struct Tab {
    int number;
    const char* buttonName;
    const char* badgeKey;
    // A pointer to a member of Common, so that one loop over the table can fill, enable and badge
    // the buttons of whichever scene it runs on.
    eng::RefPtr<eng::ui::Button> Common::*button;
    eng::RefPtr<eng::Scene> (*createScene)();
};

constexpr Tab kTabs[] = {
    {Common::kTabHome, "btnHome", SaveData::kTabBatchHome, &Common::btnHome, &MainScene::createScene},
    {Common::kTabClass, "btnChara", SaveData::kTabBatchClass, &Common::btnChara, &ClassScene::createScene},
    {Common::kTabShop, "btnShop", SaveData::kTabBatchShop, &Common::btnShop, &ShopScene::createScene},
    {Common::kTabRecord, "btnRecord", SaveData::kTabBatchRecord, &Common::btnRecord, &RecordScene::createScene},
};

const Tab* findTab(int number) {
    for (const Tab& tab : kTabs) {
        if (tab.number == number) return &tab;
    }
    // Unknown numbers give null. The badge functions and updateTabBar check for it; onTabTouched
    // does not need to, as its numbers come from this table.
    return nullptr;
}

void addBadge(eng::ui::Button* button) {
    if (button == nullptr) return;
    eng::RefPtr<eng::Sprite> badge = eng::Sprite::createWithSpriteFrameName(kBadgeFrame);
    if (!badge) return;
    badge->setPosition(slots::kBadgePosition);
    // The badge becomes a child of the button without a tag of its own, which is why hideBatch
    // clears the button's children as a whole.
    button->addChild(badge);
}

}  // namespace

// ---- header bar ----

void Common::createNaviBar(int) {
    headerRoot = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kHeaderLayout);
    // Without the header layout the growth tick below is not scheduled either, so this scene does
    // not advance the counts.
    if (!headerRoot) return;
    addChild(headerRoot, slots::kHeader.z, slots::kHeader.tag);
    headerRoot->setAnchorPoint(eng::Vec2(0, 1));
    // With the anchor at the top-left corner, this y puts the bar's upper edge on the window's
    // upper edge.
    headerRoot->setPositionY(eng::Director::getInstance()->getWinSize().height);
    layoutHeader = childWidget(headerRoot.get(), "layoutHeader");

    addHeaderLabel(headerRoot, layoutHeader, countText(*keyValueStore, settings), kCountLabelSize, kCountLabelRise,
                   slots::kCountLabel);
    addHeaderLabel(headerRoot, layoutHeader, productionText(*keyValueStore, settings), kProductionLabelSize,
                   -kProductionLabelDrop, slots::kProductionLabel);

    btnBd = childWidget(layoutHeader.get(), "btnBd");
    btnApp = childWidget(layoutHeader.get(), "btnApp");
    if (btnBd) btnBd->setVisible(false);
    if (btnApp) btnApp->setVisible(false);

    // The first tick comes after one full interval, not at once. Scheduling on the scene ties the
    // growth to it: each scene with a header runs its own tick on the shared stored counts.
    schedule(kGrowthTickTimer, [this](float dt) { updateNaviBarLabel(dt); }, kGrowthTickSeconds, kRepeatForever,
             kGrowthTickSeconds);
}

void Common::updateNaviBarLabel(float) {
    eng::KeyValueStore& store = *keyValueStore;
    // Production is per second, so a tick adds a twentieth: with 3 per second, 10.95 becomes 11.10
    // and the number shown moves from 10 to 11. The six decimals of the stored text carry the
    // fraction from tick to tick.
    const double current = SaveData::getCountValue(store, SaveData::kCurrentCount) +
                           SaveData::getCountValue(store, SaveData::kFecundity) / kTicksPerSecond;
    const double total = SaveData::getCountValue(store, SaveData::kTotalCount) +
                         SaveData::getCountValue(store, SaveData::kFecundity) / kTicksPerSecond;
    // Only a strictly greater count is a new record. It is stored before the notice is posted, so
    // a listener that reads the store finds the new value.
    if (current > SaveData::getCountValue(store, SaveData::kHighestCount)) {
        SaveData::setCountFromDouble(store, SaveData::kHighestCount, current);
        postWhileCurrent(kSceneRecord, notice::kUpdateHighestStatus);
    }
    SaveData::setCountFromDouble(store, SaveData::kCurrentCount, current);
    SaveData::setCountFromDouble(store, SaveData::kTotalCount, total);
    store.flush();

    // The text is built from the store after the write above, so the header shows exactly what was
    // saved.
    if (eng::Label* count = headerLabel(layoutHeader, slots::kCountLabel)) showHeaderText(*count, countText(store, settings));
    eng::Label* production = headerLabel(layoutHeader, slots::kProductionLabel);
    if (production) {
        showHeaderText(*production, productionText(store, settings));
        styleProductionLabel(production);
    }
    // Posted on every tick, after the counts are stored and flushed.
    postWhileCurrent(kSceneRecord, notice::kUpdateStatus);
    rearmRaidAfterResume();
}

void Common::styleProductionLabel(eng::Label* label) {
    // The store's flag decides the style on each tick, so the label follows a boost that starts or
    // ends anywhere else within one tick.
    if (keyValueStore->getIntegerForKey(SaveData::kIsBoost, 0) != 0) {
        label->setColor(kBoostedColor);
        // Already scheduled: changes nothing.
        schedule(kBoostPulseTimer, [this](float dt) { fecundityLabelScalAnimation(dt); }, kBoostPulseSeconds,
                 kRepeatForever, kBoostPulseSeconds);
        return;
    }
    // True once after a boost ends. The check keeps the shrinking action from being started again
    // on every later tick, and the action itself brings back a label that was caught swollen.
    if (isScheduled(kBoostPulseTimer)) {
        unschedule(kBoostPulseTimer);
        label->runAction(eng::ScaleTo::create(kPulseScaleSeconds, pulseScales().rest));
    }
    label->setColor(eng::Color3B::WHITE);
}

void Common::rearmRaidAfterResume() {
    eng::KeyValueStore& store = *keyValueStore;
    const int sceneId = GameManager::getInstance()->sceneId;
    // With the enemy removed, no raid is armed and the flag is simply cleared below. The early
    // return for the home screen leaves the flag set, since that screen still has to read it.
    if (store.getBoolForKey(SaveData::kWillEnterForeground, false) &&
        !store.getBoolForKey(SaveData::kEnemyDelete, false)) {
        // The home screen re-arms its own raid and clears the flag.
        if (!isOffHomeTab(sceneId)) return;
        // Both paths replace a raid timer armed before the pause (moveEnemy drops any
        // pending one itself), so no second attack chain or second raid can start.
        if (store.getBoolForKey(SaveData::kRaidNow, false)) {
            // The raid is going on while another tab is open, so the home tab gets a badge before
            // the attack resumes.
            addBatch(kTabHome);
            moveEnemy(0);
            eng::log("復帰！敵襲撃中!");
        } else {
            const float delay = nextRaidDelay();
            // Only whole seconds are stored, while the timer below runs on the full value: a delay
            // of 12.7 is saved as 12.
            const int32_t storedDelay = GameClock::toStored(SaveData::truncateToInt64(delay));
            // The start time and the delay are written as a pair and flushed together, so the
            // stored schedule describes the timer armed next.
            store.setIntegerForKey(SaveData::kRaidSchedule, GameClock::toStored(GameClock::now()));
            store.setIntegerForKey(SaveData::kRaidScheduleTime, storedDelay);
            store.flush();
            rescheduleOnce(kAddEnemyTimer, [this](float dt) { addEnemy(dt); }, delay);
            eng::log("復帰！敵襲撃まで:%d秒", storedDelay);
        }
    }
    // Clearing the flag makes the re-arming happen once per return to the foreground and not on
    // every tick.
    store.setBoolForKey(SaveData::kWillEnterForeground, false);
    store.flush();
}

void Common::fecundityLabelScalAnimation(float) {
    eng::Label* label = headerLabel(layoutHeader, slots::kProductionLabel);
    if (label == nullptr) return;
    const PulseScales scales = pulseScales();
    // Each call turns the direction round: a label above its resting scale shrinks, one at rest
    // swells. No separate state is kept, so the pulse continues correctly from whatever size the
    // label has.
    const float target = label->getScaleX() > scales.rest ? scales.rest : scales.swollen;
    label->runAction(eng::ScaleTo::create(kPulseScaleSeconds, target));
}

void Common::boostItemTimeCount(float) {
    eng::KeyValueStore& store = *keyValueStore;
    // The remaining time lives in the store and not in the scene, so a countdown in the next scene
    // can carry on from the same value.
    const int secondsLeft = store.getIntegerForKey(SaveData::kBoostTime, 0);
    eng::log("Boost残り:%d", secondsLeft);
    const bool inShop = GameManager::getInstance()->sceneId == kSceneShop;
    // The last second ends here and not one call later: a stored 3 goes to 2, then to 1, and the
    // third call ends the boost.
    if (secondsLeft <= 1) {
        unschedule(kBoostCountdownTimer);
        store.setIntegerForKey(SaveData::kBoostTime, 0);
        // Zeroed before updateFecundity and before the shop's notices, so whatever they read from
        // the store already has the boost over.
        store.setIntegerForKey(SaveData::kIsBoost, 0);
        updateFecundity();
        if (inShop && chargesItemNo != 0) {
            eng::NotificationCenter::getInstance()->postNotification(notice::kUpdateChargesDialog);
        }
    } else {
        store.setIntegerForKey(SaveData::kBoostTime, secondsLeft - 1);
    }
    store.flush();
    // These notices follow the store writes of both branches, so the shop's label and button can
    // be refreshed from current values.
    if (inShop) {
        eng::NotificationCenter::getInstance()->postNotification(notice::kUpdateBoostLabel);
        eng::NotificationCenter::getInstance()->postNotification(notice::kUpdateBoostButton);
    }
}

void Common::setNaviButtonEvent() {
    for (eng::ui::Widget* button : {btnBd.get(), btnApp.get()}) {
        // Either button can be missing from the layout. Both start hidden in createNaviBar, so the
        // handlers have no effect until something shows them.
        if (button == nullptr) continue;
        button->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) StorePage::openDeveloperPage(settings);
        });
    }
}

// ---- tab bar and badges ----

void Common::createTabBar(int currentTab) {
    // Read once for the backing; placeTabBar reads the same key again to choose the bar's height,
    // so the two agree as long as it does not change in between.
    const bool adsRemoved = keyValueStore->getBoolForKey(SaveData::kAdDelete, false);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    if (!adsRemoved) {
        // Backs the ad banner and keeps its touches from the scene below.
        eng::RefPtr<eng::ui::Layout> backing = eng::ui::Layout::create();
        backing->setBackGroundColorType(eng::ui::Layout::BackGroundColorType::SOLID);
        backing->setBackGroundColor(eng::Color3B::BLACK);
        backing->setContentSize(eng::Size(window.width, kBannerBackingHeight));
        backing->setAnchorPoint(eng::Vec2(0, 0));
        backing->setPosition(eng::Vec2(0, 0));
        backing->setTouchEnabled(true);
        addChild(backing, slots::kBannerBacking.z, slots::kBannerBacking.tag);
    }

    footerRoot = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kFooterLayout);
    if (!footerRoot) return;
    addChild(footerRoot, slots::kFooter.z, slots::kFooter.tag);
    footerRoot->setAnchorPoint(eng::Vec2(0, 0));
    placeTabBar();

    eng::ui::Widget* layoutFooter = childWidget(footerRoot.get(), "layoutFooter");
    for (const Tab& tab : kTabs) {
        eng::ui::Button* button = childWidget<eng::ui::Button>(layoutFooter, tab.buttonName);
        // Assigned even when null, so the later loops over the table can tell a tab whose button
        // the layout lacks and skip it.
        this->*tab.button = button;
        if (button == nullptr) continue;
        // The raw button pointer is captured by a handler that the button itself holds, so the
        // pointer stays valid for as long as the handler can be called.
        button->addTouchEventListener([this, number = tab.number, button](eng::Ref*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) onTabTouched(number, button);
        });
    }
    btnRecommend = childWidget<eng::ui::Button>(layoutFooter, "btnRecommend");
    if (btnRecommend) {
        btnRecommend->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) StorePage::openDeveloperPage(settings);
        });
    }

    // Comes before the tutorial check because it enables the other tabs; in the reverse order it
    // would undo the tutorial's disabling.
    updateTabBar(currentTab);
    if (!keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false)) {
        // The tutorial enables the tabs it leads to, one at a time.
        for (const Tab& tab : kTabs) {
            if (eng::ui::Button* button = (this->*tab.button).get()) button->setEnabled(false);
        }
    }
}

void Common::placeTabBar() {
    eng::Director* director = eng::Director::getInstance();
    const float scale = director->getView() ? director->getView()->getScaleY() : 1.0f;
    const float windowHeight = director->getWinSize().height;
    eng::log("Android!!scale:%f", static_cast<double>(scale));

    float y = 0;
    // With the ads removed the bar sits on the bottom edge, and the stored banner height is left
    // untouched.
    if (keyValueStore->getBoolForKey(SaveData::kAdDelete, false)) {
        footerRoot->setPositionY(y);
        eng::log("1tabbarPosY:%f", static_cast<double>(y));
        return;
    }
    if (scale > 1.0f && static_cast<double>(scale) <= 1.3) {
        // The space shrinks as the view's scale grows: a scale of 1.25 gives 80.
        y = (1.0f / scale) * kBannerSpace;
        eng::log("2tabbarPosY:%f", static_cast<double>(y));
    } else if (windowHeight == kShortDesignHeight || windowHeight == kDesignHeight) {
        y = kBannerSpace;
        eng::log("4tabbarPosY:%f", static_cast<double>(y));
    } else {
        // Other heights scale the space inversely: a window 1024 high gives about 110.9. The bar
        // takes the fraction, while the stored banner height is cut to 110.
        y = (kDesignHeight / windowHeight) * kBannerSpace;
        eng::log("3tabbarPosY:%f", static_cast<double>(y));
    }
    footerRoot->setPositionY(y);
    keyValueStore->setIntegerForKey(SaveData::kBannerHeight, static_cast<int32_t>(y));
    keyValueStore->flush();
}

void Common::onTabTouched(int tab, eng::ui::Button* button) {
    // A class release and its scenario hold every tab but home.
    if (tab != kTabHome && releasingClass != 0) return;
    // The current tab only scrolls its list back to the top.
    if (!button->isBright()) {
        if (scrollMain) scrollMain->scrollToTop();
        return;
    }
    // Disabled first, so that another tap on it before the scene changes does not replace the
    // scene twice.
    button->setEnabled(false);
    // Set before the new scene is created, so code run during its creation already sees the tab
    // being opened as current.
    GameManager::getInstance()->sceneId = tab;
    eng::Director::getInstance()->replaceScene(findTab(tab)->createScene());
}

void Common::updateTabBar(int currentTab) {
    if (const Tab* current = findTab(currentTab)) {
        // The tab being opened drops its badge.
        keyValueStore->setBoolForKey(current->badgeKey, false);
        for (const Tab& tab : kTabs) {
            eng::ui::Button* button = (this->*tab.button).get();
            if (button == nullptr) continue;
            if (&tab == current) {
                // Dimmed but not disabled: onTabTouched takes the missing brightness as the sign
                // of the current tab and scrolls its list instead of opening it.
                button->setBright(false);
            } else {
                button->setEnabled(true);
                button->setBright(true);
            }
        }
    }
    keyValueStore->flush();
    // Runs after the current tab's key has been cleared, so that tab gets no badge here.
    updateBatch();
}

void Common::updateBatch() {
    // Rebuilds the badges from the stored flags, which is how a badge set in one scene appears on
    // the next scene's bar.
    for (const Tab& tab : kTabs) {
        if (keyValueStore->getBoolForKey(tab.badgeKey, false)) addBadge((this->*tab.button).get());
    }
}

void Common::addBatch(int tab) {
    const Tab* badged = findTab(tab);
    if (badged == nullptr) return;
    // The flag is stored even when this scene has no such button, so the badge appears once a tab
    // bar is built.
    keyValueStore->setBoolForKey(badged->badgeKey, true);
    // One more badge on every call, also over one already shown.
    addBadge((this->*badged->button).get());
    keyValueStore->flush();
}

void Common::hideBatch(int tab) {
    const Tab* badged = findTab(tab);
    if (badged == nullptr) return;
    keyValueStore->setBoolForKey(badged->badgeKey, false);
    // Takes away all stacked badges at once, together with anything else hung on the button, so
    // nothing lasting should be added as its child.
    if (eng::ui::Button* button = (this->*badged->button).get()) button->removeAllChildren();
    keyValueStore->flush();
}
