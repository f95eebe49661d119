#pragma once
// Runs a function once, on its first update. It takes no time, so in a sequence it runs
// in the frame where the step before it ends. The function may remove the node, start
// actions, replace the scene or post notifications.

#include "engine/action/ActionInterval.h"

#include <functional>

namespace eng {

class CallFunc : public ActionInterval {
public:
    static RefPtr<CallFunc> create(std::function<void()> function);
    bool init(std::function<void()> function);

protected:
    void update(float t) override;

private:
    std::function<void()> _function;
};

}  // namespace eng
