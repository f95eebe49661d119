#pragma once
// The text labels of the shop screen and its dialogs: every one is made in the game's
// font, given a look (size, colour, alignment, anchor, line width and height) and put
// into its parent at a slot. A label is replaced by removing the first child with its
// tag and adding the new one, or rewritten in place by its tag.

#include <optional>
#include <string>

#include "engine/base/Types.h"
#include "engine/gfx/TextLayout.h"
#include "game/common/NodeSlots.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

// Built from its size, then changed where it differs from the usual look: white,
// centred, anchored at the middle, the label's own width and line height.
struct LabelLook {
    explicit LabelLook(int textSize) : size(textSize) {}
    LabelLook& colored(const eng::Color3B& value) {
        color = value;
        return *this;
    }
    LabelLook& aligned(eng::TextHAlignment value) {
        alignment = value;
        return *this;
    }
    LabelLook& anchored(const eng::Vec2& value) {
        anchor = value;
        return *this;
    }
    // The width the lines are laid out in.
    LabelLook& inWidth(float value) {
        width = value;
        return *this;
    }
    // The distance between lines.
    LabelLook& spaced(float value) {
        lineHeight = value;
        return *this;
    }

    int size;
    eng::Color3B color;  // white
    eng::TextHAlignment alignment = eng::TextHAlignment::CENTER;
    eng::Vec2 anchor{0.5f, 0.5f};
    std::optional<float> width;
    std::optional<float> lineHeight;
};

namespace ShopLabels {

// A new label with `text` and `look` at `position`, added to `parent` in `slot`; null
// (nothing added) when the parent or the font is missing.
eng::Label* add(eng::Node* parent, const std::string& text, const LabelLook& look, const eng::Vec2& position,
                NodeSlot slot);

// The same after removing the first child of `parent` with the slot's tag.
eng::Label* replace(eng::Node* parent, const std::string& text, const LabelLook& look, const eng::Vec2& position,
                    NodeSlot slot);

// Gives the first child of `parent` with `tag` the text, when it is a label; false
// when there is none.
bool setText(eng::Node* parent, int tag, const std::string& text);

}  // namespace ShopLabels
