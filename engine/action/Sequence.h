#pragma once
// Runs actions one after the other. The time a step does not need carries into the
// next one, so a step that ends in a frame is followed in that same frame by the steps
// that take no time (CallFunc, DelayTime(0)).

#include "engine/action/Action.h"

#include <type_traits>
#include <vector>

namespace eng {

class Sequence : public Action {
public:
    // Null entries are skipped; a sequence with no step is not made (null).
    static RefPtr<Sequence> create(std::vector<RefPtr<Action>> steps);
    template <typename... Steps>
    static RefPtr<Sequence> create(Steps&&... steps) {
        return create(std::vector<RefPtr<Action>>{RefPtr<Action>(std::forward<Steps>(steps))...});
    }
    bool init(std::vector<RefPtr<Action>> steps);

    void startWithTarget(Node* target) override;
    int64_t step(int64_t dtMicros) override;
    void cancel() override;

private:
    std::vector<RefPtr<Action>> _steps;
    size_t _current = 0;
    bool _currentStarted = false;
};

}  // namespace eng
