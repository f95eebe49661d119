#pragma once
// Fades a node's opacity to a value, from its opacity when the action starts. Fading
// changes nothing else: a node faded out stays visible (and touchable) at opacity 0.
// FadeIn goes to 255 and FadeOut to 0.

#include "engine/action/ActionInterval.h"

#include <cstdint>

namespace eng {

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float seconds, uint8_t opacity);
    bool init(float seconds, uint8_t opacity);

    void startWithTarget(Node* target) override;

protected:
    void update(float t) override;

private:
    uint8_t _start = 255;
    uint8_t _end = 255;
};

class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 255); }
};

class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 0); }
};

}  // namespace eng
