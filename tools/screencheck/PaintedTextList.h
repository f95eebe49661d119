#pragma once
// The texts painted into the game's pictures (the caption of a button, the number on a
// badge), as the art generator lists them in tools/painted_text.json: by frame name,
// each text with the rect it covers in the frame's pixels from its top-left corner.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace screencheck {

struct PaintedText {
    std::string text;
    eng::Rect rect;  // frame pixels, origin top-left, y down
};

class PaintedTextList {
public:
    PaintedTextList() = default;
    // Null when the file cannot be read or is not such a list.
    static std::optional<PaintedTextList> read(const std::string& path);
    static std::optional<PaintedTextList> parse(const std::string& json);

    void add(const std::string& frame, PaintedText text) { _byFrame[frame].push_back(std::move(text)); }
    // The texts painted into `frame`; empty for none.
    const std::vector<PaintedText>& of(const std::string& frame) const;

private:
    std::map<std::string, std::vector<PaintedText>> _byFrame;
};

}  // namespace screencheck
