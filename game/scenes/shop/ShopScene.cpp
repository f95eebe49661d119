#include "game/scenes/shop/ShopScene.h"

#include "game/common/NotBuiltYet.h"
#include "game/common/SceneFactory.h"

eng::RefPtr<eng::Scene> ShopScene::createScene() { return createSceneHolding<ShopScene>(); }

eng::RefPtr<ShopScene> ShopScene::create() { return eng::createWithInit<ShopScene>(); }

bool ShopScene::init() {
    if (!Common::init()) return false;
    logNotBuiltYet("ShopScene");
    return true;
}
