/*
 * Keeps one entry per target, holding its actions as slots: _entries gives the stepping order and
 * _index finds an entry by node. Removal only marks slots and entries dead, and sweep() takes them
 * out, at once outside update() or at the end of the pass. That keeps indices valid while a step
 * runs code that adds or removes actions.
 */
#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <iterator>

namespace eng {

ActionManager::ActionManager(Scheduler& scheduler) : _scheduler(scheduler) {
    _scheduler.scheduleUpdate(this, Scheduler::kSystemPriority, [this](int64_t dt) { update(dt); }, false);
}

// The update callback captures this, so it is unscheduled before the actions go.
ActionManager::~ActionManager() {
    _scheduler.unscheduleUpdate(this);
    removeAllActions();
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const {
    auto it = _index.find(target);
    return it == _index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->_scheduled) {
        log("runAction: the action is already running");
        return;
    }
    // For a target that already has an entry, `paused` is ignored and the entry's own state
    // stands.
    Entry* entry = findEntry(target);
    if (!entry) {
        auto created = std::make_unique<Entry>();
        created->target = target;
        created->paused = paused;
        entry = created.get();
        _index.emplace(target, entry);
        _entries.push_back(std::move(created));
    }
    action->_scheduled = true;
    // Set before the action starts because removeAction() finds the entry through getTarget(),
    // even for an action that has not run yet.
    action->_target = target;
    entry->slots.push_back(Slot{RefPtr<Action>(action), _scheduler.getNextCountedFrame()});
}

// Does nothing on a dead slot, so cancel() is called once per removal. The action stays referenced
// until the sweep, which lets a step that removes its own action return normally.
void ActionManager::killSlot(Slot& slot) {
    if (!slot.alive) return;
    slot.alive = false;
    slot.action->_scheduled = false;
    slot.action->cancel();
    _needsSweep = true;
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->_scheduled) return;
    Entry* entry = findEntry(action->getTarget());
    if (!entry) return;
    for (Slot& slot : entry->slots) {
        if (slot.alive && slot.action.get() == action) {
            killSlot(slot);
            break;
        }
    }
    if (!_updating) sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

// The index lets go of the node at once, so an action added to it later in the same pass gets a
// fresh entry while the dead one awaits the sweep.
void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto it = _index.find(target);
    if (it == _index.end()) return;
    Entry* entry = it->second;
    _index.erase(it);
    entry->alive = false;
    for (Slot& slot : entry->slots) killSlot(slot);
    _needsSweep = true;
    if (!_updating) sweep();
}

void ActionManager::removeAllActions() {
    _index.clear();
    for (auto& entry : _entries) {
        entry->alive = false;
        for (Slot& slot : entry->slots) killSlot(slot);
    }
    _needsSweep = true;
    if (!_updating) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = findEntry(target)) {
        for (const Slot& slot : entry->slots) {
            if (slot.alive && slot.action->getTag() == tag) return slot.action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = findEntry(target);
    if (!entry) return 0;
    return static_cast<size_t>(
        std::count_if(entry->slots.begin(), entry->slots.end(), [](const Slot& s) { return s.alive; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (Entry* entry = findEntry(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = findEntry(target)) entry->paused = false;
}

void ActionManager::update(int64_t dtMicros) {
    const uint64_t frame = _scheduler.getFrame();
    _updating = true;
    // Indices, not iterators: steps can add targets and actions.
    for (size_t e = 0; e < _entries.size(); ++e) {
        Entry* entry = _entries[e].get();
        if (!entry->alive || entry->paused) continue;
        const RefPtr<Node> keepTarget(entry->target);
        // The entry is checked again before each slot, since a step may pause its target or remove
        // all its actions.
        for (size_t i = 0; i < entry->slots.size() && entry->alive && !entry->paused; ++i) {
            Slot& slot = entry->slots[i];
            if (!slot.alive || slot.firstFrame > frame) continue;
            // This copy keeps the action alive through the calls below. They may also add a slot
            // and reallocate the vector, so `slot` must not be used after them.
            const RefPtr<Action> action = slot.action;
            if (!slot.started) {
                slot.started = true;
                action->startWithTarget(entry->target);
            }
            action->step(dtMicros);
            Slot& stepped = entry->slots[i];  // the step may have grown the list
            // A slot killed during its own step is skipped here, so a removed action gets no
            // stop(). The flags change before stop(), so removing the action from inside it has no
            // effect.
            if (stepped.alive && action->isDone()) {
                stepped.alive = false;
                action->_scheduled = false;
                _needsSweep = true;
                action->stop();
            }
        }
    }
    _updating = false;
    sweep();
}

// The flag is cleared before anything is destroyed, so a removal made by a destructor can ask for
// a sweep of its own.
void ActionManager::sweep() {
    if (!_needsSweep) return;
    _needsSweep = false;
    // Dropping an action can drop the last reference to a node, whose destructor calls
    // back in here: move the dead parts out first, destroy them once the lists are whole.
    std::vector<Slot> deadSlots;
    std::vector<std::unique_ptr<Entry>> deadEntries;
    for (auto& entry : _entries) {
        // The stable partition keeps the surviving actions in the order they were run.
        auto end = std::stable_partition(entry->slots.begin(), entry->slots.end(),
                                         [](const Slot& s) { return s.alive; });
        std::move(end, entry->slots.end(), std::back_inserter(deadSlots));
        entry->slots.erase(end, entry->slots.end());
        // Only a live entry erases its index key; a dead one may share its node with a newer
        // entry, whose key would be lost.
        if (entry->alive && entry->slots.empty()) {
            entry->alive = false;
            _index.erase(entry->target);
        }
    }
    auto end = std::stable_partition(_entries.begin(), _entries.end(), [](const auto& e) { return e->alive; });
    std::move(end, _entries.end(), std::back_inserter(deadEntries));
    _entries.erase(end, _entries.end());
}

}  // namespace eng
