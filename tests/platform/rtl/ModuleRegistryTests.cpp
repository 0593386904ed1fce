/*
 * Checks in which order TModuleRegistry starts and cleans up modules, and that ProcessMessages
 * calls its hook. The start and stop functions append to the shared Log, so one comparison shows
 * both what ran and in which order. Tests that compare the Log clear it first, since it outlives
 * each of them.
 */
#include "ModuleRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<String> Log;

// The number is a template argument, so each instance is a plain function without state and can be
// registered by its address.
template <int N>
void Start()
{
    Log.push_back(L"start " + IntToStr(N));
}
template <int N>
void Stop()
{
    Log.push_back(L"stop " + IntToStr(N));
}
void Fail() { throw EAbort(L"start failed"); }
void FailCleanup() { throw EAbort(L"stop failed"); }

TEST(ModuleRegistry, RunsStartupInPlaceOrderAndCleanupInReverse)
{
    Log.clear();
    TModuleRegistry registry;
    // LoginSMX is registered first but starts last, because the place decides and not the order of
    // registration. A module without a start function still counts as started, so its stop
    // function runs.
    registry.Register(TModulePlace::LoginSMX, &Start<3>, &Stop<3>);
    registry.Register(TModulePlace::QuorvelBroadcaster, &Start<1>, &Stop<1>);
    registry.Register(TModulePlace::QuorvelFX, nullptr, &Stop<2>);
    registry.RunStartup();
    EXPECT_TRUE(registry.Started(TModulePlace::QuorvelFX));
    EXPECT_FALSE(registry.Started(TModulePlace::Poolable));
    registry.RunStartup();  // nothing runs twice
    registry.RunCleanup();
    EXPECT_EQ(Log, (std::vector<String>{L"start 1", L"start 3", L"stop 3", L"stop 2", L"stop 1"}));
    EXPECT_FALSE(registry.Started(TModulePlace::QuorvelFX));
}

TEST(ModuleRegistry, CleansUpOnlyWhatStarted)
{
    Log.clear();
    TModuleRegistry registry;
    registry.Register(TModulePlace::Poolable, &Start<1>, &Stop<1>);
    // The start at the second place raises, so the third never starts. The failed module is not
    // cleaned up either, which leaves "stop 1" as the only stop.
    registry.Register(TModulePlace::QuorvelFX, &Fail, &Stop<2>);
    registry.Register(TModulePlace::LoginSMX, &Start<3>, &Stop<3>);
    EXPECT_THROW(registry.RunStartup(), EAbort);
    registry.RunCleanup();
    EXPECT_EQ(Log, (std::vector<String>{L"start 1", L"stop 1"}));
}

TEST(ModuleRegistry, EveryCleanupRunsWhenOneRaises)
{
    Log.clear();
    TModuleRegistry registry;
    registry.Register(TModulePlace::Poolable, nullptr, &Stop<1>);
    registry.Register(TModulePlace::QuorvelFX, nullptr, &FailCleanup);
    registry.Register(TModulePlace::LoginSMX, nullptr, &Stop<3>);
    registry.RunStartup();
    // The exception reaches the caller only after the remaining clean-up has run: "stop 1" is
    // logged although the module before it in reverse order raised.
    EXPECT_THROW(registry.RunCleanup(), EAbort);
    EXPECT_EQ(Log, (std::vector<String>{L"stop 3", L"stop 1"}));
}

TEST(ModuleRegistry, RefusesTwoModulesAtOnePlace)
{
    TModuleRegistry registry;
    registry.Register(TModulePlace::FileCL, nullptr, nullptr);
    // Registering a place twice is accepted here; the clash is reported by RunStartup.
    registry.Register(TModulePlace::FileCL, nullptr, nullptr);
    try {
        registry.RunStartup();
        ADD_FAILURE();
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), L"Module place FileCL is registered twice");
    }
}

TEST(ModuleRegistry, PlaceNamesFollowTheOrder)
{
    EXPECT_EQ(ModulePlaceName(TModulePlace::RtlCore), L"RtlCore");
    EXPECT_EQ(ModulePlaceName(TModulePlace::TerminalFX), L"TerminalFX");
    EXPECT_EQ(ModulePlaceName(TModulePlace::FormQuorvelUnit), L"FormQuorvelUnit");
    // Start order is the order of the enumerators, so these lines fail if one is moved across the
    // other.
    EXPECT_LT(TModulePlace::CrashReporter, TModulePlace::Forms);
    EXPECT_LT(TModulePlace::QuorvelFX, TModulePlace::PersonelKL);
    EXPECT_LT(TModulePlace::EurekaLogHandler, TModulePlace::LoginSMX);
    EXPECT_LT(TModulePlace::TerminalFX, TModulePlace::ColorCL);
    EXPECT_LT(TModulePlace::LoginSMX, TModulePlace::ConnectionPoolComponent);
}

TEST(ProcessMessages, CallsTheHookOnceSet)
{
    ProcessMessages();  // no hook: nothing happens
    int calls = 0;
    SetProcessMessagesHook([&] { ++calls; });
    ProcessMessages();
    ProcessMessages();
    // The hook refers to the local variable calls and has to be removed before the test returns.
    SetProcessMessagesHook(nullptr);
    ProcessMessages();
    EXPECT_EQ(calls, 2);
}

}  // namespace
