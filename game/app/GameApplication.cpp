/*
 * Takes the game through launch, return to the foreground and the end of the ad-settings request.
 * Launch and foreground both branch on kTutorialEnd in the key-value store: once it is set they
 * cancel the booked notices and then run setRaidData. Until then, launch resets the stored
 * progress and a return only restarts the frame loop. State passes through the store, flushed
 * after each group of writes, and through the GameManager singleton.
 */
#include "game/app/GameApplication.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/View.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/LayoutActionManager.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/GameClock.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/app/SplashScene.h"
#include "game/common/Settings.h"
#include "game/platform/AdManager.h"
#include "game/platform/Cobalto.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/LocalNotification.h"
#include "game/platform/OpenUrl.h"

namespace {

constexpr int kClassCount = 11;
constexpr int kAdSettingsDone = 2;

eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

}  // namespace

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() {
    eng::ui::LayoutReader::destroyInstance();
    eng::ui::LayoutActionManager::destroyInstance();
}

bool GameApplication::onLaunchFinished() {
    eng::Director* director = eng::Director::getInstance();
    // A view that is already set is kept; one is created only when there is none, since the window
    // size below is read after it.
    if (director->getView() == nullptr) director->setView(eng::View::create("My Game"));
    eng::View* view = director->getView();
    const eng::Size window = director->getWinSize();

    // Must come before the first scene, so that the stored defaults exist by the time it is built.
    initGameData();
    initAds(eng::Vec2(window.width, window.height), window.height - 100, kDesignWidth / window.width);
    if (store().getBoolForKey(SaveData::kTutorialEnd, false)) {
        localNotificationCancel();
        setRaidData();
    }

    // The ratio in single precision, compared with the double 0.74: a screen of
    // exactly 0.74 rounds to just above it and shows the whole design area.
    const float ratio = window.width / window.height;
    // A 768 x 1024 screen gives 0.75 and takes SHOW_ALL; 1080 x 1920 gives 0.5625 and takes
    // FIXED_WIDTH.
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                  static_cast<double>(ratio) > kShowAllRatio ? eng::ResolutionPolicy::SHOW_ALL
                                                                             : eng::ResolutionPolicy::FIXED_WIDTH);
    // Asks for the size again because `window` was read before the design resolution was set.
    director->setContentScaleFactor(kDesignWidth / director->getWinSize().width);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    // Set before createScene, so code run while the splash scene is built already sees this id.
    GameManager::getInstance()->sceneId = kSceneLaunch;
    director->runWithScene(SplashScene::createScene());
    ext::GoogleAnalytics::trackView("プレイ中");
    store().setBoolForKey(SaveData::kDidFinishLaunching, true);
    store().flush();
    Cobalto::loadCobalto(&GameApplication::loadCobaltoCallBack);
    return true;
}

void GameApplication::onEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    if (!store().getBoolForKey(SaveData::kTutorialEnd, false)) return;
    // Stored and flushed before the replay, so the mark is there when setRaidData runs.
    store().setBoolForKey(SaveData::kWillEnterForeground, true);
    store().flush();
    localNotificationCancel();
    setRaidData();
}

void GameApplication::initGameData() {
    eng::KeyValueStore& kv = store();
    // Zero means not yet recorded, so the start time is written once and later launches keep it.
    if (kv.getIntegerForKey(SaveData::kGameStartTime, 0) == 0) {
        kv.setIntegerForKey(SaveData::kGameStartTime, GameClock::toStored(GameClock::now()));
    }
    kv.flush();
    if (kv.getBoolForKey(SaveData::kTutorialEnd, false)) return;

    // Reached on every launch until the tutorial is finished, so a tutorial left halfway starts
    // over with zeroed counts.
    kv.setIntegerForKey(SaveData::kTutorialProgress, 0);
    SaveData::setCountFromInteger(kv, SaveData::kCurrentCount, 0);
    SaveData::setCountFromInteger(kv, SaveData::kTotalCount, 0);
    SaveData::setCountFromDouble(kv, SaveData::kFecundity, 0);
    SaveData::setCountFromInteger(kv, SaveData::kHighestCount, 0);
    SaveData::setCountFromInteger(kv, SaveData::kTapCount, 0);
    // Class keys are numbered from 1, and a class with a count of 0 still has level 1.
    for (int n = 1; n <= kClassCount; ++n) {
        kv.setIntegerForKey(SaveData::classCountKey(n), 0);
        kv.setIntegerForKey(SaveData::classLevelKey(n), 1);
        kv.setBoolForKey(SaveData::classItemKey(n), false);
    }
    kv.setIntegerForKey(SaveData::kDefenseCount, 1);
    kv.setIntegerForKey(SaveData::kDefenseMax, 1);
    kv.flush();
}

void GameApplication::initAds(eng::Vec2, float, float) {}

void GameApplication::localNotificationCancel() {
    const eng::ValueMap notice = Settings::getMap(getSettings(), "notice");
    // The raid warnings the pause handler books are tags 1 to 3; no other tag can be pending.
    const int lastTag = std::min(Settings::getInt(notice, "local_notice_count"), int{kLocalNoticeLastRaid});
    // A count of 2 cancels tags 1 and 2, a count of 10 is cut to 3, and 0 or less skips the loop;
    // the daily reminder is cancelled in each case.
    for (int tag = kLocalNoticeFirstRaid; tag <= lastTag; ++tag) {
        LocalNotification::cancel(tag);
    }
    LocalNotification::cancel(kLocalNoticeDailyReminder);
}

eng::ValueMap GameApplication::getSettings() { return Settings::load(); }

// Static, so it reaches its state through the singletons; `status` is only logged and does not
// change the steps that follow.
void GameApplication::loadCobaltoCallBack(int status) {
    eng::log("loadCobaltoCallBack:%d", status);
    GameManager* game = GameManager::getInstance();
    game->apiLevel = OpenUrl::getApiLevel();
    eng::log("apiLevel%d", game->apiLevel);
    game->fontMode = 1;
    store().setIntegerForKey(SaveData::kStatusFlag, kAdSettingsDone);
    store().flush();
    eng::log("status_flag:%d", store().getIntegerForKey(SaveData::kStatusFlag, 0));
    eng::log("広告初期化");
    Ads::AdManager::loadInterstitialAd();
}
