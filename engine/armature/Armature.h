#pragma once
// An animated figure made from an armature file: a node of the armature's size whose
// displays (one sprite each, drawn in the file's order) are posed by its animation.
//
// The displays are the armature's own parts (protected children): its opacity and
// colour cascade into them, and children added by code are left alone by them. The
// anchor is at the centre, as for a sprite. Before any play it shows the first
// movement's first frame. The animation runs while the armature is in the running
// scene.

#include "engine/armature/ArmatureAnimation.h"
#include "engine/core/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Sprite;
}

namespace eng::armature {

class Armature : public Node {
public:
    // Null, with one log line, when no armature of that name was loaded.
    static RefPtr<Armature> create(const std::string& name);
    using Node::init;
    bool init(const std::string& name);
    ~Armature() override;

    ArmatureAnimation* getAnimation() { return _animation.get(); }
    const std::string& getArmatureName() const { return _data->name; }
    // The sprites of the movement on show, in drawing order; a display whose sprite
    // frame is missing has none (null).
    const std::vector<RefPtr<Sprite>>& getDisplays() const { return _displays; }

    void onEnter() override;

private:
    friend class ArmatureAnimation;

    // Poses the displays for the animation's movement and frame position, making the
    // movement's sprites first when another movement was on show.
    void showPose();
    void advanceFrame(int64_t dtMicros);

    std::shared_ptr<const ArmatureData> _data;
    std::unique_ptr<ArmatureAnimation> _animation;
    std::vector<RefPtr<Sprite>> _displays;
    int _displayedMovement = -1;
};

}  // namespace eng::armature
