#include "tools/artgen/ArmatureFile.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace artgen {

namespace {

// Two decimals are plenty for positions and scales, and keep the files readable.
double rounded(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

} // namespace

std::string armatureToJson(const ArmatureData& armature) {
    using Json = nlohmann::ordered_json;
    Json movements = Json::array();
    for (const ArmatureMovement& m : armature.movements) {
        Json displays = Json::array();
        for (const ArmatureDisplay& d : m.displays) {
            Json keys = Json::array();
            for (const ArmatureKey& k : d.keys)
                keys.push_back(Json{{"frame", k.frame},
                                    {"x", rounded(k.x)},
                                    {"y", rounded(k.y)},
                                    {"scaleX", rounded(k.scaleX)},
                                    {"scaleY", rounded(k.scaleY)},
                                    {"rotation", rounded(k.rotation)},
                                    {"opacity", k.opacity}});
            displays.push_back(Json{{"name", d.name}, {"spriteFrame", d.spriteFrame}, {"keys", keys}});
        }
        movements.push_back(Json{{"name", m.name},
                                 {"duration", m.duration},
                                 {"frameRate", m.frameRate},
                                 {"loop", m.loop},
                                 {"displays", displays}});
    }
    const Json doc{{"format", "emberfox-armature"},
                   {"version", 1},
                   {"armature", armature.name},
                   {"size", Json::array({rounded(armature.width), rounded(armature.height)})},
                   {"movements", movements}};
    return doc.dump(2) + "\n";
}

} // namespace artgen
