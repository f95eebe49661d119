#pragma once
// Tints a node to a colour, from its colour when the action starts (a black
// silhouette tinted to white gets its own colours back).

#include "engine/action/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float seconds, uint8_t red, uint8_t green, uint8_t blue) {
        return create(seconds, Color3B(red, green, blue));
    }
    static RefPtr<TintTo> create(float seconds, const Color3B& color);
    bool init(float seconds, const Color3B& color);

    void startWithTarget(Node* target) override;

protected:
    void update(float t) override;

private:
    Color3B _start;
    Color3B _end;
};

}  // namespace eng
