/*
 * Creates edit boxes through createWithInit; the accessors are inline in the class.
 */
#include "engine/ui/EditBox.h"

namespace eng::ui {

RefPtr<EditBox> EditBox::create() { return createWithInit<EditBox>(); }

}  // namespace eng::ui
