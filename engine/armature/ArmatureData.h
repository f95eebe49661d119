#pragma once
// What an armature file holds (engine/armature/ArmatureFormat.md): the figure's size and
// its movements, each a run of frames at a frame rate in which every display (one sprite
// frame) moves between key frames.

#include "engine/base/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng::armature {

// A display's state: where its centre is (armature space), its scale, rotation
// (degrees, clockwise) and opacity.
struct DisplayPose {
    Vec2 position;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    uint8_t opacity = 255;
};

struct DisplayKey {
    int frame = 0;
    DisplayPose pose;
};

struct DisplayData {
    std::string name;
    std::string spriteFrame;
    std::vector<DisplayKey> keys;  // at least one, frames strictly ascending

    // The state at frame position `frame`: the first key's before it, the last key's
    // after it, linear in between (opacity rounded to the nearest integer).
    DisplayPose poseAt(double frame) const;
};

struct MovementData {
    std::string name;
    int duration = 1;      // frames, at least 1
    double frameRate = 30;  // frames per second, above 0
    bool loop = false;
    std::vector<DisplayData> displays;  // back to front
};

struct ArmatureData {
    std::string name;
    Size size;
    std::vector<MovementData> movements;  // at least one
};

}  // namespace eng::armature
