/*
 * Parses armature JSON and checks it against the format while copying it into ArmatureData.
 * readArmatureFile parses the text and passes the document to a Reader, which descends from the
 * top level through movements and displays to keys. Each step returns false at the first broken
 * rule, and that false travels straight up, so a half-filled result is never returned. Along the
 * way the Reader keeps one error text and a set of unknown field names, which are logged at the
 * end.
 */
#include "engine/armature/ArmatureFileReader.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <set>

namespace eng::armature {

using nlohmann::json;

namespace {

// The rejection messages in readArmature spell out this name and the version below as literals, so
// they have to change together.
constexpr const char* kFormatName = "emberfox-armature";
constexpr int kFormatVersion = 1;

// Walks the document. The first broken rule is kept and everything after it is
// skipped; unknown field names are collected.
class Reader {
public:
    // Keeps a reference to the source name, so the string must outlive the reader.
    explicit Reader(const std::string& source) : _source(source) {}

    // Meant for one document per reader, since the error and the unknown names are kept in members
    // and not reset.
    std::shared_ptr<const ArmatureData> read(const json& document) {
        auto data = std::make_shared<ArmatureData>();
        if (!readArmature(document, *data)) {
            log("Armature: %s: rejected: %s", _source.c_str(), _error.c_str());
            return nullptr;
        }
        // Reached only for an accepted file; a rejected one logs its error alone. The set makes a
        // name log once however many objects contain it.
        for (const std::string& name : _unknown) log("Armature: %s: unknown field \"%s\"", _source.c_str(), name.c_str());
        return data;
    }

private:
    // Always returns false, so a check can record its error and leave in one statement. The place
    // comes first, as in "movement 0 display 2 key 1: frames are not strictly ascending".
    bool fail(const std::string& where, const std::string& what) {
        _error = where + ": " + what;
        return false;
    }

    // Only collects names and never fails. A field added to the format must also be added to the
    // list its caller passes, or it will be reported as unknown.
    void noteUnknownFields(const json& object, std::initializer_list<const char*> known) {
        for (const auto& [name, value] : object.items()) {
            bool isKnown = false;
            for (const char* k : known) isKnown = isKnown || name == k;
            if (!isKnown) _unknown.insert(name);
        }
    }

    // A required field, or an optional one (null when absent).
    const json* find(const json& object, const char* key) {
        // The pointer refers into the document and is valid only while that lives. A field written
        // as JSON null is present, not absent, so it goes on to the type check and is rejected
        // there.
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    // On success out points to the value, whose type is still unchecked; on failure it is null and
    // the error is recorded.
    bool require(const json& object, const char* key, const std::string& where, const json*& out) {
        out = find(object, key);
        return out || fail(where, std::string("\"") + key + "\" is missing");
    }

    // Takes a value already found, so the caller decides whether the field is required. Leaves out
    // untouched on failure.
    bool readString(const json& value, const std::string& where, const char* key, std::string& out) {
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            return fail(where, std::string("\"") + key + "\" is not a non-empty string");
        }
        out = value.get<std::string>();
        return true;
    }
    // For optional fields: when the key is absent, out keeps the default it came with, such as a
    // scale of 1.
    bool readNumber(const json& object, const char* key, const std::string& where, float& out) {
        const json* value = find(object, key);
        if (!value) return true;
        if (!value->is_number()) return fail(where, std::string("\"") + key + "\" is not a number");
        out = value->get<float>();
        return true;
    }
    // Both limits are inclusive. An opacity of 300 fails with "is not an integer in 0..255", and
    // so does 12.0, which JSON parsing stores as a floating-point number. The limits passed must
    // fit in an int for the final cast to keep the value.
    bool readInt(const json& value, const std::string& where, const char* key, int64_t min, int64_t max, int& out) {
        // Large unsigned values are compared before the signed conversion, which could turn one
        // above INT64_MAX negative. The type test has to come first, because get would throw on a
        // string or an array.
        if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(max)) ||
            value.get<int64_t>() < min || value.get<int64_t>() > max) {
            return fail(where, std::string("\"") + key + "\" is not an integer in " + std::to_string(min) + ".." +
                                   std::to_string(max));
        }
        out = static_cast<int>(value.get<int64_t>());
        return true;
    }

    bool readArmature(const json& document, ArmatureData& data) {
        const std::string where = "top level";
        if (!document.is_object()) return fail(where, "not an object");
        noteUnknownFields(document, {"format", "version", "armature", "size", "movements"});
        const json* format = nullptr;
        const json* version = nullptr;
        const json* name = nullptr;
        const json* size = nullptr;
        const json* movements = nullptr;
        // All five fields are looked up before their contents are examined, so a missing field is
        // reported ahead of a malformed one. The pointers are non-null after this.
        if (!require(document, "format", where, format) || !require(document, "version", where, version) ||
            !require(document, "armature", where, name) || !require(document, "size", where, size) ||
            !require(document, "movements", where, movements)) {
            return false;
        }
        if (!format->is_string() || *format != kFormatName) return fail(where, "\"format\" is not \"emberfox-armature\"");
        // Only an integer is accepted, so 1.0 is rejected as well.
        if (!version->is_number_integer() || version->get<int64_t>() != kFormatVersion) {
            return fail(where, "\"version\" is not 1");
        }
        if (!readString(*name, where, "armature", data.name)) return false;
        if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number() ||
            (*size)[0].get<double>() < 0 || (*size)[1].get<double>() < 0) {
            return fail(where, "\"size\" is not two numbers >= 0");
        }
        data.size = Size((*size)[0].get<float>(), (*size)[1].get<float>());
        // At least one movement is required because an animation starts at index 0 and reads that
        // entry before any play.
        if (!movements->is_array() || movements->empty()) return fail(where, "\"movements\" is not a non-empty array");
        std::set<std::string> names;
        for (size_t i = 0; i < movements->size(); ++i) {
            MovementData movement;
            if (!readMovement((*movements)[i], "movement " + std::to_string(i), movement)) return false;
            // insert copies the name, so moving the movement into the list afterwards does not
            // affect the duplicate check.
            if (!names.insert(movement.name).second) return fail("movement " + std::to_string(i), "duplicate name");
            data.movements.push_back(std::move(movement));
        }
        return true;
    }

    bool readMovement(const json& object, const std::string& where, MovementData& movement) {
        if (!object.is_object()) return fail(where, "not an object");
        noteUnknownFields(object, {"name", "duration", "frameRate", "loop", "displays"});
        const json* name = nullptr;
        const json* duration = nullptr;
        if (!require(object, "name", where, name) || !readString(*name, where, "name", movement.name)) return false;
        // The duration must be known before the displays are read, since it limits their key
        // frames. Its minimum of 1 also keeps the animation's cycle division away from zero.
        if (!require(object, "duration", where, duration) ||
            !readInt(*duration, where, "duration", 1, INT32_MAX, movement.duration)) {
            return false;
        }
        // When absent, the default rate in MovementData stays.
        if (const json* rate = find(object, "frameRate")) {
            if (!rate->is_number() || !(rate->get<double>() > 0)) return fail(where, "\"frameRate\" is not a number > 0");
            movement.frameRate = rate->get<double>();
        }
        if (const json* loop = find(object, "loop")) {
            if (!loop->is_boolean()) return fail(where, "\"loop\" is not a boolean");
            movement.loop = loop->get<bool>();
        }
        const json* displays = find(object, "displays");
        // A movement without displays is valid: it has a duration and reports events but shows no
        // sprites.
        if (!displays) return true;
        if (!displays->is_array()) return fail(where, "\"displays\" is not an array");
        std::set<std::string> names;
        for (size_t i = 0; i < displays->size(); ++i) {
            const std::string displayWhere = where + " display " + std::to_string(i);
            DisplayData display;
            if (!readDisplay((*displays)[i], displayWhere, movement.duration, display)) return false;
            // Display names need to be unique only within their movement; the set is new for each
            // one.
            if (!names.insert(display.name).second) return fail(displayWhere, "duplicate name");
            movement.displays.push_back(std::move(display));
        }
        return true;
    }

    bool readDisplay(const json& object, const std::string& where, int duration, DisplayData& display) {
        if (!object.is_object()) return fail(where, "not an object");
        noteUnknownFields(object, {"name", "spriteFrame", "keys"});
        const json* name = nullptr;
        const json* frame = nullptr;
        const json* keys = nullptr;
        if (!require(object, "name", where, name) || !readString(*name, where, "name", display.name) ||
            !require(object, "spriteFrame", where, frame) ||
            !readString(*frame, where, "spriteFrame", display.spriteFrame) || !require(object, "keys", where, keys)) {
            return false;
        }
        // An empty list is refused, so each accepted display has a first and a last key.
        if (!keys->is_array() || keys->empty()) return fail(where, "\"keys\" is not a non-empty array");
        for (size_t i = 0; i < keys->size(); ++i) {
            const std::string keyWhere = where + " key " + std::to_string(i);
            DisplayKey key;
            if (!readKey((*keys)[i], keyWhere, duration, key)) return false;
            // Equal frames are refused too: poseAt divides by the distance between neighbouring
            // keys and searches them as a sorted list. Keys at 0, 5, 5 fail at key 2.
            if (!display.keys.empty() && key.frame <= display.keys.back().frame) {
                return fail(keyWhere, "frames are not strictly ascending");
            }
            display.keys.push_back(key);
        }
        return true;
    }

    bool readKey(const json& object, const std::string& where, int duration, DisplayKey& key) {
        if (!object.is_object()) return fail(where, "not an object");
        noteUnknownFields(object, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "opacity"});
        const json* frame = nullptr;
        // The duration itself is a valid key frame, because a movement that does not loop comes to
        // rest exactly there. For a duration of 20 the range is 0..20.
        if (!require(object, "frame", where, frame) || !readInt(*frame, where, "frame", 0, duration, key.frame)) {
            return false;
        }
        DisplayPose& pose = key.pose;
        // Each of these is optional and falls back to the DisplayPose default.
        if (!readNumber(object, "x", where, pose.position.x) || !readNumber(object, "y", where, pose.position.y) ||
            !readNumber(object, "scaleX", where, pose.scaleX) || !readNumber(object, "scaleY", where, pose.scaleY) ||
            !readNumber(object, "rotation", where, pose.rotation)) {
            return false;
        }
        if (const json* opacity = find(object, "opacity")) {
            // Read into an int first, as readInt needs one; the range check makes the narrowing to
            // 8 bits lossless.
            int value = 0;
            if (!readInt(*opacity, where, "opacity", 0, 255, value)) return false;
            pose.opacity = static_cast<uint8_t>(value);
        }
        return true;
    }

    const std::string& _source;
    std::string _error;
    std::set<std::string> _unknown;
};

}  // namespace

std::shared_ptr<const ArmatureData> readArmatureFile(std::string_view text, const std::string& source) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw,
    // which is tested next.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        log("Armature: %s: rejected: not valid JSON", source.c_str());
        return nullptr;
    }
    // The data copies what it needs, so the document can be destroyed on return.
    return Reader(source).read(document);
}

}  // namespace eng::armature
