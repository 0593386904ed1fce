#include "WareTL.h"

#include "ModuleRegistry.h"

namespace {

TSubWareGroup* subWareGroup = nullptr;

}  // namespace

TSubWareGroup& EmptySubWareGroup()
{
    if (subWareGroup == nullptr)
        throw EInvalidOperation(L"WareTL: the sub-ware group is used before the module's start-up");
    return *subWareGroup;
}

void WareTLStartup()
{
    delete subWareGroup;
    subWareGroup = new TSubWareGroup;
    subWareGroup->WareNumber = 0;
}

void WareTLCleanup()
{
    delete subWareGroup;
    subWareGroup = nullptr;
}

namespace {

const TModuleRegistration registration(TModulePlace::WareTL, &WareTLStartup, &WareTLCleanup);

}  // namespace
