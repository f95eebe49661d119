#pragma once
// The boot scene that loads the sprite sheets every later screen needs while its
// animation plays, then goes to the home screen or, the first time, to the prologue.
// It goes on by itself when the animation is missing or never sends its second event.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
namespace armature {
class Armature;
enum class MovementEventType;
}  // namespace armature
}  // namespace eng

class LoadingScene : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<LoadingScene> create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // The loading animation's movement events: the second one hands over.
    void bootLoader(eng::armature::Armature* armature, eng::armature::MovementEventType type,
                    const std::string& movementId);

    // Movement events of the loading animation seen so far.
    int bootEventCount = 0;
    // The scene handed to the engine.
    eng::RefPtr<eng::Scene> nextScene;

private:
    // Goes to the next scene, once.
    void handOver();
};
