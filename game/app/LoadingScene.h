#pragma once
// The boot scene that loads the shared sprite sheets while its animation plays, then goes to the home screen or, the first time, to the prologue.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
}

class LoadingScene : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<LoadingScene> create();
    bool init() override;
};
