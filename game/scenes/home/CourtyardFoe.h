#pragma once
// What the home screen's tappable foes share, the raid enemy and the boss: a life
// gauge in its frame, an invisible button of the foe's own picture that takes the
// player's taps, and the blow one tap deals (the hit sound, the gauge lowered).
// Game thread only.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace eng {
class Node;
class ProgressTimer;
}  // namespace eng

namespace foe {

// Adds to `foe` the gauge frame "lifegauge_waku.png", its bottom middle at
// `framePosition`, holding at its centre a full gauge of "lifegauge.png" drawn as a
// bar that empties toward its left edge. Returns the gauge (percentage 100 = full life).
eng::RefPtr<eng::ProgressTimer> addLifeGauge(eng::Node* foe, const eng::Vec2& framePosition);

// Adds to `foe`, at its origin, an invisible button of the sprite frame `frame` in all
// three states; its touches go to `onTouch`.
void addTapButton(eng::Node* foe, const char* frame, eng::ui::Widget::TouchEventListener onTouch);

// One tap on a foe: the hit sound, and `step` percent off `gauge`. Whether the gauge
// is empty now.
bool strike(eng::ProgressTimer& gauge, int step);

}  // namespace foe
