// new and delete of the program's memory manager: every size, every thread, blocks that change
// hands between threads and between the program and a library, and the standard's answers when
// memory runs out.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

struct Block {
    unsigned char* Data;
    std::size_t Size;
    unsigned char Mark;
};

Block NewBlock(std::size_t size, unsigned char mark)
{
    auto* data = static_cast<unsigned char*>(::operator new(size));
    std::memset(data, mark, size);
    return {data, size, mark};
}

// The block still holds what its owner wrote: no other block overlaps it.
bool Intact(const Block& block)
{
    for (std::size_t i = 0; i < block.Size; ++i)
        if (block.Data[i] != block.Mark) return false;
    return true;
}

TEST(MemoryManager, BlocksOfEverySizeAreAlignedAndApart)
{
    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round) {  // the second and third rounds get reused blocks
        for (std::size_t size = 0; size <= 600; ++size)
            blocks.push_back(NewBlock(size, static_cast<unsigned char>(size * 7 + round)));
        blocks.push_back(NewBlock(1 << 20, 0x5A));
        for (const Block& b : blocks) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.Data) % 16, 0u) << b.Size;
            EXPECT_TRUE(Intact(b)) << b.Size;
        }
        // Release every other block, then the rest, so that lists fill and empty out of order.
        for (std::size_t i = 0; i < blocks.size(); i += 2) ::operator delete(blocks[i].Data);
        for (std::size_t i = 1; i < blocks.size(); i += 2) ::operator delete(blocks[i].Data, blocks[i].Size);
        blocks.clear();
    }
    ::operator delete(nullptr);
    std::unique_ptr<int[]> array(new int[5]{1, 2, 3, 4, 5});
    EXPECT_EQ(array[4], 5);
}

TEST(MemoryManager, BlocksMadeOnOneThreadAreReleasedOnAnother)
{
    // Eight threads allocate and pass every block on to the next thread, which checks and
    // releases it: each list is taken and refilled from all threads at once.
    constexpr int Threads = 8;
    constexpr int PerThread = 20000;
    std::vector<std::vector<Block>> handedOver(Threads);
    std::vector<std::mutex> locks(Threads);
    std::atomic<int> damaged{0};
    std::atomic<int> released{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            const int next = (t + 1) % Threads;
            for (int i = 0; i < PerThread; ++i) {
                const std::size_t size = static_cast<std::size_t>((i * 37 + t * 11) % 300);
                Block block = NewBlock(size, static_cast<unsigned char>(i + t));
                {
                    std::lock_guard<std::mutex> guard(locks[next]);
                    handedOver[next].push_back(block);
                }
                std::vector<Block> mine;
                {
                    std::lock_guard<std::mutex> guard(locks[t]);
                    mine.swap(handedOver[t]);
                }
                for (const Block& b : mine) {
                    if (!Intact(b)) ++damaged;
                    ::operator delete(b.Data);
                    ++released;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (auto& left : handedOver)
        for (const Block& b : left) {
            if (!Intact(b)) ++damaged;
            ::operator delete(b.Data);
            ++released;
        }
    EXPECT_EQ(damaged.load(), 0);
    EXPECT_EQ(released.load(), Threads * PerThread);
}

// A library loaded and freed again and again (as the driver library is on every connection) takes
// its small blocks from the program's classes, not from chunks of its own that would stay behind
// with each copy; a block it allocated outlives it.
TEST(MemoryManager, ALibraryLoadedAgainAndAgainSharesTheProgramsBlocks)
{
    using NewFunc = void* (*)(std::size_t);
    using DeleteFunc = void (*)(void*);
    for (int load = 0; load < 3; ++load) {
        HMODULE library = LoadLibraryW(L"memory_probe.dll");
        ASSERT_NE(library, nullptr);
        auto probeNew = reinterpret_cast<NewFunc>(reinterpret_cast<void*>(GetProcAddress(library, "ProbeNew")));
        auto probeDelete = reinterpret_cast<DeleteFunc>(reinterpret_cast<void*>(GetProcAddress(library, "ProbeDelete")));
        ASSERT_TRUE(probeNew && probeDelete);
        for (const std::size_t size : {std::size_t{1}, std::size_t{24}, std::size_t{100}, std::size_t{256}}) {
            void* released = ::operator new(size);
            ::operator delete(released);
            void* taken = probeNew(size);
            EXPECT_EQ(taken, released) << "size " << size;
            probeDelete(taken);
            void* again = ::operator new(size);
            EXPECT_EQ(again, taken) << "size " << size;
            ::operator delete(again);
        }
        auto* survivor = static_cast<unsigned char*>(probeNew(48));
        std::memset(survivor, 0x5a, 48);
        FreeLibrary(library);
        EXPECT_TRUE(Intact({survivor, 48, 0x5a}));
        ::operator delete(survivor);
    }
}

TEST(MemoryManager, AnImpossibleSizeThrowsOrAnswersNull)
{
    const std::size_t impossible = SIZE_MAX - 8;
    EXPECT_THROW(::operator new(impossible), std::bad_alloc);
    EXPECT_THROW(::operator new[](impossible), std::bad_alloc);
    EXPECT_EQ(::operator new(impossible, std::nothrow), nullptr);
    EXPECT_EQ(::operator new[](impossible, std::nothrow), nullptr);
}

}  // namespace
