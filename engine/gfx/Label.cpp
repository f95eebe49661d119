/*
 * Turns a string into code points, has them laid out, and keeps one sprite slot per code point.
 * The code points, the layout's letters and the sprite slots share one index. Setting the text
 * rebuilds the sprites, while a change of box, alignment or line height only runs the layout again
 * and moves them; both ways end in apply, which also updates the lines and the content size.
 */
#include "engine/gfx/Label.h"

#include "engine/base/Utf8.h"
#include "engine/gfx/FixedAdvanceFont.h"
#include "engine/gfx/FontCache.h"

namespace eng {

RefPtr<Label> Label::createWithBMFont(const std::string& fntPath, const std::string& text, TextHAlignment hAlignment,
                                      int maxLineWidth, const Vec2& imageOffset) {
    FontCache* fonts = FontCache::getInstance();
    const RefPtr<BMFont> font = fonts ? fonts->getBMFont(fntPath) : nullptr;
    if (!font) return nullptr;
    TextLayoutOptions options;
    options.hAlignment = hAlignment;
    options.maxLineWidth = static_cast<float>(maxLineWidth);
    options.imageOffset = imageOffset;
    return createWithInit<Label>(font.get(), text, options);
}

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& /*fontFile*/, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    TextLayoutOptions options;
    options.width = dimensions.width;
    options.height = dimensions.height;
    options.hAlignment = hAlignment;
    options.vAlignment = vAlignment;
    return createWithInit<Label>(FixedAdvanceFont::create(fontSize).get(), text, options);
}

bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return Node::init();
}

bool Label::init(Font* font, const std::string& text, const TextLayoutOptions& options) {
    // A null font is refused because setString and layOut use the font without checking it.
    if (!font || !init()) return false;
    _font = font;
    _options = options;
    // Replaces any line height passed in the options with the font's own.
    _options.lineHeight = font->getLineHeight();
    // Comes last, as it lays out with the font and options set above.
    setString(text);
    return true;
}

void Label::setString(const std::string& text) {
    _text = text;
    _codePoints = utf8::decode(text);
    removeAllProtectedChildren();
    const LaidOutText layout = layOutText(_codePoints, *_font, _options);
    _letters.assign(_codePoints.size(), nullptr);
    for (size_t i = 0; i < _letters.size(); ++i) {
        // A code point without a glyph keeps its null slot, so indexes still match the text: "A",
        // line feed, "B" gives sprites at 0 and 2 and null at 1.
        if (const Glyph* glyph = layout.letters[i].glyph) {
            _letters[i] = Sprite::createWithSpriteFrame(glyph->frame);
            addProtectedChild(_letters[i]);
        }
    }
    apply(layout);
}

void Label::setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _options.vAlignment); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    _options.hAlignment = hAlignment;
    _options.vAlignment = vAlignment;
    layOut();
}

void Label::setDimensions(float width, float height) {
    _options.width = width;
    _options.height = height;
    layOut();
}

void Label::setLineHeight(float lineHeight) {
    _options.lineHeight = lineHeight;
    // The height outlasts later calls to setString, since only init takes the font's own.
    _ownLineHeight = true;
    layOut();
}

Sprite* Label::getLetter(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _letters.size()) return nullptr;
    return _letters[static_cast<size_t>(index)].get();
}

void Label::collectTextures(std::unordered_set<const Texture*>& used) const {
    // The font is null until the init that takes one has run.
    if (_font) _font->collectTextures(used);
    Node::collectTextures(used);
}

void Label::layOut() { apply(layOutText(_codePoints, *_font, _options)); }

void Label::apply(const LaidOutText& layout) {
    for (size_t i = 0; i < _letters.size(); ++i) {
        if (_letters[i]) _letters[i]->setPosition(layout.letters[i].centre);
    }
    _lines = layout.lines;
    setContentSize(layout.size);
}

}  // namespace eng
