#include "ComTaskMemory.h"

#include "ModuleRegistry.h"
#include "SysUtils.h"

namespace {

IMalloc* allocator = nullptr;

}  // namespace

IMalloc* TaskAllocator()
{
    return allocator;
}

void ComTaskMemoryStartup()
{
    IMalloc* obtained = nullptr;
    const HRESULT result = CoGetMalloc(MEMCTX_TASK, &obtained);
    if (FAILED(result) || obtained == nullptr)
        throw EOleSysError(SysErrorMessage(static_cast<unsigned long>(result)), result);
    if (allocator != nullptr)
        allocator->Release();
    allocator = obtained;
}

void ComTaskMemoryCleanup()
{
    if (allocator != nullptr)
        allocator->Release();
    allocator = nullptr;
}

namespace {

const TModuleRegistration registration(TModulePlace::ComTaskMemory, &ComTaskMemoryStartup, &ComTaskMemoryCleanup);

}  // namespace
