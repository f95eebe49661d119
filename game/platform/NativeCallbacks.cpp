#include "game/platform/NativeCallbacks.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/platform/AppShare.h"

namespace {

constexpr char kBackFromShare[] = "シェアポップアップ閉じてアプリ画面に戻ってきた";

}  // namespace

extern "C" {

void Java_org_gameshell_cpp_AppActivity_unityAdsCallBack(void*, void*) { eng::log("%s", kBackFromShare); }

void Java_org_gameshell_cpp_AppActivity_postShareNotification(void*, void*) {
    eng::log("%s", kBackFromShare);
    eng::Director* director = eng::Director::getInstance();
    if (!director) {
        eng::log("share callback before the engine has started: ignored");
        return;
    }
    // The handler touches the notification centre and the store, which belong to the
    // game thread; the handler is read there too, so setting it needs no lock.
    director->runOnGameThread([] {
        if (const ext::AppShare::ShareFinishedHandler handler = ext::AppShare::getShareFinishedHandler()) handler();
    });
}

}
