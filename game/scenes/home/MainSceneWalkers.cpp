// The characters of the owned classes on the home screen: the courtyard crowd, whose
// size grows with the number of classes released and by one for every door tap, and
// the units walking in each class panel. Both kinds walk to random points, pause, and
// leave their area when there are more of them than their limit. The depth sort every
// 0.1 s keeps the lower ones in front and larger, and resumes the raid after the app
// has come back from the background.

#include <algorithm>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/app/GameClock.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"
#include "game/scenes/home/HomeNames.h"
#include "game/scenes/home/HomeSlots.h"
#include "game/scenes/home/MainScene.h"
#include "game/scenes/home/WalkArea.h"

namespace {

// Each class released lets five more walkers onto the courtyard.
constexpr int kWalkersPerClass = 5;
// A new walker leaves the door from this far below it.
constexpr float kDoorExitDrop = 100.0f;
// A walker rocks by this much every half second.
constexpr float kRockDegrees = 5.0f;
constexpr float kRockSeconds = 0.5f;

bool isCharacterTag(int tag, int highestNumber) {
    return tag > home::kCharacterTagBase && tag <= home::kCharacterTagBase + highestNumber;
}

// Gives `character` the depth and size of where it stands now in `area`.
void placeInDepth(eng::Node& character, const WalkArea& area) {
    const int y = static_cast<int>(character.getPositionY());
    character.setLocalZOrder(area.zOrderAt(y));
    character.setScale(area.scaleAt(y));
}

}  // namespace

// ---- who walks ----

int MainScene::squareWalkerLimit() {
    // Walkers are tagged from 6001 up, below the enemy's 9000: no setting makes more
    // of them walk at once than those tags number.
    constexpr int kMostWalkers = home::kEnemyTag - home::kCharacterTagBase - 1;
    const int base = std::clamp(Settings::getInt(settings, "common/SQUARE_SHOW_MAX"), 0, kMostWalkers);
    if (keyValueStore->getBoolForKey(SaveData::kBossBattle, false)) return base;
    return std::min(base + kWalkersPerClass * getReleaseClass(), kMostWalkers);
}

int MainScene::drawOwnedClass() {
    if (getReleaseClass() < 1) return 0;
    // Uniform over the owned classes.
    for (;;) {
        const int classNumber = static_cast<int>(GameClock::random() % home::kClassCount) + 1;
        if (keyValueStore->getIntegerForKey(SaveData::classCountKey(classNumber), 0) >= 1) return classNumber;
    }
}

eng::RefPtr<eng::Sprite> MainScene::makeCharacter(int classNumber, int& level) {
    level = keyValueStore->getIntegerForKey(SaveData::classLevelKey(classNumber), 1);
    eng::RefPtr<eng::Sprite> character = eng::Sprite::createWithSpriteFrame(
        classesSheet->getSpriteFrameByName(eng::formatString("%02dchara_lv%02da.png", classNumber, level)));
    if (character != nullptr) character->setAnchorPoint(eng::Vec2(0, 0));
    return character;
}

// ---- courtyard walkers ----

void MainScene::showSquareAnimation() {
    GameManager* game = GameManager::getInstance();
    game->squareWalkerCount = 1;
    game->nextSquareWalkerTag = 1;
    const int limit = squareWalkerLimit();
    for (int i = 0; i < limit; ++i) {
        const int classNumber = drawOwnedClass();
        if (classNumber == 0) return;
        int level = 1;
        eng::RefPtr<eng::Sprite> walker = makeCharacter(classNumber, level);
        const int x = kCourtyardArea.drawX(GameClock::random());
        const int y = kCourtyardArea.drawY(GameClock::random());
        if (walker == nullptr) continue;
        walker->setPosition(static_cast<float>(x), static_cast<float>(y));
        const int tag = home::kCharacterTagBase + game->nextSquareWalkerTag++;
        imgSquare->addChild(walker.get(), kCourtyardArea.zOrderAt(y), tag);
        walker->setScale(kCourtyardArea.scaleAt(y));
        moveSquareAnimation(classNumber, tag, level);
        ++game->squareWalkerCount;
    }
}

void MainScene::addSquareAnimation() {
    const int classNumber = drawOwnedClass();
    if (classNumber == 0) return;
    int level = 1;
    eng::RefPtr<eng::Sprite> walker = makeCharacter(classNumber, level);
    if (walker == nullptr) return;
    // It starts at the door; the next depth sort sizes it.
    const eng::Vec2 door = btnDoor->getPosition();
    const int x = static_cast<int>(door.x - 0.5f * walker->getContentSize().width);
    const int y = static_cast<int>(door.y - kDoorExitDrop);
    walker->setPosition(static_cast<float>(x), static_cast<float>(y));
    GameManager* game = GameManager::getInstance();
    const int tag = home::kCharacterTagBase + game->nextSquareWalkerTag++;
    const int z = kCourtyardArea.zOrderAt(y);
    imgSquare->addChild(walker.get(), z, tag);
    eng::log("add caharacter:%d", z);
    moveSquareAnimation(classNumber, tag, level);
    ++game->squareWalkerCount;
}

void MainScene::moveSquareAnimation(int classNumber, int tag, int level) {
    walkCharacter(imgSquare.get(), kCourtyardArea, tag,
                  [this, classNumber, tag, level] { squareWalkNext(classNumber, tag, level); });
}

void MainScene::squareWalkNext(int classNumber, int tag, int level) {
    // The limit is read anew: the crowd shrinks only at the end of a pause.
    if (squareWalkerLimit() < GameManager::getInstance()->squareWalkerCount - 1) {
        moveOutSquareAnimation(0, tag, 0);
    } else {
        moveSquareAnimation(classNumber, tag, level);
    }
}

void MainScene::moveOutSquareAnimation(int, int tag, int) {
    walkCharacterOut(imgSquare.get(), kCourtyardArea, tag);
    --GameManager::getInstance()->squareWalkerCount;
}

void MainScene::angleSquareAnimation(int tag) {
    eng::Node* walker = imgSquare->getChildByTag(tag);
    if (walker == nullptr) return;
    walker->setAnchorPoint(eng::Vec2(0.5f, walker->getAnchorPoint().y));
    walker->setRotation(walker->getRotation() <= 0 ? kRockDegrees : -kRockDegrees);
    runAction(eng::Sequence::create(eng::DelayTime::create(kRockSeconds),
                                    eng::CallFunc::create([this, tag] { angleSquareAnimation(tag); })));
}

// ---- panel units ----

void MainScene::addClassAnimation(int classNumber, int tag) {
    eng::Node* panel = classPanel(classNumber);
    int level = 1;
    eng::RefPtr<eng::Sprite> unit = makeCharacter(classNumber, level);
    if (panel == nullptr || unit == nullptr) return;
    // It walks in from the panel's left edge.
    unit->setPosition(static_cast<float>(kPanelArea.xOffset), 0);
    panel->addChild(unit.get(), kPanelArea.zOrderAt(0), tag);
    moveAnimation(classNumber, tag, level);
    const std::string lineCount = SaveData::classLineCountKey(classNumber);
    keyValueStore->setIntegerForKey(lineCount, keyValueStore->getIntegerForKey(lineCount, 0) + 1);
    keyValueStore->flush();
}

void MainScene::moveAnimation(int classNumber, int tag, int level) {
    walkCharacter(classPanel(classNumber), kPanelArea, tag,
                  [this, classNumber, tag, level] { panelWalkNext(classNumber, tag, level); });
}

void MainScene::panelWalkNext(int classNumber, int tag, int level) {
    if (Settings::getInt(settings, "common/CLASS_SHOW_MAX") <
        keyValueStore->getIntegerForKey(SaveData::classLineCountKey(classNumber), 0)) {
        moveOutAnimation(classNumber, tag, 0);
    } else {
        moveAnimation(classNumber, tag, level);
    }
}

void MainScene::moveOutAnimation(int classNumber, int tag, int) {
    walkCharacterOut(classPanel(classNumber), kPanelArea, tag);
    const std::string lineCount = SaveData::classLineCountKey(classNumber);
    keyValueStore->setIntegerForKey(lineCount, keyValueStore->getIntegerForKey(lineCount, 0) - 1);
    keyValueStore->flush();
}

// ---- the walk cycle, the same for both kinds ----

void MainScene::walkCharacter(eng::Node* parent, const WalkArea& area, int tag, std::function<void()> next) {
    const int x = area.drawX(GameClock::random());
    const int y = area.drawY(GameClock::random());
    const float pause = pauseSeconds(GameClock::random());
    const float duration = walkSeconds(GameClock::random());
    auto* character = parent ? dynamic_cast<eng::Sprite*>(parent->getChildByTag(tag)) : nullptr;
    if (character == nullptr) return;
    const eng::Vec2 target(static_cast<float>(x), static_cast<float>(y));
    character->setFlippedX(target.x > character->getPositionX());
    // On arrival the scene waits out the pause, then the character goes on.
    character->runAction(eng::Sequence::create(
        eng::MoveTo::create(duration, target), eng::CallFunc::create([this, pause, next = std::move(next)] {
            runAction(eng::Sequence::create(eng::DelayTime::create(pause), eng::CallFunc::create(next)));
        })));
}

void MainScene::walkCharacterOut(eng::Node* parent, const WalkArea& area, int tag) {
    const int x = exitX(GameClock::random());
    const int y = area.drawY(GameClock::random());
    const float duration = walkSeconds(GameClock::random());
    auto* character = parent ? dynamic_cast<eng::Sprite*>(parent->getChildByTag(tag)) : nullptr;
    if (character == nullptr) return;
    const eng::Vec2 target(static_cast<float>(x), static_cast<float>(y));
    character->setFlippedX(target.x > character->getPositionX());
    character->runAction(eng::Sequence::create(eng::MoveTo::create(duration, target),
                                               eng::CallFunc::create([character] { character->removeFromParent(); })));
}

// ---- depth sort ----

void MainScene::updateZorder(float) {
    sortPanelUnits();
    sortCourtyard();
    resumeRaidAfterForeground();
}

void MainScene::sortPanelUnits() {
    for (int n = 1; n <= home::kClassCount; ++n) {
        const int count = keyValueStore->getIntegerForKey(SaveData::classCountKey(n), 0);
        eng::Node* panel = count >= 1 ? classPanel(n) : nullptr;
        if (panel == nullptr) continue;
        // The panel's own children, not a lookup per possible tag.
        for (const eng::RefPtr<eng::Node>& child : panel->getChildren()) {
            if (isCharacterTag(child->getTag(), count)) placeInDepth(*child, kPanelArea);
        }
    }
}

void MainScene::sortCourtyard() {
    if (imgSquare == nullptr) return;
    const int highestWalker = GameManager::getInstance()->nextSquareWalkerTag;
    for (const eng::RefPtr<eng::Node>& child : imgSquare->getChildren()) {
        if (isCharacterTag(child->getTag(), highestWalker)) {
            placeInDepth(*child, kCourtyardArea);
            if (child->getLocalZOrder() < 0) eng::log("updateZ:%d", child->getLocalZOrder());
        } else if (child->getTag() == home::kEnemyTag) {
            placeInDepth(*child, kCourtyardArea);
        }
    }
}

void MainScene::resumeRaidAfterForeground() {
    if (!keyValueStore->getBoolForKey(SaveData::kWillEnterForeground, false) ||
        keyValueStore->getBoolForKey(SaveData::kEnemyDelete, false)) {
        return;
    }
    if (keyValueStore->getBoolForKey(SaveData::kRaidNow, false)) {
        addEnemyAnimation(0);
        keyValueStore->setBoolForKey(SaveData::kWillEnterForeground, false);
        keyValueStore->flush();
        eng::log("復帰！敵襲撃中");
        return;
    }
    // The raid the pause dropped is over: its enemy goes, with its walks. A fresh
    // delay: the time already waited does not count.
    unschedule(kMoveEnemyAnimationTimer);
    removeEnemy();
    const int delay = SaveData::truncateToInt32(nextRaidDelay());
    scheduleEnemyAnimation(delay);
    keyValueStore->setBoolForKey(SaveData::kWillEnterForeground, false);
    keyValueStore->flush();
    eng::log("復帰！敵襲撃まで:%d秒", delay);
}
