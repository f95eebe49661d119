#pragma once
// Reads the text form of an AngelCode bitmap font (.fnt): one tag a line followed by
// key=value pairs, values either bare or in double quotes.
//
//   common lineHeight=65 base=51 scaleW=2048 scaleH=1024 pages=1
//   page id=0 file="font.png"
//   char id=65 x=2 y=0 width=20 height=40 xoffset=1 yoffset=9 xadvance=25 page=0 chnl=15
//   kerning first=65 second=86 amount=-2
//
// "common" with its lineHeight, at least one page, and every field of a char and a
// kerning line shown above (chnl aside) are required, as whole numbers. The counts
// that "chars count=N" and "kernings count=N" declare are kept when given (a copy
// cut short declares more than it holds); any other tag or key is ignored. Whether
// a glyph lies on its page is for the loader to check.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct BMFontDescription {
    struct Char {
        int id = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xOffset = 0;
        int yOffset = 0;
        int xAdvance = 0;
        int page = 0;
    };
    struct Kerning {
        int first = 0;
        int second = 0;
        int amount = 0;
    };

    int lineHeight = 0;
    std::map<int, std::string> pageFiles;  // by page id, relative to the .fnt's folder
    std::vector<Char> chars;
    std::vector<Kerning> kernings;
    // What the "chars" and "kernings" lines declare; nothing without such a line.
    std::optional<int> declaredCharCount;
    std::optional<int> declaredKerningCount;
};

// The font in `text`; nothing when it is malformed, and then `error` (when given)
// says why in one line.
std::optional<BMFontDescription> parseBMFont(std::string_view text, std::string* error = nullptr);

}  // namespace eng
