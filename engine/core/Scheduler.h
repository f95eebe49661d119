#pragma once
// Runs code from the frame loop: timers keyed by (target, key) and per-frame updates.
//
// Each frame, `update` first runs the per-frame updates (lower priority first, then in
// the order they were registered; the action manager is one of them), then the timers
// in the order they were registered. Time is frame time in microseconds.
//
// Timer rules:
// - the first call comes after `delay` (or after `interval` when the delay is 0), then
//   one call every `interval`; the remainder carries over, and a frame longer than the
//   interval fires the timer as many times as the time allows, in order;
// - an interval of 0 fires once per frame; a one-shot with no delay fires on the next frame;
// - scheduling a key that is already scheduled for the target changes nothing;
// - anything scheduled during a frame starts counting with the next frame;
// - a callback may unschedule itself or anything else; a paused target's timers wait.
// A target is any address (usually a Node); the scheduler never dereferences it.

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Scheduler {
public:
    using TimerCallback = std::function<void(float dt)>;
    using UpdateCallback = std::function<void(int64_t dtMicros)>;

    static constexpr unsigned kRepeatForever = UINT_MAX;
    // Priority of the engine's own per-frame work (the action manager), ahead of node updates.
    static constexpr int kSystemPriority = INT_MIN;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // `repeat` is the number of calls after the first (0: once). Durations are in seconds.
    // `paused` is the target's state when this is its first timer or update.
    void schedule(const void* target, const std::string& key, TimerCallback callback, double interval,
                  unsigned repeat, double delay, bool paused);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;

    // One per-frame update per target; a second registration changes nothing.
    void scheduleUpdate(const void* target, int priority, UpdateCallback callback, bool paused);
    void unscheduleUpdate(const void* target);

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    // Marks the start of a frame (the frame loop calls it right after the clock step);
    // what is scheduled from then on waits for the next frame. `update` opens the frame
    // itself when this was not called.
    void beginFrame();
    void update(int64_t dtMicros);
    // The frame in progress (or the last one), counted by beginFrame, and the first frame
    // that counts for work added now. Other frame-driven services use them to follow the
    // same rule.
    uint64_t getFrame() const { return _frame; }
    uint64_t getNextCountedFrame() const { return _frame + 1; }

private:
    struct TargetRecord;
    struct Timer {
        const void* target;
        TargetRecord* record;
        std::string key;
        TimerCallback callback;
        int64_t interval;
        int64_t due;      // time from the last call (or the start) to the next call
        int64_t elapsed = 0;
        unsigned callsLeft;  // after the next one; kRepeatForever never runs out
        uint64_t firstFrame;
        bool alive = true;
    };
    struct UpdateEntry {
        TargetRecord* record;
        int priority;
        uint64_t order;
        UpdateCallback callback;
        uint64_t firstFrame;
        bool alive = true;
    };
    struct TargetRecord {
        bool paused = false;
        std::unordered_map<std::string, Timer*> timers;
        UpdateEntry* update = nullptr;
    };

    TargetRecord& recordFor(const void* target, bool paused);
    void releaseRecordIfUnused(const void* target);
    void killTimer(Timer& timer);
    void killUpdate(UpdateEntry& entry);
    void runTimer(Timer& timer, int64_t dtMicros);
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void mergePendingUpdates();
    void sweep();

    std::unordered_map<const void*, TargetRecord> _targets;
    std::vector<std::unique_ptr<Timer>> _timers;               // registration order
    std::vector<std::unique_ptr<UpdateEntry>> _updates;        // (priority, order)
    std::vector<std::unique_ptr<UpdateEntry>> _pendingUpdates; // added during update
    uint64_t _frame = 0;
    uint64_t _updateOrder = 0;
    bool _frameOpen = false;
    bool _updating = false;
    bool _needsSweep = false;
};

}  // namespace eng
