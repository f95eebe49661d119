/*
 * Turns frame time into a frame position and a queue of movement events. playWithIndex and stop
 * reset the state and move _play on; advance computes the position and queues events;
 * deliverEvents, called after the new pose is shown, hands them to the callback.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"

#include <cmath>

namespace eng::armature {

ArmatureAnimation::ArmatureAnimation(Armature& armature, std::shared_ptr<const ArmatureData> data)
    : _armature(armature), _data(std::move(data)) {}

void ArmatureAnimation::playWithIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _data->movements.size()) {
        log("Armature: %s has no movement %d", _data->name.c_str(), index);
        return;
    }
    ++_play;
    _movementIndex = index;
    _playing = true;
    _startPending = true;
    // Events of the previous play that were not yet delivered are dropped.
    _queued.clear();
    _elapsedMicros = 0;
    _cyclesReported = 0;
    _frame = 0;
    Engine* engine = Engine::current();
    _firstFrame = engine ? engine->getScheduler().getNextCountedFrame() : 0;
    // Shows frame 0 at once; the index and frame must be set before this.
    _armature.showPose();
}

// Leaves the movement index and frame alone, so the last pose stays on show.
void ArmatureAnimation::stop() {
    ++_play;
    _playing = false;
    _startPending = false;
    _queued.clear();
}

bool ArmatureAnimation::advance(uint64_t frame, int64_t dtMicros) {
    // Updates before _firstFrame add no time and leave START pending.
    if (!_playing || frame < _firstFrame) return false;
    if (_startPending) {
        _startPending = false;
        _queued.push_back(MovementEventType::START);
    }
    const MovementData& movement = getCurrentMovement();
    _elapsedMicros += dtMicros;
    const double frames =
        static_cast<double>(_elapsedMicros) * movement.frameRate / static_cast<double>(FrameClock::kMicrosPerSecond);
    if (movement.loop) {
        // With duration 20 at 30 frames per second, 1,500,000 microseconds give 45 frames: 2
        // cycles and position 5. A long update may thus queue several LOOP_COMPLETE events.
        const auto cycles = static_cast<int64_t>(std::floor(frames / movement.duration));
        for (; _cyclesReported < cycles; ++_cyclesReported) _queued.push_back(MovementEventType::LOOP_COMPLETE);
        _frame = frames - static_cast<double>(cycles) * movement.duration;
    } else if (frames >= movement.duration) {
        _frame = movement.duration;
        // _play stays unchanged here, so COMPLETE still gets delivered.
        _playing = false;
        _queued.push_back(MovementEventType::COMPLETE);
    } else {
        _frame = frames;
    }
    return true;
}

void ArmatureAnimation::deliverEvents() {
    std::vector<MovementEventType> events;
    // Emptying the queue first lets a handler start another play without disturbing this loop.
    events.swap(_queued);
    const uint64_t play = _play;
    const std::string movementId = getCurrentMovement().name;
    for (MovementEventType type : events) {
        if (_play != play || !_callback) return;
        // A copy: the handler may set another callback.
        const MovementEventCallback callback = _callback;
        callback(&_armature, type, movementId);
    }
}

}  // namespace eng::armature
