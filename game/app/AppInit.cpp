#include "game/app/AppInit.h"

#include "engine/base/Log.h"
#include "game/app/GameApplication.h"
#include "game/common/Common.h"
#include "game/platform/AppShare.h"

extern "C" __attribute__((visibility("default"))) void emberfox_app_init(void*, void*) {
    eng::logWithPriority(eng::LogPriority::Debug, "main", "emberfox_app_init");
    ext::AppShare::setShareFinishedHandler(&Common::postShareCallBack);
    // The host keeps the application until the process ends; constructing it
    // registers it as the running application.
    new GameApplication();
}
