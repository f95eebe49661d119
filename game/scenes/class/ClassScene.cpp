#include "game/scenes/class/ClassScene.h"

#include "game/common/NotBuiltYet.h"
#include "game/common/SceneFactory.h"

eng::RefPtr<eng::Scene> ClassScene::createScene() { return createSceneHolding<ClassScene>(); }

eng::RefPtr<ClassScene> ClassScene::create() { return eng::createWithInit<ClassScene>(); }

bool ClassScene::init() {
    if (!Common::init()) return false;
    logNotBuiltYet("ClassScene");
    return true;
}
