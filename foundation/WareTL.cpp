#include "WareTL.h"

#include "ModuleRegistry.h"

namespace {

constinit TStartedConstants<TSubWareGroup> subWareGroup(L"WareTL");

}  // namespace

TSubWareGroup& EmptySubWareGroup() { return subWareGroup.Get(); }

void WareTLStartup()
{
    auto group = std::make_unique<TSubWareGroup>();
    group->WareNumber = 0;
    subWareGroup.Set(std::move(group));
}

void WareTLCleanup() { subWareGroup.Clear(); }

namespace {

const TModuleRegistration registration(TModulePlace::WareTL, &WareTLStartup, &WareTLCleanup);

}  // namespace
