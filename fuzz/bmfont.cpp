// Feeds arbitrary bytes to the bitmap-font reader: it must never crash, hang or read
// out of bounds, whatever a downloaded font file holds. A font that reads is built on
// blank 64 x 32 pages and lays out a mixed text, wrapped and aligned: there must be one
// letter slot per code point, every glyph must lie on its page, and every letter must
// land at a finite place.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/gfx/BMFont.h"
#include "engine/gfx/BMFontParser.h"
#include "engine/gfx/TextLayout.h"
#include "fuzz/DiscardingLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::discardLog();
    static const eng::RefPtr<eng::Texture> page =
        eng::Texture::createWithImage(eng::Image(64, 32, std::vector<uint8_t>(64 * 32 * 4)));

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<eng::BMFontDescription> description = eng::parseBMFont(text);
    if (!description) return 0;
    const eng::RefPtr<eng::BMFont> font =
        eng::BMFont::create(*description, [](const std::string&) { return page; }, "fuzz");
    if (!font) std::abort();  // every page loads here

    const std::u32string sample = U"AB あい漢字。 The door\n\nopens  wide 123";
    for (const char32_t c : sample) {
        const eng::Glyph* glyph = font->findGlyph(c);
        if (glyph && !page->containsPixelRect(glyph->frame->getRect())) std::abort();
    }
    for (const auto alignment : {eng::TextHAlignment::LEFT, eng::TextHAlignment::CENTER, eng::TextHAlignment::RIGHT}) {
        eng::TextLayoutOptions options;
        options.width = static_cast<float>(size % 97);
        options.lineHeight = font->getLineHeight();
        options.hAlignment = alignment;
        const eng::LaidOutText layout = eng::layOutText(sample, *font, options);
        if (layout.letters.size() != sample.size()) std::abort();
        for (const auto& letter : layout.letters) {
            if (!std::isfinite(letter.centre.x) || !std::isfinite(letter.centre.y)) std::abort();
        }
    }
    return 0;
}
