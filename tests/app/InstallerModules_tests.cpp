// The program's start-up and clean-up: this test program links every library of the system
// whole, so every module that is built registers its steps here, whether the program refers to
// it or not. The program's own list must name each of them, in the order of the start-up.
#include "InstallerModules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<String> Names(const std::vector<TModulePlace>& places)
{
    std::vector<String> names;
    for (const TModulePlace place : places) names.push_back(ModulePlaceName(place));
    return names;
}

TEST(InstallerModules, TheProgramStartsAndCleansUpEveryBuiltModuleInOrder)
{
    LinkInstallerModules();
    const std::vector<TModulePlace>& places = InstallerModulePlaces();
    EXPECT_EQ(Names(ModuleRegistry().Registered()), Names(places)) << "built modules and the program's list differ";
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));

    RunStartup();
    EXPECT_EQ(Names(ModuleRegistry().StartOrder()), Names(places));
    for (const TModulePlace place : places)
        EXPECT_TRUE(ModuleRegistry().Started(place)) << ModulePlaceName(place).c_str();

    RunCleanup();
    for (const TModulePlace place : places)
        EXPECT_FALSE(ModuleRegistry().Started(place)) << ModulePlaceName(place).c_str();
    EXPECT_TRUE(ModuleRegistry().StartOrder().empty());
}

}  // namespace
