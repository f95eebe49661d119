/*
 * Builds an armature node from loaded data and keeps its sprites in step with its animation. init
 * fetches the shared data, creates the animation and shows the first pose. Once the node has
 * entered a scene, the scheduler drives advanceFrame, which moves the animation on, poses the
 * sprites and then hands out the queued events. showPose is also called by the animation when a
 * play starts, so it reads the movement and frame afresh each time.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Sprite.h"

namespace eng::armature {

RefPtr<Armature> Armature::create(const std::string& name) { return createWithInit<Armature>(name); }

bool Armature::init(const std::string& name) {
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    _data = manager ? manager->getArmatureData(name) : nullptr;
    if (!_data) {
        log("Armature: no armature named \"%s\" was loaded", name.c_str());
        return false;
    }
    if (!Node::init()) return false;
    setContentSize(_data->size);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Must exist before showPose, which reads the movement and frame from it.
    _animation = std::make_unique<ArmatureAnimation>(*this, _data);
    showPose();
    return true;
}

// Defined where Sprite is a complete type; the header only forward-declares it.
Armature::~Armature() = default;

void Armature::onEnter() {
    Node::onEnter();
    if (Engine* engine = Engine::current()) {
        engine->getScheduler().scheduleUpdate(
            this, 0, [this](int64_t dtMicros) { advanceFrame(dtMicros); }, !isActive());
    }
}

// Poses before delivering events, so a handler sees the sprites already at the new frame.
void Armature::advanceFrame(int64_t dtMicros) {
    // The movement-event handler may remove the armature.
    const RefPtr<Armature> keep(this);
    Engine* engine = Engine::current();
    if (!engine || !_animation->advance(engine->getScheduler().getFrame(), dtMicros)) return;
    showPose();
    _animation->deliverEvents();
}

void Armature::showPose() {
    const MovementData& movement = _animation->getCurrentMovement();
    // _displayedMovement starts at -1, so the first call always builds sprites. Replaying the same
    // movement reuses them.
    if (_animation->getCurrentMovementIndex() != _displayedMovement) {
        for (const RefPtr<Sprite>& display : _displays) {
            if (display) removeProtectedChild(display);
        }
        _displays.clear();
        for (const DisplayData& display : movement.displays) {
            RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName(display.spriteFrame);
            if (sprite) addProtectedChild(sprite);
            // A null sprite is stored too, so that _displays[i] keeps matching
            // movement.displays[i] below.
            _displays.push_back(sprite);
        }
        _displayedMovement = _animation->getCurrentMovementIndex();
    }
    for (size_t i = 0; i < _displays.size(); ++i) {
        Sprite* sprite = _displays[i].get();
        if (!sprite) continue;
        const DisplayPose pose = movement.displays[i].poseAt(_animation->getCurrentFrame());
        sprite->setPosition(pose.position);
        sprite->setScale(pose.scaleX, pose.scaleY);
        sprite->setRotation(pose.rotation);
        sprite->setOpacity(pose.opacity);
    }
}

}  // namespace eng::armature
