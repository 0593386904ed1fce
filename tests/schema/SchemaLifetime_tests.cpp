// The schema object's life between the start-up and the clean-up step, watched through the
// program's allocations: everything the schema allocates is freed again by its clean-up.
#include "QuorvelFX.h"

#include "DataComponents.h"
#include "ModuleRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> LiveAllocations{0};
}

void* operator new(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    ++LiveAllocations;
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept
{
    if (!p) return;
    --LiveAllocations;
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

TEST(SchemaLifetime, StartUpCreatesTheSchemaAndCleanUpFreesAllOfIt)
{
    EXPECT_EQ(SchemaDef, nullptr);  // nothing creates it before the start-up step
    RunStartup();
    ASSERT_NE(SchemaDef, nullptr);
    EXPECT_EQ(SchemaDatabase(), SchemaDef);  // the data access finds lookup and relation tables there
    RunCleanup();
    EXPECT_EQ(SchemaDef, nullptr);
    EXPECT_EQ(SchemaDatabase(), nullptr);

    // A second round, now that the registry's own bookkeeping is allocated.
    const long long before = LiveAllocations;
    RunStartup();
    const bool created = SchemaDef != nullptr;
    const long long during = LiveAllocations;
    RunCleanup();
    const long long after = LiveAllocations;

    EXPECT_TRUE(created);
    EXPECT_GT(during - before, 278 + 2884);
    EXPECT_EQ(SchemaDef, nullptr);
    EXPECT_EQ(after, before);
}
