#pragma once
// A scene made of the scene base alone, for tests of what Common gives every
// scene: its constructor runs for the sceneId set before it is made (a tab scene
// gets its header and growth tick), and its init adds nothing of its own, so no
// screen's layout or timers stand in the way.

#include "engine/base/Ref.h"
#include "engine/core/Scene.h"
#include "game/common/Common.h"
#include "game/common/SceneFactory.h"

namespace game::test {

class BareScene : public Common {
public:
    static eng::RefPtr<BareScene> create() { return eng::createWithInit<BareScene>(); }
    static eng::RefPtr<eng::Scene> createScene() { return createSceneHolding<BareScene>(); }
};

}  // namespace game::test
