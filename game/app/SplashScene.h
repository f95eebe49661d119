#pragma once
// The first scene of a launch: shows the splash picture, then hands over to the loading scene.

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
};
