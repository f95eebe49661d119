/*
 * Builds a centred widget around one stretched image, which is refitted whenever the widget's size
 * changes.
 */
#include "engine/ui/ImageView.h"

namespace eng::ui {

RefPtr<ImageView> ImageView::create() { return createWithInit<ImageView>(); }

RefPtr<ImageView> ImageView::create(const std::string& name, TextureResType type) {
    RefPtr<ImageView> view = create();
    view->loadTexture(name, type);
    return view;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool ImageView::loadTexture(const std::string& name, TextureResType type) {
    const bool found = _image.load(name, type);
    // Runs whether or not the image was found; the result is only passed back to the caller.
    adoptImageSize(_image.getImageSize());
    return found;
}

void ImageView::onSizeChanged() { _image.fitToOwner(); }

}  // namespace eng::ui
