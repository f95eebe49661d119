#pragma once
// The class screen: class levels to release and production levels to buy.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
}

class ClassScene : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<ClassScene> create();
    bool init() override;
};
