#pragma once
// The game's application object: the engine calls it once when launching has
// finished, and whenever the app goes to the background and comes back. The launch
// handler writes the first-run defaults, replays the time away once the tutorial is
// over, fits the 640 x 1136 design area to the screen, runs the splash scene and
// starts the ad-settings request.
//
// One instance per process, made by the app-init entry (AppInit.h); constructing it
// registers it as the engine's running application. Game thread only.

#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/core/Application.h"

#include <string>

// The tags of the local notifications: 1 to 3 raid warnings, 555 the daily reminder.
enum LocalNoticeTag {
    kLocalNoticeFirstRaid = 1,
    kLocalNoticeLastRaid = 3,
    kLocalNoticeDailyReminder = 555,
};

class GameApplication : private eng::Application {
public:
    // The design area every scene is laid out in.
    static constexpr float kDesignWidth = 640;
    static constexpr float kDesignHeight = 1136;
    // Screens wider than this (width / height) show the whole design area; narrower
    // ones fix the design width.
    static constexpr double kShowAllRatio = 0.74;

    GameApplication();
    ~GameApplication() override;

    // The date helpers of the notification schedule and the offline replay, all at
    // UTC+9 whatever the device's time zone (GameApplicationBackground.cpp).
    virtual bool isLeapYear(int year);
    // "MM/DD hh:mm" (month, day, hour, minute) of that moment.
    virtual std::string getDateFormatString(int epochSeconds);
    // The hour (0 to 23) of the moment `offsetSeconds` from now.
    virtual int getDateHour(int offsetSeconds);
    // Seconds from now to the next full `hour` o'clock (1 to 86,400); logs the time
    // now and the wait.
    virtual int getHourTime(int hour);
    // Cancels the raid warnings (tags 1 to notice/local_notice_count) and the daily reminder.
    virtual void localNotificationCancel();
    // Replays the production and the raids of the time spent in the background, once
    // per pause (OfflineReplay.cpp).
    virtual void setRaidData();
    // Writes the first-run defaults; a finished tutorial keeps every value.
    virtual void initGameData();
    // The ad hook of the launch; does nothing.
    virtual void initAds(eng::Vec2 windowSize, float bannerY, float scale);

    bool onLaunchFinished() override;
    // Stops the frame loop, records when the app left, drops the live raid and books
    // the daily reminder and the warnings of the raids to come while it is closed.
    void onEnterBackground() override;
    void onEnterForeground() override;

    // The settings tree, read afresh (the writable server copy when it exists).
    static eng::ValueMap getSettings();
    // Called on the game thread when the ad-settings request has finished.
    static void loadCobaltoCallBack(int status);

private:
    // Draws the arrival times of the raids of the time away, stores them for the
    // offline replay and books the warnings of the first ones.
    void raidNoticeSchedule(const eng::ValueMap& notice);
};
