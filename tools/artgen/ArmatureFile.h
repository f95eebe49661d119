#pragma once
// The armature animation files (".ExportJson", our own JSON format, described in
// engine/armature/ArmatureFormat.md): an armature's size, its movements, and per
// movement the sprite-frame displays with their key frames.

#include <string>
#include <vector>

namespace artgen {

struct ArmatureKey {
    int frame = 0;
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0; // degrees, clockwise
    int opacity = 255;
};

struct ArmatureDisplay {
    std::string name;
    std::string spriteFrame;
    std::vector<ArmatureKey> keys; // ascending frames, the first at frame 0
};

struct ArmatureMovement {
    std::string name;
    int duration = 1; // frames
    int frameRate = 30;
    bool loop = false;
    std::vector<ArmatureDisplay> displays; // drawn in this order, the first at the back
};

struct ArmatureData {
    std::string name;
    float width = 0;
    float height = 0;
    std::vector<ArmatureMovement> movements;
};

std::string armatureToJson(const ArmatureData& armature);

} // namespace artgen
