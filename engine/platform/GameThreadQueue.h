#pragma once
// Work handed to the game thread from other threads (HTTP replies, Java callbacks).
// Any thread may post; the frame loop drains the queue once per frame, in order.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class GameThreadQueue {
public:
    using Task = std::function<void()>;

    // Thread-safe.
    void post(Task task);
    // Game thread: runs every task posted before the call, in FIFO order. Tasks posted
    // while draining wait for the next drain. Returns how many ran.
    size_t drain();
    size_t pending() const;

private:
    mutable std::mutex _mutex;
    std::vector<Task> _tasks;
};

}  // namespace eng
