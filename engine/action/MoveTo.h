#pragma once
// Moves a node to a position in its parent's space, from where it stands when the
// action starts.

#include "engine/action/MoveBy.h"

namespace eng {

class MoveTo : public MoveBy {
public:
    static RefPtr<MoveTo> create(float seconds, const Vec2& position);
    bool init(float seconds, const Vec2& position);

    void startWithTarget(Node* target) override;

private:
    Vec2 _end;
};

}  // namespace eng
