#pragma once
// The shop: boosts, shields, class items, the removal of ads or raids, sharing and the review.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
}

class ShopScene : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<ShopScene> create();
    bool init() override;
};
