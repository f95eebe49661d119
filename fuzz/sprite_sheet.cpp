// Feeds arbitrary bytes to the sprite-sheet reader as a sheet's property list: it
// must never crash, hang or read out of bounds. Every frame that lies on a 64 x 32
// texture must then give sprite quads whose source stays on that texture, plain or
// flipped, whole or cropped.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteSheet.h"
#include "fuzz/DiscardingLog.h"

namespace {

bool onTexture(const eng::Rect& source, const eng::Texture& texture) {
    constexpr float kSlack = 1e-3f;  // float rounding of the crop arithmetic
    return source.getMinX() >= -kSlack && source.getMinY() >= -kSlack &&
           source.getMaxX() <= static_cast<float>(texture.getPixelsWide()) + kSlack &&
           source.getMaxY() <= static_cast<float>(texture.getPixelsHigh()) + kSlack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::discardLog();
    static const eng::RefPtr<eng::Texture> texture =
        eng::Texture::createWithImage(eng::Image(64, 32, std::vector<uint8_t>(64 * 32 * 4)));

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<eng::SpriteSheet> sheet = eng::parseSpriteSheet(text, "fuzz");
    if (!sheet) return 0;
    for (const eng::SpriteSheetFrame& frame : sheet->frames) {
        auto spriteFrame =
            eng::SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize);
        if (!texture->containsPixelRect(spriteFrame->getTextureRegion())) continue;
        auto sprite = eng::Sprite::createWithSpriteFrame(spriteFrame);
        const eng::Size content = sprite->getContentSize();
        const eng::Rect clips[] = {sprite->getPictureRect(), eng::Rect(0, 0, content.width / 3, content.height),
                                   eng::Rect(content.width / 2, content.height / 4, content.width, content.height)};
        for (bool flipped : {false, true}) {
            sprite->setFlippedX(flipped);
            for (const eng::Rect& clip : clips) {
                const auto quad = sprite->makeQuad(eng::AffineTransform::IDENTITY, clip, eng::Color4B::WHITE);
                if (quad && !onTexture(quad->source, *texture)) std::abort();
            }
        }
    }
    return 0;
}
