/*
 * Hides a label's letters and gives each its own delayed action.
 */
#include "game/common/Typewriter.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/gfx/Label.h"

namespace typewriter {

void revealLetters(eng::Label& label, int first, const RevealLetter& reveal) {
    for (int index = first; index < label.getStringLength(); ++index) {
        eng::Sprite* letter = label.getLetter(index);
        if (letter == nullptr) continue;
        // Nothing here shows the letter again; `reveal` has to.
        letter->setVisible(false);
        // Counted from `first`: with first 3, letter 5 waits 2 x 0.1 = 0.2 s.
        const float delay = static_cast<float>(index - first) * kSecondsPerLetter;
        letter->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                                eng::CallFunc::create([reveal, letter, index] { reveal(letter, index); })));
    }
}

}  // namespace typewriter
