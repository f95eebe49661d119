#pragma once
// The first scene of a launch: shows the splash picture for two seconds, then hands
// over to the loading scene.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
}

class SplashScene : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<SplashScene> create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Replaces the running scene by the loading scene; run once by the splash's timer.
    void replaceLoadScene(float dt);
};
