/*
 * Turns a parsed font description into glyph frames, metrics and kerning that text layout can look
 * up. All pages are loaded before the font is built, so one failed page means no font, while a bad
 * glyph costs just itself.
 */
#include "engine/gfx/BMFont.h"

#include <map>

#include "engine/base/Log.h"

namespace eng {
namespace {
constexpr int kLargestCodePoint = 0x10FFFF;
}  // namespace

RefPtr<BMFont> BMFont::create(const BMFontDescription& description, const PageLoader& loadPage,
                              const std::string& source) {
    // Keyed by the id in the file, since ids may have gaps; glyphs find their page through it.
    std::map<int, RefPtr<Texture>> pages;
    for (const auto& [id, file] : description.pageFiles) {
        RefPtr<Texture> page = loadPage(file);
        if (!page) return nullptr;
        pages.emplace(id, std::move(page));
    }

    auto font = RefPtr<BMFont>::adopt(new BMFont());
    font->_lineHeight = static_cast<float>(description.lineHeight);
    for (const auto& [id, page] : pages) font->_pages.push_back(page);
    for (const BMFontDescription::Char& c : description.chars) {
        const auto page = pages.find(c.page);
        const Rect rect(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width),
                        static_cast<float>(c.height));
        // The order matters: the page is dereferenced only after it is known to exist. A repeated
        // id that passes replaces the earlier glyph.
        if (c.id < 0 || c.id > kLargestCodePoint || page == pages.end() || !page->second->containsPixelRect(rect)) {
            log("BMFont: glyph %d of %s lies outside its page; left out", c.id, source.c_str());
            continue;
        }
        font->_glyphs[static_cast<char32_t>(c.id)] =
            Glyph{SpriteFrame::create(page->second, rect), static_cast<float>(c.xOffset),
                  static_cast<float>(c.yOffset), static_cast<float>(c.xAdvance)};
    }
    for (const BMFontDescription::Kerning& k : description.kernings) {
        // The pair is ordered: 65 then 86 gives the key (65 << 32) | 86, which differs from 86
        // then 65.
        font->_kernings[pairKey(static_cast<char32_t>(k.first), static_cast<char32_t>(k.second))] =
            static_cast<float>(k.amount);
    }
    return font;
}

// The pointer stays valid as long as the font, whose glyph table does not change after create.
const Glyph* BMFont::findGlyph(char32_t codePoint) const {
    const auto found = _glyphs.find(codePoint);
    return found == _glyphs.end() ? nullptr : &found->second;
}

void BMFont::collectTextures(std::unordered_set<const Texture*>& used) const {
    for (const RefPtr<Texture>& page : _pages) used.insert(page.get());
}

float BMFont::getKerning(char32_t first, char32_t second) const {
    if (_kernings.empty()) return 0;
    const auto found = _kernings.find(pairKey(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

}  // namespace eng
