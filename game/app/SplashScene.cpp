#include "game/app/SplashScene.h"

#include "game/common/NotBuiltYet.h"
#include "game/common/SceneFactory.h"

eng::RefPtr<eng::Scene> SplashScene::createScene() { return createSceneHolding<SplashScene>(); }

eng::RefPtr<SplashScene> SplashScene::create() { return eng::createWithInit<SplashScene>(); }

bool SplashScene::init() {
    if (!Common::init()) return false;
    logNotBuiltYet("SplashScene");
    return true;
}
