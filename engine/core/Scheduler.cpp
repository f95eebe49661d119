/*
 * Runs registered callbacks from update, driven by frame time. The unique_ptr lists own the timers
 * and updates and fix the run order, while _targets indexes the same objects by target for lookup
 * and pausing. Removal marks an entry dead at once, but the object stays until sweep, which is
 * held back while update is looping. A dead entry's record may already be erased, so `alive` has
 * to be tested before `record` is read.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/FrameClock.h"

#include <algorithm>
#include <iterator>

namespace eng {

// Releases the callbacks while the members still exist, because what they captured may call the
// scheduler as it is destroyed.
Scheduler::~Scheduler() { unscheduleAll(); }

// Timers and updates keep pointers to the returned record; unordered_map keeps element addresses
// across rehashing, so they hold until the record is erased. `paused` counts only for a new
// record.
Scheduler::TargetRecord& Scheduler::recordFor(const void* target, bool paused) {
    auto [it, inserted] = _targets.try_emplace(target);
    if (inserted) it->second.paused = paused;
    return it->second;
}

void Scheduler::releaseRecordIfUnused(const void* target) {
    auto it = _targets.find(target);
    if (it != _targets.end() && it->second.timers.empty() && !it->second.update) _targets.erase(it);
}

void Scheduler::schedule(const void* target, const std::string& key, TimerCallback callback, double interval,
                         unsigned repeat, double delay, bool paused) {
    if (!callback) return;
    TargetRecord& record = recordFor(target, paused);
    if (record.timers.count(key)) return;
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->record = &record;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = secondsToMicros(interval);
    const int64_t delayMicros = secondsToMicros(delay);
    // With interval 0.5 and delay 2 the first call is due after 2 s and the later ones every 0.5
    // s.
    timer->due = delayMicros > 0 ? delayMicros : timer->interval;
    timer->callsLeft = repeat;
    timer->firstFrame = getNextCountedFrame();
    record.timers.emplace(key, timer.get());
    _timers.push_back(std::move(timer));
}

// Uses the timer's record, so a caller may erase that record only afterwards.
void Scheduler::killTimer(Timer& timer) {
    if (!timer.alive) return;
    timer.alive = false;
    _needsSweep = true;
    timer.record->timers.erase(timer.key);
}

void Scheduler::killUpdate(UpdateEntry& entry) {
    if (!entry.alive) return;
    entry.alive = false;
    _needsSweep = true;
    entry.record->update = nullptr;
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    auto timer = it->second.timers.find(key);
    if (timer == it->second.timers.end()) return;
    killTimer(*timer->second);
    releaseRecordIfUnused(target);
    if (!_updating) sweep();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second.timers.count(key) > 0;
}

void Scheduler::scheduleUpdate(const void* target, int priority, UpdateCallback callback, bool paused) {
    if (!callback) return;
    TargetRecord& record = recordFor(target, paused);
    if (record.update) return;
    auto entry = std::make_unique<UpdateEntry>();
    entry->record = &record;
    entry->priority = priority;
    entry->order = _updateOrder++;
    entry->callback = std::move(callback);
    entry->firstFrame = getNextCountedFrame();
    record.update = entry.get();
    // Inserting into _updates now would shift the entries that the loop in update is indexing.
    if (_updating) {
        _pendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // upper_bound places an equal priority after those present: a new 0 among -1, 0, 5 lands
    // before the 5, which keeps registration order.
    auto position = std::upper_bound(_updates.begin(), _updates.end(), entry,
                                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    _updates.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto it = _targets.find(target);
    if (it == _targets.end() || !it->second.update) return;
    killUpdate(*it->second.update);
    releaseRecordIfUnused(target);
    if (!_updating) sweep();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    TargetRecord& record = it->second;
    if (record.update) killUpdate(*record.update);
    while (!record.timers.empty()) killTimer(*record.timers.begin()->second);
    _targets.erase(it);
    if (!_updating) sweep();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : _timers) timer->alive = false;
    for (auto& entry : _updates) entry->alive = false;
    for (auto& entry : _pendingUpdates) entry->alive = false;
    // The entries need no unlinking one by one: they were all marked dead above, so their record
    // pointers are not followed again.
    _targets.clear();
    _needsSweep = true;
    if (!_updating) sweep();
}

void Scheduler::pauseTarget(const void* target) {
    auto it = _targets.find(target);
    if (it != _targets.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = _targets.find(target);
    if (it != _targets.end()) it->second.paused = false;
}

void Scheduler::beginFrame() {
    if (_frameOpen) return;
    ++_frame;
    _frameOpen = true;
}

void Scheduler::update(int64_t dtMicros) {
    beginFrame();
    _updating = true;
    for (size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry& entry = *_updates[i];
        if (!entry.alive || entry.firstFrame > _frame || entry.record->paused) continue;
        entry.callback(dtMicros);
    }
    // Timers added by the callbacks are appended and have not started: stop at the old end.
    const size_t timerCount = _timers.size();
    for (size_t i = 0; i < timerCount; ++i) runTimer(*_timers[i], dtMicros);
    _updating = false;
    _frameOpen = false;
    mergePendingUpdates();
    sweep();
}

// With interval 500000, no delay and dt 1200000 there are two calls, each given 0.5 s, and 200000
// stays in `elapsed` for the next frame. The loop tests `alive` and `paused` again after a call
// because the callback may have unscheduled or paused its own target.
void Scheduler::runTimer(Timer& timer, int64_t dtMicros) {
    if (!timer.alive || timer.firstFrame > _frame || timer.record->paused) return;
    timer.elapsed += dtMicros;
    while (timer.alive && !timer.record->paused && timer.elapsed >= timer.due) {
        const int64_t due = timer.due;
        timer.elapsed -= due;
        // A due time of 0 has no length to report, so the callback gets the frame's time instead.
        const float seconds = static_cast<float>(due > 0 ? due : dtMicros) / FrameClock::kMicrosPerSecond;
        // callsLeft does not include the coming call, so a `repeat` of 2 gives three calls.
        if (timer.callsLeft == 0) {
            // The last call unschedules first, so the callback may schedule the same key again.
            const TimerCallback callback = std::move(timer.callback);
            killTimer(timer);
            releaseRecordIfUnused(timer.target);
            callback(seconds);
            return;
        }
        if (timer.callsLeft != kRepeatForever) --timer.callsLeft;
        // The callback may kill this timer; the object outlives the call because sweep is held
        // back while _updating is set.
        timer.callback(seconds);
        timer.due = timer.interval;
        if (timer.due == 0) {
            // With a due time of 0 the loop condition would go on holding; dropping the remainder
            // and returning limits the timer to one call a frame.
            timer.elapsed = 0;
            return;
        }
    }
}

void Scheduler::mergePendingUpdates() {
    auto pending = std::move(_pendingUpdates);
    _pendingUpdates.clear();
    for (auto& entry : pending) {
        if (entry->alive) insertUpdate(std::move(entry));
    }
}

void Scheduler::sweep() {
    if (!_needsSweep) return;
    // Cleared first, so that removals made by destructors when the local lists die on return can
    // set it again and get a sweep of their own.
    _needsSweep = false;
    // Destroying a callback can destroy what it captured (a node), and that can call back
    // into the scheduler: keep the containers consistent before anything is destroyed.
    std::vector<std::unique_ptr<Timer>> deadTimers;
    auto timerEnd = std::stable_partition(_timers.begin(), _timers.end(), [](const auto& t) { return t->alive; });
    std::move(timerEnd, _timers.end(), std::back_inserter(deadTimers));
    _timers.erase(timerEnd, _timers.end());
    std::vector<std::unique_ptr<UpdateEntry>> deadUpdates;
    for (auto* list : {&_updates, &_pendingUpdates}) {
        auto end = std::stable_partition(list->begin(), list->end(), [](const auto& e) { return e->alive; });
        std::move(end, list->end(), std::back_inserter(deadUpdates));
        list->erase(end, list->end());
    }
}

}  // namespace eng
