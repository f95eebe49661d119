#pragma once
// A node that shows text: one letter sprite per character, laid out in lines inside a
// text box (see TextLayout.h).
//
// Bitmap-font labels read an AngelCode .fnt file; TrueType labels use a fixed-advance
// stand-in whose letters draw nothing. The content size is the text box: the set
// width or the widest line, by the set height or the lines times the line height, all
// in unscaled font units (the node's scale applies on top). The anchor is the centre.
//
// Letters are protected children made when the text is set: `getLetter(i)` is the
// letter of code point i (null for line feeds, other control characters and
// characters the font lacks). Each can be hidden, shown, coloured and run actions;
// they take the label's colour and opacity on top of their own. Changing the width,
// the alignment or the line height moves the letters and keeps them; setting the
// text makes them afresh, all visible.

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextLayout.h"

namespace eng {

class Label : public Node {
public:
    // Null when the font cannot be read. `maxLineWidth` wraps lines without making the
    // box that wide; 0 for none. `imageOffset` moves every letter.
    static RefPtr<Label> createWithBMFont(const std::string& fntPath, const std::string& text,
                                          TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                          const Vec2& imageOffset = Vec2::ZERO);
    // `dimensions` is the text box; zero sides follow the text.
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    bool init() override;
    bool init(Font* font, const std::string& text, const TextLayoutOptions& options);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _options.hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _options.vAlignment; }

    // The text box width; 0 follows the widest line.
    void setWidth(float width) { setDimensions(width, _options.height); }
    float getWidth() const { return _options.width; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return Size(_options.width, _options.height); }

    void setLineHeight(float lineHeight);
    float getLineHeight() const { return _options.lineHeight; }
    // Whether a line height was set (rather than the font's own kept).
    bool hasOwnLineHeight() const { return _ownLineHeight; }

    // Code points, line feeds included.
    int getStringLength() const { return static_cast<int>(_letters.size()); }
    Sprite* getLetter(int index) const;
    Font* getFont() const { return _font.get(); }
    // The lines as last laid out: which code points each holds and where it lies in
    // the text box (unscaled font units).
    const std::vector<LaidOutText::Line>& getLines() const { return _lines; }

    // Every texture of its font, whatever its text shows now.
    void collectTextures(std::unordered_set<const Texture*>& used) const override;

private:
    // Lays the text out again and moves the letters there.
    void layOut();
    void apply(const LaidOutText& layout);

    RefPtr<Font> _font;
    std::string _text;
    std::u32string _codePoints;
    TextLayoutOptions _options;
    std::vector<RefPtr<Sprite>> _letters;  // one per code point, null where there is no letter
    std::vector<LaidOutText::Line> _lines;
    bool _ownLineHeight = false;
};

}  // namespace eng
