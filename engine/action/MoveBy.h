#pragma once
// Moves a node by an offset from where it stands when the action starts.

#include "engine/action/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(float seconds, const Vec2& offset);
    bool init(float seconds, const Vec2& offset);

    void startWithTarget(Node* target) override;

protected:
    void update(float t) override;

    Vec2 _start;
    Vec2 _offset;
};

}  // namespace eng
