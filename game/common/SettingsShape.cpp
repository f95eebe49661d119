#include "game/common/SettingsShape.h"

#include "game/common/Settings.h"

namespace SettingsShape {
namespace {

// The kinds of value the game reads: a number (a plist integer or real), a text
// (a string, integer text included) or a dictionary.
enum class Kind { Number, Text, Map };

struct RequiredPath {
    const char* path;
    Kind kind;
};

constexpr RequiredPath kRequiredPaths[] = {
#include "game/common/SettingsShapeTable.inc"
};

bool holds(const eng::Value& value, Kind kind) {
    switch (value.getType()) {
    case eng::Value::Type::Int:
    case eng::Value::Type::Float:
    case eng::Value::Type::Double: return kind == Kind::Number;
    case eng::Value::Type::String: return kind == Kind::Text;
    case eng::Value::Type::Map: return kind == Kind::Map;
    default: return false;
    }
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Number: return "a number";
    case Kind::Text: return "a text";
    case Kind::Map: return "a dictionary";
    }
    return "";
}

}  // namespace

std::optional<std::string> firstProblem(const eng::ValueMap& tree) {
    for (const RequiredPath& required : kRequiredPaths) {
        const eng::Value* value = Settings::find(tree, required.path);
        if (value == nullptr) return std::string(required.path) + ": missing";
        if (!holds(*value, required.kind)) return std::string(required.path) + ": not " + kindName(required.kind);
    }
    return std::nullopt;
}

}  // namespace SettingsShape
