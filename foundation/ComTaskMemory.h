#pragma once

#include <objbase.h>

// The COM task memory allocator, obtained by the module's start-up step and released by its
// clean-up step.
IMalloc* TaskAllocator();

// Name of the column property that marks an auto-increment column.
inline const wchar_t* const IsAutoIncrementPropertyName = L"ISAUTOINCREMENT";

// Start-up and clean-up steps, registered at their place in the module order; the start-up
// step raises EOleSysError when COM has no allocator to give.
void ComTaskMemoryStartup();
void ComTaskMemoryCleanup();
