#pragma once
// The GoogleTest fixture for engine tests: a fresh TestEngine per test. The scene tree
// is taken down in TearDown, while the members of the derived fixture (journals,
// counters the scenes write to) still exist.

#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace eng::test {

class EngineFixture : public ::testing::Test {
protected:
    void TearDown() override { engine.director().end(); }

    TestEngine engine;
};

}  // namespace eng::test
