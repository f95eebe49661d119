#include "game/app/LoadingScene.h"

#include "game/common/NotBuiltYet.h"
#include "game/common/SceneFactory.h"

eng::RefPtr<eng::Scene> LoadingScene::createScene() { return createSceneHolding<LoadingScene>(); }

eng::RefPtr<LoadingScene> LoadingScene::create() { return eng::createWithInit<LoadingScene>(); }

bool LoadingScene::init() {
    if (!Common::init()) return false;
    logNotBuiltYet("LoadingScene");
    return true;
}
