#pragma once
// The ending: pages of text on a picture background, played by its own text player.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
}

class Ending : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<Ending> create();
    bool init() override;
};
