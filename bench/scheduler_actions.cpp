// One frame of the loop with many running actions (and timers): the cost of the
// scheduler and action update. Target: under 0.2 ms a frame with 1,000 actions.

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/View.h"

#include <benchmark/benchmark.h>

namespace {

using namespace eng;

// A running scene whose `count` nodes each walk back and forth (a four-step sequence
// repeated for ever, like the walkers) and, when asked, fire a 0.05 s timer.
struct Stage {
    Engine engine;
    RefPtr<Scene> scene;
    int timerCalls = 0;

    Stage(int count, bool withTimers) {
        engine.getDirector().setView(View::create("bench"));
        scene = Scene::create();
        for (int i = 0; i < count; ++i) {
            auto node = Node::create();
            scene->addChild(node);
            node->runAction(RepeatForever::create(Sequence::create(
                MoveBy::create(1.0f + static_cast<float>(i % 7) * 0.1f, Vec2(40, 10)), DelayTime::create(0.2f),
                MoveBy::create(1.0f, Vec2(-40, -10)), CallFunc::create([] {}))));
            if (withTimers) node->schedule("tick", [this](float) { ++timerCalls; }, 0.05f);
        }
        engine.getDirector().runWithScene(scene);
        engine.getDirector().mainLoopStep();
    }
};

void runFrames(benchmark::State& state, bool withTimers) {
    Stage stage(static_cast<int>(state.range(0)), withTimers);
    Director& director = stage.engine.getDirector();
    for (auto _ : state) director.mainLoopStep();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(stage.timerCalls);
}

void BM_FrameWithRunningActions(benchmark::State& state) { runFrames(state, false); }
void BM_FrameWithRunningActionsAndTimers(benchmark::State& state) { runFrames(state, true); }

// Starting and finishing short actions: a fade and a call per node per frame.
void BM_FrameStartingShortActions(benchmark::State& state) {
    Stage stage(0, false);
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < state.range(0); ++i) {
        nodes.push_back(Node::create());
        stage.scene->addChild(nodes.back());
    }
    Director& director = stage.engine.getDirector();
    for (auto _ : state) {
        for (auto& node : nodes) node->runAction(Sequence::create(FadeTo::create(0, 100), CallFunc::create([] {})));
        director.mainLoopStep();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_FrameWithRunningActions)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithRunningActionsAndTimers)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameStartingShortActions)->Arg(1000)->Unit(benchmark::kMicrosecond);
