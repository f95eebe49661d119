/*
 * Checks that a counted object dies with its last RefPtr and that a WeakRef neither keeps it alive
 * nor dangles.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

struct Probe : eng::Ref {
    explicit Probe(int* destroyed) : destroyed(destroyed) {}
    ~Probe() override { ++*destroyed; }
    int* destroyed;
};

TEST(RefPtr, LastOwnerDestroysAndWeakRefSeesIt) {
    int destroyed = 0;
    eng::WeakRef<Probe> weak;
    {
        auto owner = eng::makeRef<Probe>(&destroyed);
        eng::RefPtr<Probe> second = owner;
        weak = owner.get();
        EXPECT_EQ(owner->getReferenceCount(), 2);
        // Drops the count from 2 to 1; the object dies when second leaves the scope.
        owner.reset();
        EXPECT_EQ(destroyed, 0);
        EXPECT_NE(weak.get(), nullptr);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(weak.get(), nullptr);
}

}  // namespace
