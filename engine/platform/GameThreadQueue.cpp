/*
 * Guards the task list with one mutex, held only to touch the list and never while a task runs.
 */
#include "engine/platform/GameThreadQueue.h"

namespace eng {

void GameThreadQueue::post(Task task) {
    std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
}

size_t GameThreadQueue::drain() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_tasks);
    }
    // The lock is released by now, so a task may itself call post without deadlocking.
    for (Task& task : batch) task();
    return batch.size();
}

size_t GameThreadQueue::pending() const {
    std::lock_guard lock(_mutex);
    return _tasks.size();
}

}  // namespace eng
