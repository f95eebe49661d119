#pragma once
// The base of every action: something that changes a node over frame time.
//
// A node runs an action through its ActionManager. The action starts on its first
// update (never inside runAction) and then advances by each frame's time. When it
// finishes, it reports the part of the frame it did not need, so that a sequence
// carries that leftover into its next step. An action can be stopped from outside at
// any moment (stopActionByTag, clean-up); then nothing more of it runs, not even the
// rest of the step in progress.

#include "engine/base/Ref.h"

#include <cstdint>

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Begins a run on `target`: resets the progress and reads the start values.
    virtual void startWithTarget(Node* target);
    // Advances by `dtMicros`; returns the time left over when the action finished during
    // this step, 0 otherwise.
    virtual int64_t step(int64_t dtMicros) = 0;
    bool isDone() const { return _done; }
    // Called once when the action has finished by itself.
    virtual void stop() {}
    // Abandons the run: no further effect, no stop().
    virtual void cancel() { _cancelled = true; }
    bool isCancelled() const { return _cancelled; }

    Node* getTarget() const { return _target; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

protected:
    void markDone() { _done = true; }

private:
    friend class ActionManager;
    Node* _target = nullptr;
    int _tag = kInvalidTag;
    bool _done = false;
    bool _cancelled = false;
    bool _scheduled = false;  // held by an ActionManager
};

}  // namespace eng
