#pragma once
// The pages of the story scenes' own text player: paragraphs that grow on a page in
// the layout's text panel ("layoutText" inside "bg"), each revealed letter by letter
// below the ones before it, and the pictures among the children of "bg" that a
// script fades in and out. The scene keeps the player's state; these are the parts
// every story scene's player shares.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "game/common/NodeSlots.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

namespace storypage {

// The page label's slot in the text panel.
inline constexpr NodeSlot kPageLabel{2, 3421};
// A page is formed in a buffer of this many bytes (UTF-8, with its terminating zero).
inline constexpr size_t kPageBufferSize = 1000;

// The page label in `panel`; null when the panel shows no page.
eng::Label* findPageLabel(eng::Node& panel);
// `paragraph` below `page`, two line breaks between them, cut to what the page
// buffer holds at a character boundary.
std::string continuePage(const std::string& page, const std::string& paragraph);
// A new page label showing `text` (size 25, centred, black), hanging from the top
// centre of `panel`, added in the page label's slot; null when the font is missing.
eng::RefPtr<eng::Label> addPageLabel(eng::Node& panel, const std::string& text);

// What a page does with one letter when its turn comes: `index` is the letter's place
// in the page `label`.
using RevealPageLetter = std::function<void(eng::Sprite* letter, int index, eng::Label* label)>;

// Adds `paragraph` to the page in `panel`: below the page shown there (joined by
// continuePage, in a new page label) or, when the panel shows none, as a new page.
// The earlier paragraphs stay visible; the letters after them are hidden and handed
// to `reveal` one after the other, 0.1 s apart, so that on a continued page the two
// line breaks take the first two steps and the first new letter comes 0.2 s later
// (at once on a new page). Returns the text of the whole page.
std::string typeParagraph(eng::Node& panel, const std::string& paragraph, const RevealPageLetter& reveal);
// Shows all of `page` in `panel` at once, in place of the page there (whose letters
// still waiting are cancelled with it).
void showWholePage(eng::Node& panel, const std::string& page);

// Fades the child `name` of `bg` in (0.8 s) or out (0.2 s); nothing else about it
// changes. A name the layout lacks is skipped with a log line.
void fadeInPicture(eng::Node* bg, const std::string& name);
void fadeOutPicture(eng::Node* bg, const std::string& name);

}  // namespace storypage
