// The scope guards: which of them runs on which way out of a scope.
#include "ScopeGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct TRan {
    bool Exit = false;
    bool Failure = false;
};

void Guarded(TRan& ran, bool raise)
{
    const TScopeExit exit([&] { ran.Exit = true; });
    const TScopeFailure failure([&] { ran.Failure = true; });
    if (raise) throw std::runtime_error("raised");
}

TEST(ScopeGuard, ExitRunsOnEveryWayOutFailureOnlyWhenAnExceptionLeaves)
{
    for (const bool raise : {false, true}) {
        TRan ran;
        try {
            Guarded(ran, raise);
        } catch (const std::runtime_error&) {
        }
        EXPECT_TRUE(ran.Exit) << raise;
        EXPECT_EQ(ran.Failure, raise) << raise;
    }
}

// Clean-up that runs while another exception unwinds, and whose own scope ends normally.
struct TGuardedInDestructor {
    TRan& Ran;
    ~TGuardedInDestructor() { Guarded(Ran, false); }
};

TEST(ScopeGuard, AFailureGuardInsideUnwindingSeesOnlyItsOwnScope)
{
    TRan ran;
    try {
        const TGuardedInDestructor cleanUp{ran};
        throw std::runtime_error("outer");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(ran.Exit);
    EXPECT_FALSE(ran.Failure);
}

}  // namespace
