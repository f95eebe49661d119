// The raid enemy on the home screen's courtyard.
//
// The enemy, with its life gauge, walks to random spots and attacks after each walk,
// its losses rising from it in red, until its attacks are spent or the player taps it
// to death; a beaten enemy may be followed by the rewarded-video offer. The raid keys
// and rules are the scene base's.

#include <cmath>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/gfx/Animate.h"
#include "engine/gfx/AnimationCache.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/ProgressTimer.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/app/GameClock.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/Raid.h"
#include "game/common/RaidRules.h"
#include "game/common/Settings.h"
#include "game/platform/AdManager.h"
#include "game/platform/Cobalto.h"
#include "game/scenes/home/CourtyardFoe.h"
#include "game/scenes/home/HomeSlots.h"
#include "game/scenes/home/MainScene.h"
#include "game/scenes/home/WalkArea.h"

namespace {

constexpr char kEnemyFrame[] = "enemy00.png";

// Where the enemy stands and walks: X 50 to 449, Y 0 to 249, in the courtyard's depth.
constexpr WalkArea kEnemyArea{400, 50, 250, kCourtyardArea.zBase, kCourtyardArea.scaleOriginY,
                              kCourtyardArea.scalePerUnit};

// A random spot of the enemy's area, drawn x first.
eng::Vec2 randomEnemySpot() {
    const int x = kEnemyArea.drawX(GameClock::random());
    const int y = kEnemyArea.drawY(GameClock::random());
    return eng::Vec2(static_cast<float>(x), static_cast<float>(y));
}

constexpr float kFadeInSeconds = 1.0f;
constexpr float kFirstWalkDelay = 3.0f;
constexpr float kNextWalkDelay = 0.5f;
constexpr float kFadeOutSeconds = 1.5f;
constexpr float kLossLabelSeconds = 3.0f;
constexpr float kLossLabelRise = 150;
constexpr float kDeathAnimationSeconds = 0.8f;
constexpr float kMovieDialogDelay = 0.1f;

// The video offer's chance comes from ad type "5", slot 0, of the ad-mediation
// settings when they give one, else from the settings' "MOVIE_SHOW".
constexpr char kVideoOfferAdType[] = "5";
// "status_flag" at 1 allows no offer.
constexpr int kNoOfferStatus = 1;

}  // namespace

eng::Sprite* MainScene::findEnemy() const {
    return static_cast<eng::Sprite*>(imgSquare->getChildByTag(home::kEnemyTag));
}

void MainScene::addEnemyAnimation(float) {
    // One enemy and one chain of attacks: a direct call replaces a pending one, and
    // an enemy left on the courtyard goes with its actions.
    unschedule(kAddEnemyAnimationTimer);
    unschedule(kMoveEnemyAnimationTimer);
    imgSquare->removeChildByTag(home::kEnemyTag);

    float fadeIn = 0;  // a raid already running is shown at once
    if (!keyValueStore->getBoolForKey(SaveData::kRaidNow, false)) {
        Sounds::playBgm(raid::kRaidMusic, true);
        // The badge stays on screen in this scene only.
        addBatch(kTabHome);
        keyValueStore->setBoolForKey(SaveData::kTabBatchHome, false);
        recordRaidStart();
        keyValueStore->flush();
        fadeIn = kFadeInSeconds;
    }

    const eng::Vec2 spot = randomEnemySpot();
    eng::RefPtr<eng::Sprite> enemy = makeEnemy(spot);
    imgSquare->addChild(enemy.get(), kEnemyArea.zOrderAt(static_cast<int>(spot.y)), home::kEnemyTag);
    enemy->setOpacity(0);
    enemy->runAction(eng::FadeIn::create(fadeIn).get());

    rescheduleOnce(kMoveEnemyAnimationTimer, [this](float dt) { moveEnemyAnimation(dt); }, kFirstWalkDelay);
}

eng::RefPtr<eng::Sprite> MainScene::makeEnemy(const eng::Vec2& spot) {
    eng::RefPtr<eng::Sprite> enemy = eng::Sprite::createWithSpriteFrameName(kEnemyFrame);
    enemy->setAnchorPoint(eng::Vec2(0, 0));
    enemy->setPosition(spot);
    enemy->setScale(kEnemyArea.scaleAt(static_cast<int>(spot.y)));
    const eng::Size size = enemy->getContentSize();
    enemyLifeGauge = foe::addLifeGauge(enemy.get(), eng::Vec2(size.width * 0.5f, size.height - 50));
    foe::addTapButton(enemy.get(), kEnemyFrame,
                      [this](eng::Ref* sender, eng::ui::TouchEventType type) { onEnemyTouched(sender, type); });
    return enemy;
}

void MainScene::moveEnemyAnimation(float) {
    if (!keyValueStore->getBoolForKey(SaveData::kRaidNow, false)) return;
    const eng::Vec2 target = randomEnemySpot();
    const float seconds = static_cast<float>(GameClock::random() % 50 + 40) / 10.0f;
    eng::Sprite* enemy = findEnemy();
    if (enemy == nullptr) return;
    // It faces the way it walks.
    enemy->setFlippedX(target.x <= enemy->getPositionX());
    enemy->runAction(eng::Sequence::create(eng::MoveTo::create(seconds, target),
                                           eng::CallFunc::create([this] { startEnemyAttack(); }))
                         .get());
}

void MainScene::startEnemyAttack() {
    eng::Sprite* enemy = findEnemy();
    enemy->stopActionByTag(home::kEnemyAttackActionTag);
    // The attack is counted when it starts, before its loss.
    keyValueStore->setIntegerForKey(SaveData::kRaidAttack, RaidRules::attacksLeftAfter(getRaidAttacksLeft(), 1));
    keyValueStore->flush();
    Sounds::playSE(raid::kHitEffect);
    eng::RefPtr<eng::Sequence> attack =
        eng::Sequence::create(eng::Animate::create(animationCache->getAnimation(raid::kAttackAnimation)),
                              eng::CallFunc::create([this] { resolveRaidAttack(); }));
    attack->setTag(home::kEnemyAttackActionTag);
    enemy->runAction(attack.get());
}

void MainScene::resolveRaidAttack() {
    eng::Sprite* enemy = findEnemy();
    enemy->stopActionByTag(home::kEnemyAttackActionTag);
    showLossLabel(enemy, takeRaidLoss());

    if (getRaidAttacksLeft() >= 1) {
        rescheduleOnce(kMoveEnemyAnimationTimer, [this](float dt) { moveEnemyAnimation(dt); }, kNextWalkDelay);
        return;
    }
    // The enemy has spent its attacks.
    enemy->stopAllActions();
    scheduleEnemyAnimation(SaveData::truncateToInt32(nextRaidDelay()));
    endRaid(kRaidOutcomeAttacksSpent);
    enemy->runAction(eng::Sequence::create(eng::FadeOut::create(kFadeOutSeconds),
                                           eng::CallFunc::create([this] { removeEnemyAndResumeMusic(); }))
                         .get());
}

void MainScene::showLossLabel(eng::Sprite* enemy, double loss) {
    const long long shown = SaveData::truncateToInt64(std::floor(loss));
    eng::RefPtr<eng::Label> label =
        createWithFont("-" + numberFormat(shown, Settings::getUnitWord(settings, "common/unit")), kFontFile, 40);
    label->setAlignment(eng::TextHAlignment::CENTER);
    // Measured on the enemy's unscaled size.
    const eng::Size size = enemy->getContentSize();
    label->setPosition(eng::Vec2(enemy->getPositionX() + size.width * 0.5f, enemy->getPositionY() + size.height));
    imgSquare->addChild(label.get(), home::kLossLabel.z, home::kLossLabel.tag);
    label->setColor(eng::Color3B(255, 0, 0));
    label->runAction(eng::FadeOut::create(kLossLabelSeconds).get());
    label->runAction(eng::Sequence::create(eng::MoveBy::create(kLossLabelSeconds, eng::Vec2(0, kLossLabelRise)),
                                           eng::CallFunc::create([this] { removeLossLabel(); }))
                         .get());
}

void MainScene::onEnemyTouched(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    if (!foe::strike(*enemyLifeGauge, 100 / (getReleaseClass() + 2))) return;

    // Beaten off.
    scheduleEnemyAnimation(SaveData::truncateToInt32(nextRaidDelay()));
    static_cast<eng::ui::Button*>(sender)->setEnabled(false);
    findEnemy()->stopAllActions();
    keyValueStore->setIntegerForKey(SaveData::kBeatOffCount,
                                    keyValueStore->getIntegerForKey(SaveData::kBeatOffCount, 0) + 1);
    keyValueStore->setIntegerForKey(SaveData::kRaidAttack, getRaidAttackSetting());
    endRaid(kRaidOutcomeBeaten);
    enemyDeathAnimation();
}

void MainScene::enemyDeathAnimation() {
    eng::Sprite* enemy = findEnemy();
    eng::RefPtr<eng::RepeatForever> death =
        eng::RepeatForever::create(eng::Animate::create(animationCache->getAnimation(raid::kDeathAnimation)).get());
    death->setTag(home::kEnemyDeathActionTag);
    enemy->runAction(death.get());
    runAction(eng::Sequence::create(eng::DelayTime::create(kDeathAnimationSeconds),
                                    eng::CallFunc::create([this] { stopDeathAnimation(); }))
                  .get());
    enemy->runAction(eng::Sequence::create(eng::FadeOut::create(kFadeOutSeconds),
                                           eng::CallFunc::create([this] { removeEnemy(); }))
                         .get());

    if (keyValueStore->getIntegerForKey(SaveData::kStatusFlag, 2) != kNoOfferStatus) offerVideoByChance();
    Sounds::playBgm(raid::kMainMusic, true);
}

void MainScene::offerVideoByChance() {
    const uint32_t roll = GameClock::random() % 100;
    int chance = Settings::getInt(adFrequency, "MOVIE_SHOW");
    // Without ad settings the lookup gives Cobalto::kAbsent, which allows no offer.
    if (const int frequency = Cobalto::getFrequency(kVideoOfferAdType, 0); frequency != 0) chance = frequency;
    if (static_cast<int>(roll) < chance && Ads::AdManager::canShowVideo()) {
        scheduleOnce(kMovieDialogTimer, [this](float dt) { createMovieDialog(dt); }, kMovieDialogDelay);
    }
}

void MainScene::removeLossLabel() { imgSquare->removeChildByTag(home::kLossLabel.tag); }

void MainScene::removeEnemyAndResumeMusic() {
    removeEnemy();
    Sounds::playBgm(raid::kMainMusic, true);
}

void MainScene::stopDeathAnimation() {
    if (eng::Sprite* enemy = findEnemy()) enemy->stopActionByTag(home::kEnemyDeathActionTag);
}

void MainScene::removeEnemy() { imgSquare->removeChildByTag(home::kEnemyTag); }
