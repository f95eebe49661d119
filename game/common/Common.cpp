/*
 * Sets up whatever scene is being constructed and supplies its interstitial helpers. The
 * constructor fills the settings and store members first, since its later steps read them, then
 * does the tab-scene work, and then the raid, advert, ranking and music steps. Those steps pass no
 * results to each other; they communicate through flags in the key-value store, so a raid or boost
 * carries over from one scene object to the next. Timers, the delayed advert and the notification
 * observer call back into the scene after construction.
 */
#include "game/common/Common.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/AnimationCache.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/app/GameClock.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/NotificationNames.h"
#include "game/common/SceneKinds.h"
#include "game/common/Settings.h"
#include "game/platform/AdManager.h"
#include "game/platform/Cobalto.h"
#include "game/platform/LobiInterface.h"

namespace {

// These ids are compared with the stored kPlayBgmId and also passed to playBgm, so both uses must
// keep the same numbering.
constexpr int kMainMusic = 1;
constexpr int kRaidMusic = 4;

// The mediation slots of ad type "3" that replace the settings' own chances.
constexpr const char* kInterstitialAdType = "3";

}  // namespace

Common::Common() {
    animationCache = eng::AnimationCache::getInstance();
    settings = getSettings();
    adFrequency = Settings::getMap(settings, "adFrequency");
    keyValueStore = eng::KeyValueStore::getInstance();

    if (isTabScene(GameManager::getInstance()->sceneId)) {
        createNaviBar(0);
        // The boost flag lives in the store, so each newly built tab scene starts its own
        // countdown for a boost begun elsewhere. The first tick comes after one second.
        if (keyValueStore->getIntegerForKey(SaveData::kIsBoost, 0) != 0) {
            schedule(kBoostCountdownTimer, [this](float dt) { boostItemTimeCount(dt); }, 1.0f, kRepeatForever, 1.0f);
        }
        loadTabSceneSheets();
        animationInit();
    }
    restoreRaid();
    // Must run before sendRankingAfterLaunch, which clears the launch flag tested here. In the
    // reverse order the first scene after a launch could already show an interstitial.
    rollPageTransitionInterstitial();
    sendRankingAfterLaunch();
    applyMusicRule();
    eng::NotificationCenter::getInstance()->addObserver(this, notice::kMovieShow,
                                                         [this](eng::Ref* sender) { callMovieDialog(sender); });
    Sounds::stopAllSe();
}

Common::~Common() {
    // The observer's lambda captures this, so leaving it registered would let a later notification
    // call into a destroyed scene.
    if (auto* center = eng::NotificationCenter::getInstance()) center->removeAllObservers(this);
}

void Common::loadTabSceneSheets() {
    // The order in which the sheets go into the cache.
    struct Sheet {
        const char* file;
        // A pointer to member names the field to fill without needing an object, which lets the
        // table be a compile-time constant shared by all scenes.
        eng::SpriteFrameCache* Common::*member;
    };
    static constexpr Sheet kSheets[] = {
        {"uilayout/common/common.plist", &Common::commonSheet},
        {"uilayout/common/head_foot.plist", &Common::headFootSheet},
        {"uilayout/item/item_icon.plist", &Common::itemIconSheet},
        {"uilayout/item/item_dialog.plist", &Common::itemDialogSheet},
        {"uilayout/classes/classes.plist", &Common::classesSheet},
        {"uilayout/classes/class_icon.plist", &Common::classIconSheet},
        {"uilayout/classes/class_dialog01.plist", &Common::classDialogSheet01},
        {"uilayout/classes/class_dialog02.plist", &Common::classDialogSheet02},
    };
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    for (const Sheet& sheet : kSheets) {
        cache->addSpriteFramesWithFile(sheet.file);
        // Every sheet member receives the same shared cache, not a cache of its own. In scenes
        // that are not tabs the members stay null.
        this->*sheet.member = cache;
    }
}

void Common::restoreRaid() {
    const int sceneId = GameManager::getInstance()->sceneId;
    if (!keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false) ||
        keyValueStore->getBoolForKey(SaveData::kEnemyDelete, false) || !isOffHomeTab(sceneId)) {
        return;
    }
    // A raid already running needs only its attack chain restarted on this new scene, so the
    // stored start time and delay are left untouched.
    if (keyValueStore->getBoolForKey(SaveData::kRaidNow, false)) {
        scheduleOnce(kMoveEnemyTimer, [this](float dt) { moveEnemy(dt); }, 0.5f);
        eng::log("敵襲撃中");
        return;
    }
    // What is left of the stored delay, so that leaving and coming back does not
    // lengthen the wait. A timer never armed, or cleared by the pause, gets a fresh
    // delay: counted from 1970 it would start a raid at once.
    const int64_t now = GameClock::now();
    const int64_t armedAt = keyValueStore->getIntegerForKey(SaveData::kRaidSchedule, 0);
    const int64_t delay = keyValueStore->getIntegerForKey(SaveData::kRaidScheduleTime, 0);
    // With a stored delay of 300, armed at 1000 and read at 1120, this gives 300 + (1000 - 1120) =
    // 180 seconds.
    const int32_t remaining = armedAt == 0 ? SaveData::truncateToInt32(nextRaidDelay())
                                           : GameClock::toStored(delay + (armedAt - now));
    scheduleOnce(kAddEnemyTimer, [this](float dt) { addEnemy(dt); }, static_cast<float>(remaining));
    // The start time and the delay form a pair and must change together. Storing only the new time
    // would restart the full wait, and storing only the remainder would subtract the elapsed time
    // twice.
    keyValueStore->setIntegerForKey(SaveData::kRaidSchedule, GameClock::toStored(now));
    keyValueStore->setIntegerForKey(SaveData::kRaidScheduleTime, remaining);
    keyValueStore->flush();
    eng::log("敵襲撃まで:%d秒", remaining);
}

void Common::rollPageTransitionInterstitial() {
    // Drawn on every construction, whether or not an ad can be due.
    const int roll = static_cast<int>(GameClock::random() % 100);
    const int sceneId = GameManager::getInstance()->sceneId;
    // A missing tutorial flag reads as false, so a new player gets no interstitial here.
    if (keyValueStore->getBoolForKey(SaveData::kAdDelete, false) ||
        !keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false) ||
        keyValueStore->getBoolForKey(SaveData::kDidFinishLaunching, false) || !isTabScene(sceneId)) {
        return;
    }
    // On the home scene a raid uses its own chance without the progress bonus, and a failed roll
    // ends here instead of falling through to the ordinary chance. Other tabs use the ordinary
    // chance even during a raid.
    if (keyValueStore->getBoolForKey(SaveData::kRaidNow, false) && sceneId == kSceneHome) {
        if (roll < interstitialChance("RAID_NOW", kInterstitialTabChangeDuringRaid)) {
            showInterstitial(kInterstitialTabChangeDuringRaid);
            eng::log("襲撃時インタースティシャル:%d", roll + 1);
        }
        return;
    }
    // The roll runs from 0 to 99, so a chance of 10 with a bonus of 3 succeeds for rolls 0 to 12,
    // which is 13 percent. The log prints the roll as 1 to 100.
    if (roll < interstitialChance("PAGE_TRANSITION", kInterstitialTabChange) + interstitialProgressBonus()) {
        showInterstitial(kInterstitialTabChange);
        eng::log("遷移時インタースティシャル:%d", roll + 1);
    }
}

int Common::interstitialChance(const char* adFrequencyKey, int slot) {
    const int frequency = Cobalto::getFrequency(kInterstitialAdType, slot);
    // A mediation value of 0 does not turn the slot off; it hands the decision to the settings.
    // With 0 and a setting of 20 the result is 20, with 5 it is 5.
    return frequency != 0 ? frequency : Settings::getInt(adFrequency, adFrequencyKey);
}

int Common::interstitialProgressBonus() {
    return keyValueStore->getIntegerForKey(SaveData::kReincarnation, 0) >= 1 ? 11 : getReleaseClass();
}

void Common::sendRankingAfterLaunch() {
    if (!keyValueStore->getBoolForKey(SaveData::kDidFinishLaunching, false)) return;
    if (keyValueStore->getIntegerForKey(SaveData::kReincarnation, 0) >= 1) {
        LobiInterface::sendReincarnationRanking();
    }
    // Cleared even when no ranking was sent, so only the first scene built after the flag is set
    // takes this path.
    keyValueStore->setBoolForKey(SaveData::kDidFinishLaunching, false);
    keyValueStore->flush();
}

void Common::applyMusicRule() {
    // Music that already matches is left playing.
    const int playing = keyValueStore->getIntegerForKey(SaveData::kPlayBgmId, 0);
    const bool raid = keyValueStore->getBoolForKey(SaveData::kRaidNow, false);
    // An unset id reads as 0 and matches neither track, so music starts in either state.
    if (playing != kMainMusic && !raid) {
        Sounds::playBgm(kMainMusic, true);
    } else if (playing != kRaidMusic && raid) {
        Sounds::playBgm(kRaidMusic, true);
    }
}

eng::ValueMap Common::getSettings() { return Settings::load(); }

void Common::positionFillDefference(eng::Node* node) {
    node->setAnchorPoint(eng::Vec2(0, 1));
    // The y axis points up, so the window height is its top edge. A layout 960 high in a window of
    // 1136 leaves its 176 spare units at the bottom.
    node->setPosition(eng::Vec2(0, eng::Director::getInstance()->getWinSize().height));
}

void Common::showInterstitial(int slot) {
    // The mask keeps 0 to 3, so a random value of 6 gives 2, then 5, then 0.5 seconds.
    const float delay = static_cast<float>((GameClock::random() & 3) + 3) / 10.0f;
    // The slot is captured by value because the callback runs after this function has returned.
    runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                    eng::CallFunc::create([slot] { Ads::AdManager::showInterstitialAd(slot); })));
}

void Common::editBoxEditingDidBegin(eng::ui::EditBox* editBox) {
    eng::log("editBoxEditingDidBegin:%s", editBox->getText().c_str());
}

void Common::editBoxEditingDidEnd(eng::ui::EditBox* editBox) {
    eng::log("editBoxEditingDidEnd:%s", editBox->getText().c_str());
}

void Common::editBoxTextChanged(eng::ui::EditBox*, const std::string& text) {
    eng::log("editBoxTextChanged:%s", text.c_str());
}

void Common::editBoxReturn(eng::ui::EditBox* editBox) { eng::log("editBoxReturn:%s", editBox->getText().c_str()); }
