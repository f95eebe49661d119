#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

class SchedulerTest : public EngineFixture {};

TEST_F(SchedulerTest, Smoke) {
    auto scene = Scene::create();
    engine.runScene(scene);
    int calls = 0;
    scene->schedule("tick", [&](float) { ++calls; }, 0.05f);
    engine.step(60);
    EXPECT_EQ(calls, 20);
}

}  // namespace
}  // namespace eng::test
