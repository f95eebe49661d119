/*
 * Looks up the scene on show anew at each call, so no pointer is kept across a scene change.
 * shownScene asks the director and sees through a transition; the other lookups build on it and
 * cope with a null scene.
 */
#include "hosts/headless/RunningScene.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionScene.h"
#include "game/common/Common.h"
#include "hosts/headless/TypeName.h"

namespace {

eng::Scene* shownScene() {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(scene)) return transition->getInScene();
    return scene;
}

}  // namespace

Common* runningGameLayer() {
    eng::Scene* scene = shownScene();
    if (scene == nullptr) return nullptr;
    // Only the scene's direct children are tried, and the first that is a Common wins.
    for (const auto& child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<Common*>(child.get())) return layer;
    }
    return nullptr;
}

eng::Node* runningPathRoot() {
    if (Common* layer = runningGameLayer()) return layer;
    return shownScene();
}

std::string runningSceneClass() {
    Common* layer = runningGameLayer();
    return layer ? shortTypeName(typeid(*layer)) : "none";
}
