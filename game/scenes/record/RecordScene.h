#pragma once
// The record screen: statistics, raid history, the collection, replays and the reincarnation offer.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
}

class RecordScene : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<RecordScene> create();
    bool init() override;
};
