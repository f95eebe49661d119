/*
 * Collects caption positions by running the frames' callbacks with the caption in recording mode,
 * then writes them as JSON. Recording is a state of the shared Caption, so it is switched on
 * before the loop and off after it.
 */
#include "tools/artgen/PaintedTexts.h"

#include <nlohmann/json.hpp>

namespace artgen {

PaintedTextList findPaintedTexts(const FrameCatalog& catalog, Caption& caption) {
    PaintedTextList found;
    std::vector<PaintedText> texts;
    ArtContext context{caption};
    caption.recordInto(&texts);
    for (const SheetEntry& sheet : catalog.sheets())
        for (const FrameEntry& frame : sheet.frames) {
            texts.clear();
            Image picture = Image::sizeOnly(frame.width, frame.height);
            frame.draw(picture, context);
            // Stores a copy, because the recording buffer is cleared for the next frame.
            if (!texts.empty()) found[frame.name] = texts;
        }
    // The caption holds a pointer to the local vector, so it must be detached before returning.
    caption.recordInto(nullptr);
    return found;
}

std::string paintedTextsToJson(const PaintedTextList& list) {
    // The outer object is built by hand to put each frame on its own line; the names and entries
    // go through the JSON library, which does the quoting.
    std::string out = "{\n  \"frames\": {";
    bool first = true;
    for (const auto& [name, texts] : list) {
        nlohmann::json entries = nlohmann::json::array();
        for (const PaintedText& t : texts)
            entries.push_back({{"text", t.text}, {"rect", {t.x, t.y, t.width, t.height}}});
        out += (first ? "\n    " : ",\n    ") + nlohmann::json(name).dump() + ": " + entries.dump();
        first = false;
    }
    return out + "\n  }\n}\n";
}

} // namespace artgen
