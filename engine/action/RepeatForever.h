#pragma once
// Runs an action again and again; it never finishes and is stopped from outside (by tag,
// stopAllActions or clean-up). The leftover of each round carries into the next; an
// action that takes no time runs once a frame.

#include "engine/action/Action.h"

namespace eng {

class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(Action* action);
    bool init(Action* action);

    void startWithTarget(Node* target) override;
    int64_t step(int64_t dtMicros) override;
    void cancel() override;

private:
    RefPtr<Action> _inner;
};

}  // namespace eng
