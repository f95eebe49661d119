#pragma once
// The home screen: the door, the walking classes in the courtyard and their panels, the raid enemy and the boss.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
}

class MainScene : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<MainScene> create();
    bool init() override;
};
