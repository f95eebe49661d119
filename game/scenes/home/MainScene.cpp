#include "game/scenes/home/MainScene.h"

#include "game/common/NotBuiltYet.h"
#include "game/common/SceneFactory.h"

eng::RefPtr<eng::Scene> MainScene::createScene() { return createSceneHolding<MainScene>(); }

eng::RefPtr<MainScene> MainScene::create() { return eng::createWithInit<MainScene>(); }

bool MainScene::init() {
    if (!Common::init()) return false;
    logNotBuiltYet("MainScene");
    return true;
}
