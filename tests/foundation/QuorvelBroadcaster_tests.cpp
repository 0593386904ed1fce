/*
 * Checks the life of the single broadcaster and of its observers. It is created on first use,
 * observers attach to it on construction, hear notifications in order of attachment and leave when
 * freed, and the clean-up detaches those that remain.
 */
#include "QuorvelBroadcaster.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
struct BroadcasterTest : ::testing::Test {
    void SetUp() override { QuorvelBroadcasterStartup(); }
    void TearDown() override { QuorvelBroadcasterCleanup(); }
};
}  // namespace

TEST_F(BroadcasterTest, CreatedOnFirstUseAndFreedByTheCleanUp)
{
    TQuorvelBroadcaster* first = GetBroadcaster();
    EXPECT_EQ(GetBroadcaster(), first);
    auto survivor = std::make_unique<TQuorvelObserver>();
    QuorvelBroadcasterCleanup();
    EXPECT_EQ(survivor->Subject(), nullptr) << "freeing the broadcaster detaches its observers";
    // The survivor is not carried over to the new broadcaster, which starts with no observers.
    TQuorvelBroadcaster* second = GetBroadcaster();
    EXPECT_EQ(second->Count(), 0);
}

TEST_F(BroadcasterTest, ObserversAttachAtBirthAndDetachWhenFreed)
{
    std::vector<int> seen;
    auto first = std::make_unique<TQuorvelObserver>();
    auto second = std::make_unique<TQuorvelObserver>();
    first->SetOnUpdate([&](TzvObserver*, int msg, void*) { seen.push_back(msg * 10 + 1); });
    second->SetOnUpdate([&](TzvObserver*, int msg, void*) { seen.push_back(msg * 10 + 2); });
    EXPECT_EQ(first->Subject(), GetBroadcaster());
    EXPECT_EQ(GetBroadcaster()->Count(), 2);

    GetBroadcaster()->Notify(bmStateCreated, nullptr);
    first.reset();
    GetBroadcaster()->Notify(bmStatePoolDestroying, nullptr);
    // Each entry is the message times 10 plus the observer's number: message 41 reaches both as
    // 411 and 412, message 42 only the second, as 422.
    EXPECT_EQ(seen, (std::vector<int>{411, 412, 422}));
    EXPECT_EQ(GetBroadcaster()->Count(), 1);
}
