#include "engine/core/StoreCommitter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/CachedKeyValueStore.h"
#include "tests/support/TestEngine.h"

namespace eng::test {
namespace {

// What the store below saw, kept outside it so that it can be read after the engine
// (and the store with it) is gone.
struct Commits {
    // The frame time of every commit that reached the backend, refused ones included.
    std::vector<int64_t> attempts;
    // The last saved value of each key.
    std::map<std::string, std::string> saved;
    bool refuse = false;
};

class RecordingStore final : public CachedKeyValueStore {
public:
    explicit RecordingStore(Commits& commits) : _commits(commits) {}
    // The frame clock whose time each commit records.
    const FrameClock* clock = nullptr;

private:
    bool saveChanges(const std::vector<Change>& changes, const std::vector<PointChange>& points) override {
        _commits.attempts.push_back(clock ? clock->now() : -1);
        if (_commits.refuse) return false;
        for (const Change& change : changes) _commits.saved[change.key] = entryToString(change.entry);
        for (const PointChange& point : points) _commits.saved["point:" + point.item] = std::to_string(point.value);
        return true;
    }

    Commits& _commits;
};

class StoreCommitterTest : public ::testing::Test {
protected:
    StoreCommitterTest() {
        TestEngineOptions options;
        RecordingStore* recording = nullptr;
        options.makeStore = [&](const std::string&) {
            auto store = std::make_unique<RecordingStore>(commits);
            recording = store.get();
            return store;
        };
        engine = std::make_unique<TestEngine>(options);
        recording->clock = &engine->director().getFrameClock();
        engine->runScene(Scene::create());
        commits.attempts.clear();
    }

    // Writes and flushes `value` under "tick", as the growth tick does.
    void tick(int value) {
        engine->store().setIntegerForKey("tick", value);
        engine->store().flush();
    }
    void step(int frames = 1) { engine->step(frames); }
    int64_t now() const { return engine->director().getFrameClock().now(); }

    Commits commits;
    std::unique_ptr<TestEngine> engine;
};

constexpr int64_t kFrame = 16'667;

TEST_F(StoreCommitterTest, FlushesEveryTickReachTheDiskOnceASecondAndNoneWaitsLonger) {
    // Twenty flushes a second, for five seconds of play.
    int value = 0;
    engine->director().getRunningScene()->schedule("tick", [&](float) { tick(++value); }, 0.05f);
    const int64_t start = now();
    step(300);

    ASSERT_GE(commits.attempts.size(), 4u);
    EXPECT_LE(commits.attempts.size(), 6u);
    EXPECT_LE(commits.attempts.front() - start, StoreCommitter::kMostOftenMicros + kFrame);
    for (size_t i = 1; i < commits.attempts.size(); ++i) {
        const int64_t gap = commits.attempts[i] - commits.attempts[i - 1];
        EXPECT_GE(gap, StoreCommitter::kMostOftenMicros) << "commit " << i;
        EXPECT_LE(gap, StoreCommitter::kMostOftenMicros + kFrame) << "commit " << i;
    }
    // What the game reads is its latest write all along; the disk is at most a second behind.
    EXPECT_EQ(engine->store().getIntegerForKey("tick"), value);
    EXPECT_LE(value - std::stoi(commits.saved["tick"]), 20);
}

TEST_F(StoreCommitterTest, AScenesChangeAPauseAPointAndQuittingCommitAtOnce) {
    step(90);  // past the first second, with nothing to commit
    struct Case {
        const char* name;
        void (*happen)(TestEngine&);
    };
    const Case cases[] = {
        {"a scene change",
         [](TestEngine& e) {
             e.director().replaceScene(Scene::create().get());
             e.step();
         }},
        {"the pause", [](TestEngine& e) { e.engine().enterBackground(); }},
        {"a point", [](TestEngine& e) { e.store().setPoint("point", 7); }},
    };
    int value = 100;
    for (const Case& moment : cases) {
        SCOPED_TRACE(moment.name);
        // Right after a periodic commit, so the next one is a second away.
        tick(++value);
        step();
        tick(++value);
        moment.happen(*engine);
        EXPECT_EQ(commits.saved["tick"], std::to_string(value));
        EXPECT_FALSE(engine->store().hasUncommittedChanges());
    }
    tick(++value);
    engine.reset();
    EXPECT_EQ(commits.saved["tick"], std::to_string(value)) << "quitting commits";
}

TEST_F(StoreCommitterTest, ACommitThatFailsIsTriedAgainASecondLaterWithEverythingItHeld) {
    step(90);
    commits.refuse = true;
    tick(1);
    step();
    ASSERT_EQ(commits.attempts.size(), 1u);
    tick(2);
    engine->store().setPoint("point", 3);  // refused too: kept with the rest
    const size_t attemptsBefore = commits.attempts.size();
    step(58);
    EXPECT_EQ(commits.attempts.size(), attemptsBefore) << "a refusing disk is not asked every frame";
    commits.refuse = false;
    step(2);
    EXPECT_EQ(commits.attempts.size(), attemptsBefore + 1);
    EXPECT_EQ(commits.saved["tick"], "2");
    EXPECT_EQ(commits.saved["point:point"], "3");
    EXPECT_FALSE(engine->store().hasUncommittedChanges());
}

}  // namespace
}  // namespace eng::test
