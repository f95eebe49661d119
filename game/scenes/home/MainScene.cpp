// The home screen's build: the layout and its vertical shift, the class panels and
// their headings, the door picture, the mascots, the raid timer, and the steps taken
// when the screen has appeared (tutorial start, tutorial scenario, the run's
// screenshot, the dialog after the ending, the door and ranking buttons).

#include "game/scenes/home/MainScene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/ProgressTimer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/app/GameClock.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/SafeFormat.h"
#include "game/common/SceneFactory.h"
#include "game/common/Settings.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/scenes/home/HomeNames.h"
#include "game/scenes/home/HomeSlots.h"
#include "game/scenes/home/WalkArea.h"

namespace {

constexpr float kDesignHeight = 1136.0f;
// The heading bar of an owned class stands this much higher than in the layout.
constexpr float kHeadingBarRaise = 15.0f;
constexpr int kHeadingFontSize = 22;
// Heading texts are cut to what the original text buffers held.
constexpr size_t kHeadingBufferSize = 500;

// Seconds between two depth sorts, and the wait before the first one.
constexpr float kDepthSortInterval = 0.1f;
constexpr float kDepthSortFirstDelay = 0.4f;
constexpr float kScreenshotDelay = 0.1f;

// Mascots stand either side of the door, a little in front of it.
constexpr float kMascotSideOffset = 180.0f;
constexpr float kMascotDrop = 140.0f;
constexpr int kCourtyardDepthBase = 550;

// The tutorial: its first step, the step that plays its scenario, and the dialogs
// opened here.
constexpr int kTutorialFirstStep = 0;
constexpr int kTutorialScenarioStep = 6;
// The step from which the courtyard fills with walkers during the tutorial.
constexpr int kTutorialStepWalkers = 4;
constexpr int kTutorialStartCount = 150;
constexpr int kTutorialWelcomeDialog = 1;
constexpr int kAfterEndingDialog = 10;
constexpr int kTutorialScenarioGroup = 0;
constexpr int kTutorialScenarioNumber = 2;

// Production levels 5 to 8 show the second set of door pictures.
constexpr int kDoorPicturesPerSet = 4;

// A null parent gives null instead of a crash, so lookups can be nested and only the final result
// tested. A child of another type than T counts as missing too, and is logged the same way.
template <typename T>
T* childNamed(eng::Node* parent, const char* name) {
    auto* child = parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
    if (child == nullptr) eng::log("uilayout/Main.json: no widget %s", name);
    return child;
}

}  // namespace

eng::RefPtr<eng::Scene> MainScene::createScene() { return createSceneHolding<MainScene>(); }

eng::RefPtr<MainScene> MainScene::create() { return eng::createWithInit<MainScene>(); }

// A missing layout part ends the build early but still returns true, so the screen exists with its
// tab bar alone. The layout is attached only after scrollMain and imgSquare are found; later code
// therefore has to cope with null members.
bool MainScene::init() {
    if (!Common::init()) return false;
    createTabBar(kTabHome);
    const float shift = verticalShift();

    mainLayout = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile("uilayout/Main.json");
    if (mainLayout == nullptr) return true;
    positionFillDefference(mainLayout.get());
    scrollMain = childNamed<eng::ui::ScrollView>(childNamed<eng::Node>(mainLayout.get(), "bg"), "scrollMain");
    if (scrollMain == nullptr) return true;
    const eng::Size inner = scrollMain->getInnerContainerSize();
    // The container grows by the same shift that raises imgSquare here and the class panels in
    // setClassBtnEvent(), so all of them keep their distance from its top edge. Changing one
    // without the others would pull the content apart.
    scrollMain->setInnerContainerSize(eng::Size(inner.width, inner.height + shift));
    imgSquare = childNamed<eng::ui::Widget>(scrollMain.get(), "imgSquare");
    if (imgSquare == nullptr) return true;
    imgSquare->setPositionY(imgSquare->getPositionY() + shift);
    btnRanking = childNamed<eng::ui::Button>(imgSquare.get(), "btnRanking");
    btnDoor = childNamed<eng::ui::Button>(imgSquare.get(), "btnDoor");
    addChild(mainLayout.get(), home::kMainLayout.z, home::kMainLayout.tag);

    setClassBtnEvent();
    // During the tutorial the crowd appears only while the progress is exactly at the walker step;
    // afterwards it appears at each build.
    if (keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false) ||
        keyValueStore->getIntegerForKey(SaveData::kTutorialProgress, 0) == kTutorialStepWalkers) {
        showSquareAnimation();
    }
    // Both helpers dereference btnDoor, so they depend on this check.
    if (btnDoor != nullptr) {
        placeDoorPicture();
        addMascots();
    }
    armRaidOnBuild();
    if (keyValueStore->getBoolForKey(SaveData::kBossBattle, false)) showBossChara();
    return true;
}

// A window 960 high gives 1136 - 960 = 176; with the ads removed and a stored banner height of 50
// it gives 126. A window taller than the design gives a negative shift, which moves the content
// down. init() and setClassBtnEvent() each compute it, so the stored keys it reads must not change
// between the two.
float MainScene::verticalShift() const {
    const int bannerHeight = keyValueStore->getBoolForKey(SaveData::kAdDelete, false)
                                 ? keyValueStore->getIntegerForKey(SaveData::kBannerHeight, 0)
                                 : 0;
    return (kDesignHeight - eng::Director::getInstance()->getWinSize().height) - static_cast<float>(bannerHeight);
}

// Level 3 shows "mein_upitem03.png"; level 6 becomes 6 - 4 = 2 in the second set and shows
// "mein_upitem02_a.png".
void MainScene::placeDoorPicture() {
    const int level = keyValueStore->getIntegerForKey(SaveData::kFecundityLevel, 1);
    const std::string frame = level <= kDoorPicturesPerSet
                                  ? eng::formatString("mein_upitem%02d.png", level)
                                  : eng::formatString("mein_upitem%02d_a.png", level - kDoorPicturesPerSet);
    btnDoor->loadTextureNormal(frame, eng::ui::TextureResType::PLIST);
}

void MainScene::addMascots() {
    const eng::Vec2 door = btnDoor->getPosition();
    struct Mascot {
        const char* frame;
        eng::Vec2 anchor;
        float xOffset;
        bool speaks;  // kept in mainChara, the parent of the speech balloon
    };
    // The anchors are the outer bottom corners: the first mascot's left edge stands 180 left of
    // the door's position and the second's right edge 180 right of it, so the pictures extend
    // inward whatever their width.
    const Mascot mascots[] = {
        {"main_chara02.png", eng::Vec2(0, 0), -kMascotSideOffset, false},
        {"main_chara01.png", eng::Vec2(1, 0), kMascotSideOffset, true},
    };
    for (const Mascot& mascot : mascots) {
        eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrame(classesSheet->getSpriteFrameByName(mascot.frame));
        // A mascot without a picture is left out; if it is the speaking one, mainChara stays null.
        if (sprite == nullptr) continue;
        sprite->setAnchorPoint(mascot.anchor);
        sprite->setPosition(door.x + mascot.xOffset, door.y - kMascotDrop);
        // The lower a mascot stands, the higher its z-order: y 200 gives 350 and y 300 gives 250,
        // so the nearer one covers the farther one.
        imgSquare->addChild(sprite.get(), static_cast<int>(kCourtyardDepthBase - sprite->getPositionY()));
        if (mascot.speaks) mainChara = sprite;
    }
}

// No raid is armed before the tutorial is over or once enemies are switched off by kEnemyDelete.
// Otherwise the stored keys select one of three cases: never armed, armed and waiting, or already
// running.
void MainScene::armRaidOnBuild() {
    if (!keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false) ||
        keyValueStore->getBoolForKey(SaveData::kEnemyDelete, false)) {
        return;
    }
    const int64_t armedAt = keyValueStore->getIntegerForKey(SaveData::kRaidSchedule, 0);
    if (armedAt == 0) {
        // The delay is narrowed once, so the timer, the stored value and the log line all use the
        // same number.
        const int delay = SaveData::truncateToInt32(nextRaidDelay());
        scheduleEnemyAnimation(delay);
        eng::log("初回！敵襲撃まで:%d秒", delay);
    } else if (!keyValueStore->getBoolForKey(SaveData::kRaidNow, false)) {
        // What is left of the stored delay; zero or less fires at the next frame.
        const int64_t delay = keyValueStore->getIntegerForKey(SaveData::kRaidScheduleTime, 0);
        // Armed at 1000 with a delay of 300, a build at 1120 leaves 180. scheduleEnemyAnimation()
        // then stores 1120 and 180, which still add up to 1300, so rebuilding the screen does not
        // postpone the raid.
        const int remaining = GameClock::toStored(delay + armedAt - GameClock::now());
        scheduleEnemyAnimation(remaining);
        eng::log("敵襲撃まで:%d秒", remaining);
    } else {
        // A running raid needs its enemy back at once, so the timer and its stored times are left
        // alone.
        addEnemyAnimation(0);
        eng::log("敵襲撃中");
    }
}

void MainScene::scheduleEnemyAnimation(int delay) {
    // The old timer goes first so that one raid timer at most is pending under this key.
    unschedule(kAddEnemyAnimationTimer);
    scheduleOnce(kAddEnemyAnimationTimer, [this](float dt) { addEnemyAnimation(dt); }, static_cast<float>(delay));
    // The arming time and the delay belong together: armRaidOnBuild() adds them to find when the
    // raid is due, so both must be written whenever the timer is set.
    keyValueStore->setIntegerForKey(SaveData::kRaidSchedule, GameClock::toStored(GameClock::now()));
    keyValueStore->setIntegerForKey(SaveData::kRaidScheduleTime, delay);
    keyValueStore->flush();
}

// The tutorial start, the tutorial scenario and the screenshot exclude one another, in that order.
// The button handlers and the dialog after the ending do not depend on which of them ran.
void MainScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    const bool tutorialEnd = keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false);
    const int progress = keyValueStore->getIntegerForKey(SaveData::kTutorialProgress, 0);
    GameManager* game = GameManager::getInstance();
    if (!tutorialEnd && progress == kTutorialFirstStep) {
        // The progress moves on and is flushed before the dialog opens, so entering the screen
        // again neither repeats the welcome nor sets the counts back to 150.
        keyValueStore->setIntegerForKey(SaveData::kTutorialProgress, kTutorialFirstStep + 1);
        SaveData::setCountFromInteger(*keyValueStore, SaveData::kCurrentCount, kTutorialStartCount);
        SaveData::setCountFromInteger(*keyValueStore, SaveData::kTotalCount, kTutorialStartCount);
        keyValueStore->flush();
        createTutorialDialog(kTutorialWelcomeDialog);
    } else if (!tutorialEnd && progress == kTutorialScenarioStep) {
        scenarioStart(kTutorialScenarioGroup, kTutorialScenarioNumber);
    } else if (!game->screenshotScheduled) {
        // One screenshot a run, taken on the first ordinary entry.
        game->screenshotScheduled = true;
        // The flag is already set when this is scheduled, so another entry during the short delay
        // does not schedule a second screenshot.
        scheduleOnce("saveScreenShot", [this](float dt) { saveScreenShot(dt); }, kScreenshotDelay);
    }

    // The handlers are attached here and not in init(), so the two buttons do not react while the
    // transition is still running.
    if (btnRanking != nullptr) {
        btnRanking->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType type) { onRankingTouched(type); });
    }
    if (btnDoor != nullptr) {
        btnDoor->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType type) { onDoorTouched(type); });
    }

    if (game->returnedFromEnding) {
        createTutorialDialog(kAfterEndingDialog);
        // Clearing the flag makes the dialog and the tracking event happen once per return from
        // the ending.
        game->returnedFromEnding = false;
        ext::GoogleAnalytics::trackEvent("RESULT", "END", "エンディング", 0);
    }
}

// ---- class panels ----

eng::Node* MainScene::classPanel(int classNumber) const {
    // Null when the scroll view or the panel is missing; headingBar() passes that on, and callers
    // test for it before use.
    return scrollMain ? scrollMain->getChildByName(home::classPanelName(classNumber)) : nullptr;
}

eng::Node* MainScene::headingBar(int classNumber) const {
    eng::Node* panel = classPanel(classNumber);
    return panel ? panel->getChildByName("imgStatus") : nullptr;
}

// Must run once per build: the panels are moved relative to where they stand, so a second call
// would shift them again and add a second set of units with the same tags.
void MainScene::setClassBtnEvent() {
    const float shift = verticalShift();
    const bool tutorialEnd = keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false);
    for (int n = 1; n <= home::kClassCount; ++n) {
        eng::Node* panel = classPanel(n);
        if (panel == nullptr) continue;
        panel->setPositionY(panel->getPositionY() + shift);
        const int count = keyValueStore->getIntegerForKey(SaveData::classCountKey(n), 0);
        // The line count covers the units standing in the panel, not the units owned. The units
        // are made anew with the screen, so it restarts at zero and rises with each unit placed
        // below.
        keyValueStore->setIntegerForKey(SaveData::classLineCountKey(n), 0);
        keyValueStore->flush();

        eng::Node* locks[] = {panel->getChildByName("imgLockLeft"), panel->getChildByName("imgLockRight")};
        for (eng::Node* lock : locks) {
            if (lock != nullptr) lock->setLocalZOrder(home::kLockDoorZ);
        }
        if (count >= 1) {
            for (eng::Node* lock : locks) {
                if (lock != nullptr) lock->setVisible(false);
            }
            setHeadingLabel(n);
            // With 40 units owned and a CLASS_SHOW_MAX of 20, twenty are drawn, while the heading
            // still states 40.
            const int shown = std::min(count, Settings::getInt(settings, "common/CLASS_SHOW_MAX"));
            for (int i = 1; i <= shown; ++i) {
                int level = 1;
                // makeCharacter() writes the class's stored level into `level`, which is then
                // handed to moveAnimation() for the walk.
                eng::RefPtr<eng::Sprite> unit = makeCharacter(n, level);
                const int x = kPanelArea.drawX(GameClock::random());
                const int y = kPanelArea.drawY(GameClock::random());
                if (unit == nullptr) continue;
                keyValueStore->setIntegerForKey(SaveData::classLineCountKey(n),
                                                keyValueStore->getIntegerForKey(SaveData::classLineCountKey(n), 0) + 1);
                keyValueStore->flush();
                unit->setPosition(static_cast<float>(x), static_cast<float>(y));
                // Scale and z-order both come from y, so the unit already fits its depth before
                // the first sort.
                unit->setScale(kPanelArea.scaleAt(y));
                // Tags run from 6001 and are unique only within one panel, which is why a unit is
                // addressed by class number and tag together. The unit has to be in the panel
                // before moveAnimation(), which receives just those numbers.
                panel->addChild(unit.get(), kPanelArea.zOrderAt(y), home::kCharacterTagBase + i);
                moveAnimation(n, home::kCharacterTagBase + i, level);
            }
        }

        // A panel without this button keeps its heading and units but cannot open the dialog.
        auto* button = dynamic_cast<eng::ui::Button*>(panel->getChildByName("btnLvUp"));
        if (button == nullptr) continue;
        button->setLocalZOrder(home::kClassButtonZ);
        // Decided once per build: the tutorial's own handler for class 1 until the
        // tutorial is over.
        if (n != 1 || tutorialEnd) {
            button->addTouchEventListener(
                [this, n](eng::Ref*, eng::ui::TouchEventType type) { onClassButtonTouched(n, type); });
        } else {
            button->addTouchEventListener(
                [this](eng::Ref*, eng::ui::TouchEventType type) { onTutorialClassButtonTouched(type); });
        }
    }
    // One timer for the whole screen, so it is set up after the loop and not per panel.
    schedule("updateZorder", [this](float dt) { updateZorder(dt); }, kDepthSortInterval, kRepeatForever,
             kDepthSortFirstDelay);
}

// ---- panel headings ----

double MainScene::classProduction(int classNumber) const {
    // The stored count and level are read at each call, so a purchase has to be written to the
    // store before the heading is refreshed.
    const int count = keyValueStore->getIntegerForKey(SaveData::classCountKey(classNumber), 0);
    const int level = keyValueStore->getIntegerForKey(SaveData::classLevelKey(classNumber), 1);
    const double itemMag = keyValueStore->getBoolForKey(SaveData::classItemKey(classNumber), false)
                               ? Settings::getDouble(settings, "item/class/mag")
                               : 1.0;
    // Level 1 has a factor of exactly 1 and reads no "classes/mag" entry.
    const double levelMag = level >= 2 ? Settings::getDouble(settings, "classes/mag/" + std::to_string(level)) : 1.0;
    // Ten units of fecundity 2 at a level factor of 1.5 with an item factor of 2 produce 2 * (1.5
    // * (10 * 2)) = 60.
    return itemMag * (levelMag * (count * Settings::getDouble(settings, home::classPath(classNumber) + "/fecundity")));
}

std::string MainScene::headingLeftText(const std::string& name, int count) const {
    // The "head_left" text must take its arguments in this order: name, count, unit word.
    return safeFormat(Settings::getString(settings, "classes/head_left"), kHeadingBufferSize, name, count,
                      Settings::getUnitWord(settings, "common/class_unit"));
}

std::string MainScene::headingRightText(double production) const {
    // The number is turned into text with its unit first, so "head_right" receives a single string
    // argument.
    return safeFormat(Settings::getString(settings, "classes/head_right"), kHeadingBufferSize,
                      numberFormatDouble(production, Settings::getUnitWord(settings, "common/unit_power")));
}

void MainScene::addHeadingLabel(eng::Node* bar, HeadingSide side, const std::string& text,
                                const eng::Vec2& position) {
    eng::RefPtr<eng::Label> label = createWithFont(text, kFontFile, kHeadingFontSize);
    if (label == nullptr) return;
    const bool left = side == HeadingSide::Left;
    // Each label is anchored at its outer end, so a longer text grows toward the middle of the bar
    // and not past its edge.
    label->setAnchorPoint(left ? eng::Vec2(0, 0.5f) : eng::Vec2(1, 0.5f));
    label->setPosition(position);
    label->setAlignment(left ? eng::TextHAlignment::LEFT : eng::TextHAlignment::RIGHT);
    label->setColor(eng::Color3B::BLACK);
    setLabelWidth(*label, bar->getContentSize().width);
    // The tag from this slot is how rewriteHeadingLabel() and setClassesLabelHead() find the label
    // again.
    const NodeSlot slot = left ? home::kHeadingLeftLabel : home::kHeadingRightLabel;
    bar->addChild(label.get(), slot.z, slot.tag);
}

void MainScene::rewriteHeadingLabel(eng::Node* bar, HeadingSide side, const std::string& text,
                                    const eng::Vec2& positionIfNew) {
    const int tag = side == HeadingSide::Left ? home::kHeadingLeftLabel.tag : home::kHeadingRightLabel.tag;
    // An existing label keeps its position, font and width and changes only its text; the position
    // argument counts only when the label has to be created.
    if (auto* label = dynamic_cast<eng::Label*>(bar->getChildByTag(tag))) {
        label->setString(text);
    } else {
        addHeadingLabel(bar, side, text, positionIfNew);
    }
}

void MainScene::setHeadingLabel(int classNumber) {
    eng::Node* bar = headingBar(classNumber);
    if (bar == nullptr) return;
    bar->setLocalZOrder(home::kHeadingBarZ);
    // The raise is added to the current position, so each further call would lift the bar another
    // 15. At a build this runs once for each class that has units.
    bar->setPositionY(bar->getPositionY() + kHeadingBarRaise);
    const int count = keyValueStore->getIntegerForKey(SaveData::classCountKey(classNumber), 0);
    const int level = keyValueStore->getIntegerForKey(SaveData::classLevelKey(classNumber), 1);
    // The name depends on the level as well as the class, so it is looked up under
    // "classes/<n>/<level>".
    const std::string name = Settings::getString(settings, home::classLevelPath(classNumber, level) + "/name");
    const float width = bar->getContentSize().width;
    addHeadingLabel(bar, HeadingSide::Left, headingLeftText(name, count), eng::Vec2(50, 55));
    addHeadingLabel(bar, HeadingSide::Right, headingRightText(classProduction(classNumber)),
                    eng::Vec2(width - 40, 55));
}

void MainScene::setClassesLabelHead(int classNumber) {
    eng::Node* bar = headingBar(classNumber);
    if (bar == nullptr) return;
    // A class without units was passed over by setHeadingLabel() at the build, so its bar still
    // stands at the layout height and gets its raise here.
    bar->setPositionY(bar->getPositionY() + kHeadingBarRaise);
    bar->setLocalZOrder(home::kHeadingBarZ);
    const int count = keyValueStore->getIntegerForKey(SaveData::classCountKey(classNumber), 0);
    // One unit at level 1: the class's own production, no multipliers.
    const double production = Settings::getDouble(settings, home::classPath(classNumber) + "/fecundity");
    const float width = bar->getContentSize().width;
    // The old labels are removed by tag before new ones are added; two labels with one tag would
    // overlap, and later rewrites would reach only one of them.
    bar->removeChildByTag(home::kHeadingLeftLabel.tag);
    // The name comes from selectedEntry and not from classNumber, so selectedEntry must already be
    // the entry of this class at its present level.
    addHeadingLabel(bar, HeadingSide::Left, headingLeftText(Settings::getString(selectedEntry, "name"), count),
                    eng::Vec2(50, 55));
    bar->removeChildByTag(home::kHeadingRightLabel.tag);
    addHeadingLabel(bar, HeadingSide::Right, headingRightText(production), eng::Vec2(width - 40, 55));
}

// Unlike the two functions above, this leaves the bar where it stands, so it can run after each
// purchase. It also takes the name from selectedEntry, which must match classNumber.
void MainScene::updateClassesLabel(int classNumber) {
    const int count = keyValueStore->getIntegerForKey(SaveData::classCountKey(classNumber), 0);
    if (eng::Node* bar = headingBar(classNumber)) {
        const eng::Size size = bar->getContentSize();
        // Used only if a label is missing; labels made by the functions above stay at their height
        // of 55.
        const float y = size.height * 0.5f + 20;
        rewriteHeadingLabel(bar, HeadingSide::Left, headingLeftText(Settings::getString(selectedEntry, "name"), count),
                            eng::Vec2(40, y));
        rewriteHeadingLabel(bar, HeadingSide::Right, headingRightText(classProduction(classNumber)),
                            eng::Vec2(size.width - 40, y));
    }
    // The open dialog's lines: the next unit's price and the units owned.
    putDialogLine(slots::kDialogPriceLabel, dialogPriceText(getRelease(classNumber)), -75);
    // The count line sits 40 below the price line.
    putDialogLine(home::kDialogCountLine, dialogCountText(count), -115);
}
