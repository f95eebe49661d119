#pragma once
// Reads a sprite-sheet property list: the frames packed on one texture.
//
// The document's root dict holds "frames" (frame name -> dict) and "metadata". Each
// frame dict has "frame" "{{x,y},{w,h}}" (texture pixels, origin top-left, the
// picture's unturned size), and optionally "rotated" (bool; turned 90 degrees
// clockwise on the texture), "offset" "{x,y}" (the packed picture's centre relative
// to the original's, y up; default {0,0}) and "sourceSize" "{w,h}" (the original
// size; default the frame's size). "sourceColorRect" says the same as "offset" and is
// not needed. The metadata dict names the texture: "textureFileName", relative to
// the sheet's own directory.
//
// Whether each frame lies on its texture is for the loader to check, once the
// texture's size is known.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

struct SpriteSheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

struct SpriteSheet {
    std::string textureFileName;
    std::vector<SpriteSheetFrame> frames;
};

// The sheet in `plistText`. A document that is not a sheet gives nothing and one log
// line; a frame whose entries have the wrong kind or do not read is left out with one
// log line. `source` names the file in those lines.
std::optional<SpriteSheet> parseSpriteSheet(std::string_view plistText, std::string_view source);

}  // namespace eng
