/*
 * Switches shop buttons between usable and barred and turns plain actions into touch handlers. The
 * three state functions go through setUsable, which keeps a button's enabled state and its mark
 * opposite to each other.
 */
#include "game/scenes/shop/ShopButtons.h"

#include "game/common/ChildWidget.h"

namespace {

// An unusable button is disabled and shows its mark.
void setUsable(eng::ui::Widget* button, const char* markName, bool usable) {
    if (button == nullptr) return;
    button->setEnabled(usable);
    // A button without such a child still changes its enabled state.
    if (eng::ui::Widget* mark = childWidget(button, markName)) mark->setVisible(!usable);
}

}  // namespace

namespace ShopButtons {

void lock(eng::ui::Widget* button) { setUsable(button, "imgLock", false); }

void unlock(eng::ui::Widget* button) { setUsable(button, "imgLock", true); }

void markSoldOut(eng::ui::Widget* button) { setUsable(button, "imgSoldOut", false); }

eng::ui::Widget::TouchEventListener whenTapped(std::function<void()> action) {
    return [action = std::move(action)](eng::Ref*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::ENDED) action();
    };
}

void onTapped(eng::ui::Widget* button, std::function<void()> action) {
    // A null button is skipped, so callers can pass a failed lookup straight in.
    if (button != nullptr) button->addTouchEventListener(whenTapped(std::move(action)));
}

}  // namespace ShopButtons
