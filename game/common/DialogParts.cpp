/*
 * Builds dialog labels and wires one-shot buttons; a missing panel, label or button makes the
 * helpers return quietly.
 */
#include "game/common/DialogParts.h"

#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "game/app/Sounds.h"
#include "game/common/Common.h"

void addDialogText(eng::Node* panel, const std::string& text, int size, float width, const eng::Vec2& anchor,
                   const eng::Vec2& position, float lineHeight) {
    eng::RefPtr<eng::Label> label = Common::createWithFont(text, Common::kFontFile, size);
    if (!label || !panel) return;
    // Must follow createWithFont, which sets the scale that setLabelWidth divides by: in font mode
    // 1, size 25 gives scale 0.5, so width 500 becomes 1000.
    Common::setLabelWidth(*label, width);
    label->setAlignment(eng::TextHAlignment::CENTER);
    label->setColor(eng::Color3B::BLACK);
    if (lineHeight > 0) label->setLineHeight(lineHeight);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    panel->addChild(label);
}

void onButtonTapped(eng::ui::Button* button, int sound, std::function<void()> action) {
    if (button == nullptr) return;
    button->addTouchEventListener([button, sound, action = std::move(action)](eng::Ref*, eng::ui::TouchEventType type) {
        if (type != eng::ui::TouchEventType::ENDED) return;
        Sounds::playSE(sound);
        // Disabled before the action, which may start the fade.
        button->setEnabled(false);
        action();
    });
}
