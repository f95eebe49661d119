/*
 * Parses the JSON manifest into checked entries. An entry is appended only after its size, kind,
 * colour and boxes have passed, and the first bad one ends the whole parse with an exception, so
 * callers get a full list or none. The helpers throw plain messages, to which the loop adds the
 * entry's name.
 */
#include "tools/artgen/LayoutManifest.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/FileOutput.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace artgen {

namespace {

LayoutArtKind kindFromName(const std::string& name) {
    static const std::map<std::string, LayoutArtKind> kinds{{"panel", LayoutArtKind::Panel},
                                                            {"button", LayoutArtKind::Button},
                                                            {"bar", LayoutArtKind::Bar},
                                                            {"backdrop", LayoutArtKind::Backdrop},
                                                            {"frame", LayoutArtKind::Frame},
                                                            {"shutter", LayoutArtKind::Shutter}};
    auto it = kinds.find(name);
    if (it == kinds.end()) throw std::runtime_error("unknown kind \"" + name + "\"");
    return it->second;
}

// [x, y, w, h] with a positive size, inside a frame of `width` x `height`.
ArtBox boxFrom(const nlohmann::json& value, int width, int height) {
    // A box may touch the frame's edge: in a frame 100 wide, x 60 with width 40 passes and x 61
    // does not.
    if (!value.is_array() || value.size() != 4) throw std::runtime_error("a box is not [x, y, w, h]");
    const ArtBox box{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
    if (box.w <= 0 || box.h <= 0 || box.x < 0 || box.y < 0 || box.x + box.w > static_cast<float>(width) ||
        box.y + box.h > static_cast<float>(height))
        throw std::runtime_error("a box is empty or leaves the frame");
    return box;
}

} // namespace

std::vector<LayoutArtEntry> parseLayoutManifest(const std::string& text) {
    // With exceptions switched off, broken JSON comes back as a discarded value, so it ends in the
    // same error as a missing array.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array())
        throw std::runtime_error("the layout-art manifest has no \"frames\" array");
    std::vector<LayoutArtEntry> entries;
    for (const nlohmann::json& f : doc["frames"]) {
        // Worked out before the try without throwing, so that the handler has a name to report
        // even if the entry is not an object or its name is missing.
        const std::string name = f.is_object() && f.contains("name") && f["name"].is_string()
                                     ? f["name"].get<std::string>() : std::string("(unnamed)");
        try {
            LayoutArtEntry e;
            e.name = f.at("name").get<std::string>();
            e.sheet = f.at("sheet").get<std::string>();
            const auto& size = f.at("size");
            if (!size.is_array() || size.size() != 2) throw std::runtime_error("size is not [w, h]");
            e.width = size[0].get<int>();
            e.height = size[1].get<int>();
            // Must precede the boxes, which are checked against this size.
            if (e.width <= 0 || e.height <= 0) throw std::runtime_error("size is not positive");
            e.kind = kindFromName(f.at("kind").get<std::string>());
            e.color = parseHexColor(f.at("color").get<std::string>());
            // Optional keys may be absent, but one that is present with the wrong type still fails
            // the entry.
            if (f.contains("caption")) e.caption = f["caption"].get<std::string>();
            if (f.contains("caption_box")) e.captionBox = boxFrom(f["caption_box"], e.width, e.height);
            if (f.contains("padlock")) e.padlockBox = boxFrom(f["padlock"], e.width, e.height);
            entries.push_back(std::move(e));
        } catch (const std::exception& error) {
            // Catches the JSON library's exceptions for missing keys and wrong types as well as
            // the errors thrown here, and turns them into one type.
            throw std::runtime_error("layout-art entry " + name + ": " + error.what());
        }
    }
    return entries;
}

std::vector<LayoutArtEntry> readLayoutManifest(const std::filesystem::path& file) {
    std::string text;
    // An empty file that can be read is not the same as no file: its text is not valid JSON, so
    // parsing throws.
    if (!readFile(file, text)) return {};
    return parseLayoutManifest(text);
}

} // namespace artgen
