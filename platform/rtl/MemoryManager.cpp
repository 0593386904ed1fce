// The memory manager behind new and delete in every program and library of the Windows build
// (the build links this file into each one; see the root CMakeLists.txt).
//
// Where the programs run (under Wine) the system heap takes 60-110 ns for an allocation and its
// release, and far more once many blocks are live and its free lists grow long; the programs
// allocate small blocks by the million: a text read from a field, a row of values copied into a
// client dataset. Small blocks (up to 256 bytes) are therefore cut from chunks of 64 KB, one
// size class per chunk, and a released small block goes onto its class's list, from which the
// next block of that class is taken. The heap sees only the chunks and the large blocks.
// Each class is guarded by a spin lock of its own: a block is taken or put back in a few
// instructions, so a thread that finds the lock taken yields rather than sleeps (the system's
// locks cost 40 ns a pair there themselves).
//
// Every block carries a header of 16 bytes before the caller's part, naming its size class, so
// that a block may be released by any thread and by any module that links this file. Large
// blocks go to the heap and back at once. Chunks are kept for the life of the process: the
// memory of released small blocks serves later small blocks of the same class.
//
// The modules of a process share the size classes of the program (the module the process
// started from), which exports them by name: a library that is loaded and freed again, as the
// driver library is on every connection, would otherwise leave the chunks of its own classes
// allocated and unused with each copy. A module in a program that does not export them keeps
// classes of its own.
#include <windows.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t Granule = 16;  // the alignment new guarantees on this platform
constexpr std::size_t ClassCount = 16;  // size classes of 16, 32, ..., 256 bytes
constexpr std::size_t MaxSmallBytes = ClassCount * Granule;
constexpr std::size_t LargeClass = ClassCount;  // a block the heap holds directly
constexpr std::size_t ChunkBytes = 64 * 1024;

struct alignas(Granule) Header {
    std::size_t SizeClass;
};
static_assert(sizeof(Header) == Granule);

struct FreeBlock {
    FreeBlock* Next;
};

// The blocks of one size class: those released, and the rest of the chunk new ones are cut from.
struct SizeClass {
    std::atomic_flag Busy = ATOMIC_FLAG_INIT;
    FreeBlock* Released = nullptr;
    char* ChunkNext = nullptr;
    char* ChunkEnd = nullptr;
};

// Constant-initialised: blocks are allocated before main and in other modules' start-up.
constinit SizeClass OwnClasses[ClassCount];

}  // namespace

// This module's own classes, by the name other modules of the process look for in the program.
extern "C" __declspec(dllexport) void* QvMemorySizeClasses() { return OwnClasses; }

namespace {

// The program's classes where it exports them, else this module's own; found on the first
// allocation (which may come before the module's start-up) and kept. Threads that race here find
// the same answer.
constinit std::atomic<SizeClass*> Classes{nullptr};

SizeClass* FindClasses()
{
    using ClassesFunc = void* (*)();
    auto exported = reinterpret_cast<ClassesFunc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "QvMemorySizeClasses")));
    auto* classes = static_cast<SizeClass*>(exported ? exported() : OwnClasses);
    Classes.store(classes, std::memory_order_release);
    return classes;
}

SizeClass& ClassOf(std::size_t index)
{
    SizeClass* classes = Classes.load(std::memory_order_acquire);
    return (classes ? classes : FindClasses())[index];
}

class ClassLock {
public:
    explicit ClassLock(SizeClass& sizeClass) : FClass(sizeClass)
    {
        for (int spins = 0; FClass.Busy.test_and_set(std::memory_order_acquire); ++spins)
            if (spins >= 64) SwitchToThread();
    }
    ~ClassLock() { FClass.Busy.clear(std::memory_order_release); }
    ClassLock(const ClassLock&) = delete;
    ClassLock& operator=(const ClassLock&) = delete;

private:
    SizeClass& FClass;
};

constexpr std::size_t BlockBytes(std::size_t index) { return sizeof(Header) + (index + 1) * Granule; }

void* AllocateLarge(std::size_t size)
{
    if (size > SIZE_MAX - sizeof(Header)) return nullptr;
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!header) return nullptr;
    header->SizeClass = LargeClass;
    return header + 1;
}

void* Allocate(std::size_t size) noexcept
{
    if (size > MaxSmallBytes) return AllocateLarge(size);
    const std::size_t index = size == 0 ? 0 : (size - 1) / Granule;
    SizeClass& sizeClass = ClassOf(index);
    Header* header = nullptr;
    {
        ClassLock lock(sizeClass);
        if (FreeBlock* block = sizeClass.Released) {
            sizeClass.Released = block->Next;
            return block;  // its header still names the class
        }
        const std::size_t bytes = BlockBytes(index);
        if (sizeClass.ChunkEnd - sizeClass.ChunkNext < static_cast<std::ptrdiff_t>(bytes)) {
            // What is left of the old chunk, less than one block, stays unused.
            auto* chunk = static_cast<char*>(std::malloc(ChunkBytes));
            if (!chunk) return nullptr;
            sizeClass.ChunkNext = chunk;
            sizeClass.ChunkEnd = chunk + ChunkBytes;
        }
        header = reinterpret_cast<Header*>(sizeClass.ChunkNext);
        sizeClass.ChunkNext += bytes;
    }
    header->SizeClass = index;
    return header + 1;
}

void Release(void* pointer) noexcept
{
    if (!pointer) return;
    Header* header = static_cast<Header*>(pointer) - 1;
    const std::size_t index = header->SizeClass;
    if (index == LargeClass) {
        std::free(header);
        return;
    }
    SizeClass& sizeClass = ClassOf(index);
    auto* block = static_cast<FreeBlock*>(pointer);
    ClassLock lock(sizeClass);
    block->Next = sizeClass.Released;
    sizeClass.Released = block;
}

// As the standard's own: on failure, call the new-handler until it gives up, then throw.
void* AllocateOrThrow(std::size_t size)
{
    for (;;) {
        if (void* p = Allocate(size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* AllocateOrNull(std::size_t size) noexcept
{
    try {
        return AllocateOrThrow(size);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

// Blocks of an alignment above 16 keep the run-time's own aligned operators, which pair with
// each other and never reach these.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }
