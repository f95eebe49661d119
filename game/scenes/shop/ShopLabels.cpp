/*
 * Makes text labels and files them in a parent under a slot's tag, by which later calls find them.
 * A replacement clears the tag and then goes through add, so it is built like a first label, while
 * setText keeps the existing label and its look. A missing parent yields null or false.
 */
#include "game/scenes/shop/ShopLabels.h"

#include "engine/core/Node.h"
#include "engine/gfx/Label.h"
#include "game/common/Common.h"

namespace ShopLabels {

eng::Label* add(eng::Node* parent, const std::string& text, const LabelLook& look, const eng::Vec2& position,
                NodeSlot slot) {
    if (parent == nullptr) return nullptr;
    eng::RefPtr<eng::Label> label = Common::createWithFont(text, Common::kFontFile, look.size);
    if (!label) return nullptr;
    label->setAnchorPoint(look.anchor);
    label->setPosition(position);
    label->setAlignment(look.alignment);
    label->setColor(look.color);
    if (look.width) Common::setLabelWidth(*label, *look.width);
    if (look.lineHeight) label->setLineHeight(*look.lineHeight);
    parent->addChild(label, slot.z, slot.tag);
    return label.get();
}

eng::Label* replace(eng::Node* parent, const std::string& text, const LabelLook& look, const eng::Vec2& position,
                    NodeSlot slot) {
    if (parent == nullptr) return nullptr;
    // Removed before the new label is made, so a failed creation leaves the slot empty.
    parent->removeChildByTag(slot.tag);
    return add(parent, text, look, position, slot);
}

bool setText(eng::Node* parent, int tag, const std::string& text) {
    // The cast turns away a child with this tag that is not a label.
    auto* label = parent ? dynamic_cast<eng::Label*>(parent->getChildByTag(tag)) : nullptr;
    if (label == nullptr) return false;
    label->setString(text);
    return true;
}

}  // namespace ShopLabels
