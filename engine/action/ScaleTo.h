#pragma once
// Scales a node to given X and Y factors, from its scale when the action starts.

#include "engine/action/ActionInterval.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float seconds, float scale) { return create(seconds, scale, scale); }
    static RefPtr<ScaleTo> create(float seconds, float scaleX, float scaleY);
    bool init(float seconds, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;

protected:
    void update(float t) override;

private:
    float _startX = 1, _startY = 1;
    float _endX = 1, _endY = 1;
};

}  // namespace eng
