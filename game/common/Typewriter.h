#pragma once
// The letter-by-letter reveal of the story texts (the scenario player's text box and
// the story scenes' pages): the letters of a label are hidden and shown again one
// after the other, 0.1 s apart, each by an action on the letter itself, so removing
// the label (with clean-up) cancels the letters still waiting.

#include <functional>

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace typewriter {

inline constexpr float kSecondsPerLetter = 0.1f;

// What happens to a letter when its turn comes: `index` is its place in the label.
using RevealLetter = std::function<void(eng::Sprite* letter, int index)>;

// Hides every letter of `label` from index `first` on and, a x 0.1 s from now, calls
// `reveal` for the letter at first + a. Characters without a letter sprite (line
// breaks, characters the font lacks) keep their step in the timing but call nothing.
void revealLetters(eng::Label& label, int first, const RevealLetter& reveal);

}  // namespace typewriter
