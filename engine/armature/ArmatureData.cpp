/*
 * Finds a display's state at a fractional frame by blending the two key frames around it.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <cmath>

namespace eng::armature {

DisplayPose DisplayData::poseAt(double frame) const {
    if (keys.empty()) return DisplayPose{};
    if (frame <= keys.front().frame) return keys.front().pose;
    if (frame >= keys.back().frame) return keys.back().pose;
    // Finds the first key after the frame; the checks above ensure one exists on both sides. With
    // keys at 0 and 10, frame 4 gives t = 0.4.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](double f, const DisplayKey& key) { return f < key.frame; });
    const DisplayKey& a = *(next - 1);
    const DisplayKey& b = *next;
    // Strictly ascending key frames keep this divisor above zero.
    const float t = static_cast<float>((frame - a.frame) / (b.frame - a.frame));
    const auto mix = [t](float from, float to) { return from + (to - from) * t; };
    DisplayPose pose;
    pose.position = Vec2(mix(a.pose.position.x, b.pose.position.x), mix(a.pose.position.y, b.pose.position.y));
    pose.scaleX = mix(a.pose.scaleX, b.pose.scaleX);
    pose.scaleY = mix(a.pose.scaleY, b.pose.scaleY);
    // Rotation is blended as a plain number: halfway from 350 to 10 is 180.
    pose.rotation = mix(a.pose.rotation, b.pose.rotation);
    pose.opacity = static_cast<uint8_t>(std::lround(mix(a.pose.opacity, b.pose.opacity)));
    return pose;
}

}  // namespace eng::armature
