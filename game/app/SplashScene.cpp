/*
 * Builds a scene around one picture and leaves it through a one-shot timer, which is started when
 * the enter transition ends and not in init, so a slow transition does not eat into the display
 * time.
 */
#include "game/app/SplashScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Sprite.h"
#include "game/app/LoadingScene.h"
#include "game/common/SceneFactory.h"

namespace {
constexpr float kSplashSeconds = 2.0f;
}  // namespace

eng::RefPtr<eng::Scene> SplashScene::createScene() { return createSceneHolding<SplashScene>(); }

eng::RefPtr<SplashScene> SplashScene::create() { return eng::createWithInit<SplashScene>(); }

bool SplashScene::init() {
    if (!Common::init()) return false;
    // A missing picture does not fail init: the scene then stays empty and the timer still leads
    // on.
    if (eng::RefPtr<eng::Sprite> picture = eng::Sprite::create("splash_1136_h.png")) {
        positionFillDefference(picture.get());
        addChild(picture.get());
    }
    return true;
}

void SplashScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    scheduleOnce("replaceLoadScene", [this](float dt) { replaceLoadScene(dt); }, kSplashSeconds);
}

void SplashScene::replaceLoadScene(float) {
    eng::Director::getInstance()->replaceScene(LoadingScene::createScene());
    eng::log("splashおわり");
}
