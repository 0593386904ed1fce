// A library that allocates through the memory manager linked into it, for the tests of a program
// and a library sharing it.
#include <cstddef>
#include <new>

extern "C" __declspec(dllexport) void* ProbeNew(std::size_t size) { return ::operator new(size); }
extern "C" __declspec(dllexport) void ProbeDelete(void* block) { ::operator delete(block); }
