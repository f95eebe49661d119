#pragma once
// The root of what is on screen: the director runs one scene at a time. A scene is as
// large as the window (design units) with its anchor at (0, 0).

#include "engine/core/Node.h"

namespace eng {

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    bool init() override;
};

}  // namespace eng
