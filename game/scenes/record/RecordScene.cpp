#include "game/scenes/record/RecordScene.h"

#include "game/common/NotBuiltYet.h"
#include "game/common/SceneFactory.h"

eng::RefPtr<eng::Scene> RecordScene::createScene() { return createSceneHolding<RecordScene>(); }

eng::RefPtr<RecordScene> RecordScene::create() { return eng::createWithInit<RecordScene>(); }

bool RecordScene::init() {
    if (!Common::init()) return false;
    logNotBuiltYet("RecordScene");
    return true;
}
