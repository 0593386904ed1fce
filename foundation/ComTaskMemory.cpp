#include "ComTaskMemory.h"

#include "ModuleRegistry.h"
#include "SysUtils.h"
#include "WinHandles.h"

namespace {

// Released by the module's clean-up step, so nothing is left to release at exit.
constinit TInterfacePtr<IMalloc> allocator;

}  // namespace

IMalloc* TaskAllocator() { return allocator.Get(); }

void ComTaskMemoryStartup()
{
    IMalloc* obtained = nullptr;
    const HRESULT result = CoGetMalloc(MEMCTX_TASK, &obtained);
    if (FAILED(result) || obtained == nullptr)
        throw EOleSysError(SysErrorMessage(static_cast<unsigned long>(result)), result);
    allocator.Reset(obtained);
}

void ComTaskMemoryCleanup() { allocator.Reset(); }

namespace {

const TModuleRegistration registration(TModulePlace::ComTaskMemory, &ComTaskMemoryStartup, &ComTaskMemoryCleanup);

}  // namespace
