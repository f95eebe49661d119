#pragma once
// Which generated frames carry text painted into them, and where: the caption of a
// button, the number on a badge, the level plate of a door. The screen check reads the
// list (tools/painted_text.json) so that no label is laid over such text and nothing
// put on a picture leaves pieces of its text showing.

#include "tools/artgen/Caption.h"
#include "tools/artgen/FrameCatalog.h"

#include <map>
#include <string>
#include <vector>

namespace artgen {

// Frame name -> the texts painted into it, in drawing order; frames without text are
// left out.
using PaintedTextList = std::map<std::string, std::vector<PaintedText>>;

// Runs every frame's drawing on a size-only picture (nothing is painted, so this is
// quick) and collects where its captions went.
PaintedTextList findPaintedTexts(const FrameCatalog& catalog, Caption& caption);

// {"frames": {"<frame>": [{"text": "...", "rect": [x, y, w, h]}, ...], ...}}, one frame a
// line, in name order: rects in the frame's pixels from its top-left corner.
std::string paintedTextsToJson(const PaintedTextList& list);

} // namespace artgen
