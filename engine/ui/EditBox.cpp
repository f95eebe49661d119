#include "engine/ui/EditBox.h"

#include "engine/ui/EditBoxDelegate.h"

namespace eng::ui {

RefPtr<EditBox> EditBox::create() { return createWithInit<EditBox>(); }

void EditBox::setText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

}  // namespace eng::ui
