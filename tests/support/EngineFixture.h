#pragma once
// The GoogleTest fixture for engine tests: a fresh TestEngine per test.

#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace eng::test {

class EngineFixture : public ::testing::Test {
protected:
    TestEngine engine;
};

}  // namespace eng::test
