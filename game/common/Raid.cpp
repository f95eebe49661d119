// Raids: the enemy that turns up at random intervals and, attack by attack, takes a
// share of the current count. Here are the rules every raid shares (the delay to the
// next raid, the loss of one attack, the start and the end of a raid in the store)
// and the raid of the class, shop and record screens, which runs as timers and
// actions on the scene layer without drawing the enemy.

#include <cstdint>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Animation.h"
#include "engine/gfx/AnimationCache.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/GameClock.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/Common.h"
#include "game/common/NodeSlots.h"
#include "game/common/NotificationNames.h"
#include "game/common/Raid.h"
#include "game/common/RaidRules.h"
#include "game/common/Settings.h"

namespace {

// A new raid's first attack waits this long before moveEnemy's own wait, and every
// further attack this long after the one before.
constexpr float kFirstAttackDelay = 5.0f;
constexpr float kNextAttackDelay = 0.5f;

// A frame animation of the raid enemy, built from frames of the classes sheet.
struct EnemyAnimation {
    const char* name;
    std::vector<const char*> frames;
    float delayPerFrame;
    bool restoreOriginalFrame;
};

eng::RefPtr<eng::Animation> buildAnimation(const EnemyAnimation& enemyAnimation) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    std::vector<eng::RefPtr<eng::SpriteFrame>> shown;
    for (const char* frame : enemyAnimation.frames) {
        if (eng::SpriteFrame* found = frames->getSpriteFrameByName(frame)) shown.emplace_back(found);
    }
    eng::RefPtr<eng::Animation> animation =
        eng::Animation::createWithSpriteFrames(shown, enemyAnimation.delayPerFrame, 1);
    animation->setRestoreOriginalFrame(enemyAnimation.restoreOriginalFrame);
    return animation;
}

bool onRecordScreen() { return GameManager::getInstance()->sceneId == kSceneRecord; }

}  // namespace

void Common::animationInit() {
    static const EnemyAnimation kAnimations[] = {
        {raid::kDeathAnimation, {"enemy_death00.png", "enemy_death01.png"}, 0.4f, false},
        {raid::kAttackAnimation, {"enemy02.png", "enemy03.png"}, 0.5f, true},
    };
    for (const EnemyAnimation& enemyAnimation : kAnimations) {
        animationCache->addAnimation(buildAnimation(enemyAnimation).get(), enemyAnimation.name);
    }
}

float Common::nextRaidDelay() {
    return static_cast<float>(RaidRules::drawDelaySeconds(Settings::getInt(settings, "common/ENEMY_SECOND"),
                                                          Settings::getInt(settings, "common/ENEMY_SECOND_SUM")));
}

void Common::rescheduleOnce(const char* timer, eng::Node::TimerCallback target, float delay) {
    unschedule(timer);
    scheduleOnce(timer, std::move(target), delay);
}

int Common::getRaidAttackSetting() { return Settings::getInt(settings, "common/RAID_ATTACK"); }

int Common::getRaidAttacksLeft() {
    return keyValueStore->getIntegerForKey(SaveData::kRaidAttack, getRaidAttackSetting());
}

void Common::recordRaidStart() {
    keyValueStore->setBoolForKey(SaveData::kRaidNow, true);
    const int raidNumber = keyValueStore->getIntegerForKey(SaveData::kRaidCount, 0) + 1;
    keyValueStore->setIntegerForKey(SaveData::kRaidCount, raidNumber);
    keyValueStore->setIntegerForKey(SaveData::kRaidAttack, getRaidAttackSetting());
    keyValueStore->setStringForKey(SaveData::raidDatetimeKey(raidNumber), getDateTimeString());
}

double Common::takeRaidLoss() {
    const double count = SaveData::getCountValue(*keyValueStore, SaveData::kCurrentCount);
    // The share is a single-precision setting, widened before the product; a share of
    // nothing or less takes and records nothing. A loss above the whole count is
    // refused, and nothing taken, but the records still grow by it.
    const float share = Settings::getFloat(settings, "common/RAID_ATTACK_MAG");
    const double loss = share > 0 ? count * static_cast<double>(share) : 0.0;
    subtractCurrentCount(SaveData::truncateToInt64(loss));
    const auto addToRecord = [this, loss](const std::string& key) {
        SaveData::setCountFromDouble(*keyValueStore, key, SaveData::getCountValue(*keyValueStore, key) + loss);
    };
    addToRecord(SaveData::kRaidLostTotalCount);
    addToRecord(SaveData::raidLostCountKey(keyValueStore->getIntegerForKey(SaveData::kRaidCount, 0)));
    keyValueStore->flush();
    return loss;
}

void Common::endRaid(int outcome) {
    hideBatch(kTabHome);
    keyValueStore->setBoolForKey(SaveData::kRaidNow, false);
    const int raidNumber = keyValueStore->getIntegerForKey(SaveData::kRaidCount, 0);
    keyValueStore->setIntegerForKey(SaveData::beatOffPatternKey(raidNumber), outcome);
    keyValueStore->flush();
}

void Common::addEnemy(float) {
    Sounds::playBgm(raid::kRaidMusic, true);
    addBatch(kTabHome);
    recordRaidStart();
    keyValueStore->flush();
    if (onRecordScreen()) eng::NotificationCenter::getInstance()->postNotification(notice::kUpdateAttackStatus);
    rescheduleOnce(kMoveEnemyTimer, [this](float dt) { moveEnemy(dt); }, kFirstAttackDelay);
}

void Common::moveEnemy(float) {
    // One chain of attacks: this call replaces a pending call and a wait that runs.
    // A raid under way has no next raid armed: a timer left from before a pause
    // would start a second raid on top of it.
    unschedule(kMoveEnemyTimer);
    stopActionByTag(slots::kRaidWaitActionTag);
    unschedule(kAddEnemyTimer);
    const float wait = static_cast<float>(GameClock::random() % 50 + 50) / 10.0f;
    eng::RefPtr<eng::Sequence> attack =
        eng::Sequence::create(eng::DelayTime::create(wait), eng::CallFunc::create([this] { raidAttack(); }));
    attack->setTag(slots::kRaidWaitActionTag);
    runAction(attack.get());
}

void Common::raidAttack() {
    keyValueStore->setIntegerForKey(SaveData::kRaidAttack, RaidRules::attacksLeftAfter(getRaidAttacksLeft(), 1));
    takeRaidLoss();
    if (onRecordScreen()) eng::NotificationCenter::getInstance()->postNotification(notice::kUpdateLostStatus);

    // A raid cleared meanwhile (the app went away, raids were removed) arms nothing.
    if (!keyValueStore->getBoolForKey(SaveData::kRaidNow, false)) return;
    if (getRaidAttacksLeft() >= 1) {
        rescheduleOnce(kMoveEnemyTimer, [this](float dt) { moveEnemy(dt); }, kNextAttackDelay);
        return;
    }
    // The raid is over: the next one is armed.
    const float delay = nextRaidDelay();
    rescheduleOnce(kAddEnemyTimer, [this](float dt) { addEnemy(dt); }, delay);
    keyValueStore->setIntegerForKey(SaveData::kRaidSchedule, GameClock::toStored(GameClock::now()));
    keyValueStore->setIntegerForKey(SaveData::kRaidScheduleTime, GameClock::toStored(static_cast<int64_t>(delay)));
    endRaid(kRaidOutcomeAttacksSpent);
    Sounds::playBgm(raid::kMainMusic, true);
}
