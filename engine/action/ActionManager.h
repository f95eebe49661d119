#pragma once
// Runs the actions of every node, once per frame, from the scheduler.
//
// Targets are stepped in the order they first got an action, and a target's actions in
// the order they were run. An action runs only while its target is running and not
// paused; one added during a frame starts with the next frame. A finished action is
// stopped and dropped after its last step. The manager does not keep nodes alive: a
// node's destruction removes its actions, and a node is kept alive only while its own
// actions are being stepped (so an action may remove its own node).

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;
class Scheduler;

class ActionManager {
public:
    // Registers the per-frame update with `scheduler`, ahead of node updates and timers.
    explicit ActionManager(Scheduler& scheduler);
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // `paused` is the target's state when this is its first action. An action can run
    // on one node at a time; running it again before it ends is refused with a log line.
    void addAction(Action* action, Node* target, bool paused);

    void removeAction(Action* action);
    // Removes the first action with that tag.
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(int64_t dtMicros);

private:
    struct Slot {
        RefPtr<Action> action;
        uint64_t firstFrame;
        bool started = false;
        bool alive = true;
    };
    struct Entry {
        Node* target;
        std::vector<Slot> slots;
        bool paused;
        bool alive = true;
    };

    Entry* findEntry(const Node* target) const;
    void killSlot(Slot& slot);
    void sweep();

    Scheduler& _scheduler;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<const Node*, Entry*> _index;
    bool _updating = false;
    bool _needsSweep = false;
};

}  // namespace eng
