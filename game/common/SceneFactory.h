#pragma once
// The static createScene of every scene class: a new engine scene holding a new
// layer of the class (made by its create(), which runs Common's constructor and then
// the class's init). When the init fails the scene is returned without the layer.

#include "engine/base/Ref.h"
#include "engine/core/Scene.h"

template <typename SceneLayer>
eng::RefPtr<eng::Scene> createSceneHolding() {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    if (eng::RefPtr<SceneLayer> layer = SceneLayer::create()) scene->addChild(layer);
    return scene;
}
