#pragma once
// Plays an armature's movements and reports their progress.
//
// playWithIndex(i) starts movement i at frame position 0; the position then advances
// with frame time (seconds since the start x the movement's frame rate). A movement
// that does not loop stops at its last frame and reports COMPLETE; a looping one wraps
// and reports LOOP_COMPLETE at every wrap. START comes first, at the first frame
// update after the play. Every event is delivered from a frame update, never inside
// playWithIndex or stop; after stop (or another play) nothing more of the old play is
// delivered.

#include "engine/armature/ArmatureData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng::armature {

class Armature;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

class ArmatureAnimation {
public:
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementId)>;

    ArmatureAnimation(Armature& armature, std::shared_ptr<const ArmatureData> data);
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // An index out of range logs one line and changes nothing.
    void playWithIndex(int index);
    void stop();
    void setMovementEventCallFunc(MovementEventCallback callback) { _callback = std::move(callback); }

    bool isPlaying() const { return _playing; }
    // The movement played last (or shown first: 0).
    int getCurrentMovementIndex() const { return _movementIndex; }
    const MovementData& getCurrentMovement() const { return _data->movements[static_cast<size_t>(_movementIndex)]; }
    // The frame position within the current movement.
    double getCurrentFrame() const { return _frame; }

    // Advances the play by one frame of `dtMicros` (the scheduler's frame `frame`) and
    // queues the events that brings; false when nothing is playing then.
    bool advance(uint64_t frame, int64_t dtMicros);
    // Delivers what advance queued, in order, while the play that queued it goes on.
    void deliverEvents();

private:
    Armature& _armature;
    std::shared_ptr<const ArmatureData> _data;
    MovementEventCallback _callback;
    std::vector<MovementEventType> _queued;
    int _movementIndex = 0;
    bool _playing = false;
    bool _startPending = false;
    uint64_t _firstFrame = 0;   // the first scheduler frame that counts for the play
    uint64_t _play = 0;         // which play is current: each play and stop moves it on
    int64_t _elapsedMicros = 0;
    int64_t _cyclesReported = 0;
    double _frame = 0;
};

}  // namespace eng::armature
