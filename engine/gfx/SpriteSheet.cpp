/*
 * Turns property-list text into a texture name and a list of frames. The sections and the texture
 * name are checked first, and a fault there rejects the whole sheet, whereas a faulty frame is
 * logged and skipped so that the others still load. Geometry comes as brace strings, which a small
 * scanner reads from left to right.
 */
#include "engine/gfx/SpriteSheet.h"

#include <charconv>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/Plist.h"

namespace eng {
namespace {

// Reads the brace-nested number lists of the sheet format: "{x,y}" and
// "{{x,y},{w,h}}", with optional blanks around every item.
class GeometryText {
public:
    // Keeps just a view, so the text must outlive the reader.
    explicit GeometryText(std::string_view text) : _text(text) {}

    std::optional<Vec2> readPair() {
        float first = 0, second = 0;
        // The chain stops at the first mismatch and leaves the position where it failed, so a
        // reader is not to be reused after a failure.
        if (!(expect('{') && readNumber(first) && expect(',') && readNumber(second) && expect('}'))) {
            return std::nullopt;
        }
        return Vec2(first, second);
    }

    std::optional<Rect> readRect() {
        if (!expect('{')) return std::nullopt;
        const std::optional<Vec2> origin = readPair();
        if (!origin || !expect(',')) return std::nullopt;
        const std::optional<Vec2> size = readPair();
        if (!size || !expect('}')) return std::nullopt;
        return Rect(*origin, Size(size->x, size->y));
    }

    bool atEnd() {
        skipBlanks();
        return _pos == _text.size();
    }

private:
    // Only spaces and tabs count as blanks; a line break inside a list makes it unreadable.
    void skipBlanks() {
        while (_pos < _text.size() && (_text[_pos] == ' ' || _text[_pos] == '\t')) ++_pos;
    }
    bool expect(char c) {
        skipBlanks();
        if (_pos >= _text.size() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }
    bool readNumber(float& out) {
        skipBlanks();
        const char* begin = _text.data() + _pos;
        const char* end = _text.data() + _text.size();
        // from_chars ignores the locale, so the decimal sign is a dot on every system. It takes a
        // leading minus but no plus, and it also accepts "inf" and "nan", which the finite test
        // then refuses.
        const auto [next, error] = std::from_chars(begin, end, out, std::chars_format::general);
        if (error != std::errc() || !std::isfinite(out)) return false;
        _pos += static_cast<size_t>(next - begin);
        return true;
    }

    std::string_view _text;
    size_t _pos = 0;
};

template <typename T, typename Read>
std::optional<T> readWhole(const Value& value, Read read) {
    if (value.getType() != Value::Type::String) return std::nullopt;
    // The reader views this string, so it has to stay in a local until reading is done.
    const std::string content = value.asString();
    GeometryText text(content);
    std::optional<T> result = read(text);
    // Anything but blanks after the closing brace fails the value: "{1,2} " reads, "{1,2}x" does
    // not.
    if (!result || !text.atEnd()) return std::nullopt;
    return result;
}

std::optional<Rect> readRect(const Value& value) {
    return readWhole<Rect>(value, [](GeometryText& t) { return t.readRect(); });
}

std::optional<Vec2> readPair(const Value& value) {
    return readWhole<Vec2>(value, [](GeometryText& t) { return t.readPair(); });
}

const Value* findEntry(const ValueMap& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The frame described by `entry`, or the reason it cannot be read.
std::optional<SpriteSheetFrame> readFrame(const std::string& name, const Value& entry, const char*& problem) {
    // Each failing path sets `problem` to a phrase that completes the caller's log line after the
    // frame's name. A new check must set it too, or the line gives no reason.
    if (entry.getType() != Value::Type::Map) {
        problem = "is not a dict";
        return std::nullopt;
    }
    const ValueMap& fields = entry.asValueMap();
    SpriteSheetFrame frame;
    frame.name = name;

    const Value* rect = findEntry(fields, "frame");
    const std::optional<Rect> frameRect = rect ? readRect(*rect) : std::nullopt;
    if (!frameRect) {
        problem = "has no readable \"frame\" rect";
        return std::nullopt;
    }
    frame.rect = *frameRect;

    if (const Value* rotated = findEntry(fields, "rotated")) {
        // An optional entry falls back to its default just when it is absent; one of the wrong
        // kind fails the frame.
        if (rotated->getType() != Value::Type::Bool) {
            problem = "has a \"rotated\" that is not a bool";
            return std::nullopt;
        }
        frame.rotated = rotated->asBool();
    }
    if (const Value* offset = findEntry(fields, "offset")) {
        const std::optional<Vec2> pair = readPair(*offset);
        if (!pair) {
            problem = "has an unreadable \"offset\"";
            return std::nullopt;
        }
        frame.offset = *pair;
    }
    // Set before the optional entry is looked up, so a frame without "sourceSize" has the original
    // size of its picture.
    frame.originalSize = frame.rect.size;
    if (const Value* sourceSize = findEntry(fields, "sourceSize")) {
        const std::optional<Vec2> pair = readPair(*sourceSize);
        if (!pair || pair->x < 0 || pair->y < 0) {
            problem = "has an unreadable \"sourceSize\"";
            return std::nullopt;
        }
        frame.originalSize = Size(pair->x, pair->y);
    }
    return frame;
}

}  // namespace

std::optional<SpriteSheet> parseSpriteSheet(std::string_view plistText, std::string_view source) {
    // Logs and gives nullopt, so that each check below can fail in one return statement. `source`
    // is a view that need not end in a null character, hence the explicit length in the format.
    const auto reject = [&](const char* reason) {
        log("SpriteFrameCache: %.*s is not a sprite sheet: %s", static_cast<int>(source.size()), source.data(),
            reason);
        return std::nullopt;
    };
    std::string error;
    // The pointers found below lead into this value, so it has to stay alive until the frames are
    // read.
    const std::optional<Value> root = parsePlist(plistText, &error);
    if (!root) return reject(error.c_str());
    if (root->getType() != Value::Type::Map) return reject("the root is not a dict");
    const ValueMap& sections = root->asValueMap();

    const Value* frames = findEntry(sections, "frames");
    if (!frames || frames->getType() != Value::Type::Map) return reject("no \"frames\" dict");
    const Value* metadata = findEntry(sections, "metadata");
    if (!metadata || metadata->getType() != Value::Type::Map) return reject("no \"metadata\" dict");
    const Value* textureFile = findEntry(metadata->asValueMap(), "textureFileName");
    // The order matters: the entry must exist and be a string before its text is examined.
    if (!textureFile || textureFile->getType() != Value::Type::String || textureFile->asString().empty()) {
        return reject("no \"textureFileName\" in the metadata");
    }

    SpriteSheet sheet;
    sheet.textureFileName = textureFile->asString();
    // An upper bound, as unreadable frames are left out.
    sheet.frames.reserve(frames->asValueMap().size());
    for (const auto& [name, entry] : frames->asValueMap()) {
        const char* problem = "";
        if (std::optional<SpriteSheetFrame> frame = readFrame(name, entry, problem)) {
            sheet.frames.push_back(std::move(*frame));
        } else {
            log("SpriteFrameCache: frame %s of %.*s %s; left out", name.c_str(), static_cast<int>(source.size()),
                source.data(), problem);
        }
    }
    return sheet;
}

}  // namespace eng
