// Sharing: the screenshot and its crop, the share buttons and the share-finished
// report.

#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "game/common/Common.h"
#include "game/common/NotBuiltYet.h"
#include "game/common/NotificationNames.h"

void Common::saveScreenShot(float) { logNotBuiltYet("saveScreenShot"); }

void Common::screenShotTrimming() { logNotBuiltYet("screenShotTrimming"); }

void Common::setShareBtnEvent() { logNotBuiltYet("setShareBtnEvent"); }

// The Java side's report reaches here on the game thread (the native callback hands
// it over), so the notification is posted and observed there.
void Common::postShareCallBack() {
    eng::log("share callback");
    eng::NotificationCenter::getInstance()->postNotification(notice::kStartShareBoost);
}
