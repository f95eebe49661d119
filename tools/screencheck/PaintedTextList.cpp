/*
 * Loads the list of painted texts and looks them up by frame name. Reading a file hands its whole
 * content to the parser, which checks the shape of each entry before using it, so a caller gets
 * either a complete list or null.
 */
#include "tools/screencheck/PaintedTextList.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace screencheck {

std::optional<PaintedTextList> PaintedTextList::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

std::optional<PaintedTextList> PaintedTextList::parse(const std::string& json) {
    // The last argument turns exceptions off; malformed JSON comes back as a discarded value,
    // tested next.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("frames") || !doc["frames"].is_object()) {
        return std::nullopt;
    }
    PaintedTextList list;
    for (const auto& [frame, texts] : doc["frames"].items()) {
        // One malformed entry rejects the whole list, including entries already added.
        if (!texts.is_array()) return std::nullopt;
        for (const nlohmann::json& entry : texts) {
            if (!entry.is_object() || !entry.contains("text") || !entry["text"].is_string() || !entry.contains("rect")) {
                return std::nullopt;
            }
            const nlohmann::json& rect = entry["rect"];
            if (!rect.is_array() || rect.size() != 4) return std::nullopt;
            for (const nlohmann::json& value : rect) {
                if (!value.is_number()) return std::nullopt;
            }
            list.add(frame, {entry["text"].get<std::string>(),
                             eng::Rect(rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(),
                                       rect[3].get<float>())});
        }
    }
    return list;
}

const std::vector<PaintedText>& PaintedTextList::of(const std::string& frame) const {
    // Static, because a reference to it is returned and must outlive the call.
    static const std::vector<PaintedText> kNone;
    const auto found = _byFrame.find(frame);
    return found == _byFrame.end() ? kNone : found->second;
}

}  // namespace screencheck
