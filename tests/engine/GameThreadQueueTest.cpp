/*
 * Checks the queue that carries tasks from any thread to the one that drains it. A drain runs the
 * tasks that were waiting when it began and returns their number; later ones stay pending.
 */
#include "engine/platform/GameThreadQueue.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(GameThreadQueue, RunsTasksInOrderAndLeavesThosePostedWhileDrainingForTheNextDrain) {
    eng::GameThreadQueue queue;
    std::vector<int> ran;
    queue.post([&] { ran.push_back(1); });
    queue.post([&] {
        ran.push_back(2);
        // Posting from inside a task must work, so drain cannot hold a non-recursive lock while it
        // runs one.
        queue.post([&] { ran.push_back(3); });
    });
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.pending(), 1u);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.drain(), 0u);
}

TEST(GameThreadQueue, TasksFromManyThreadsAllRunOnTheDrainingThreadInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kTasks = 500;
    eng::GameThreadQueue queue;
    std::vector<std::vector<int>> seen(kThreads);  // touched by the draining thread only
    const std::thread::id drainer = std::this_thread::get_id();
    bool allOnDrainer = true;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kTasks; ++i) {
                // t and i are copied because the task may run after the loop has moved on or the
                // thread has ended.
                queue.post([&, t, i] {
                    allOnDrainer = allOnDrainer && std::this_thread::get_id() == drainer;
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Draining goes on while the threads still post, until all 4 * 500 = 2000 tasks have run.
    size_t total = 0;
    while (total < size_t{kThreads} * kTasks) total += queue.drain();
    for (auto& poster : posters) poster.join();
    EXPECT_TRUE(allOnDrainer);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t{kTasks});
        // Order is checked within each thread only; how the threads interleave is left open.
        for (int i = 0; i < kTasks; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

}  // namespace
