#pragma once
// The opening story, played through the scene base's scenario player.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
}

class Prologue : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<Prologue> create();
    bool init() override;
};
