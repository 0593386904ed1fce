// Finding a shared component in the component pool (as a module does on every settings read)
// among 50 pooled components, side by side with a lookup in a map by instance name.
// Usage: component_pool_bench [rounds]
#include "BenchSupport.h"

#include "BaseX.h"
#include "ConnectionPoolComponent.h"
#include "FolderClaim.h"
#include "Poolable.h"
#include "PoolableComponent.h"
#include "PoolableState.h"
#include "QuorvelBroadcaster.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Pooled = 50;

double Nanoseconds(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

String InstanceName(int i) { return L"TBaseQuery.Shared" + IntToStr(i); }

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    double pool = 0, map = 0, defaultState = 0;
    {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qv-component-pool-bench";
        // Made here, then served by the folder's server process, which the pool's connection reaches.
        { const bench::FreshServer made(folder, "Hotel"); }
        StateCollection()->Init(ptCustom, L"",
                                L"HostName=embedded:" + folder.wstring() + L";Database=Hotel;User_Name=bench;Password=bench");
        TXState* state = TXState::GetDefaultState();
        std::map<String, TComponent*> byName;
        std::vector<String> names;
        for (int i = 0; i < Pooled; ++i) {
            auto* query = new TBaseQuery(GetPool(), state);
            ComponentCollection()->Put(InstanceName(i), query, true);
            byName[InstanceName(i)] = query;
            names.push_back(InstanceName(i));
        }

        std::size_t found = 0;
        auto start = Clock::now();
        for (int r = 0; r < rounds; ++r)
            for (const String& name : names) found += ComponentCollection()->Get<TBaseQuery>(name, state) != nullptr;
        pool = Nanoseconds(Clock::now() - start) / (double(rounds) * Pooled);

        start = Clock::now();
        for (int r = 0; r < rounds; ++r)
            for (const String& name : names) found += byName.find(name)->second != nullptr;
        map = Nanoseconds(Clock::now() - start) / (double(rounds) * Pooled);

        // The part of the pool's lookup that finds the default state to compare with.
        start = Clock::now();
        for (int r = 0; r < rounds; ++r)
            for (int i = 0; i < Pooled; ++i) found += TXState::GetDefaultState() == state;
        defaultState = Nanoseconds(Clock::now() - start) / (double(rounds) * Pooled);

        if (found != 3u * rounds * Pooled) std::printf("lookups missed\n");
        ConnectionPoolComponentCleanup();
        PoolableCleanup();
        QuorvelBroadcasterCleanup();
        ::server::StopServer(folder.string());
    }
    std::printf("component pool Get among %d: %9.1f ns\n", Pooled, pool);
    std::printf("map lookup by name:           %9.1f ns\n", map);
    std::printf("ratio %.1f\n", pool / map);
    std::printf("result: component-pool %.1f -\n", pool / map);
    std::printf("of the pool's Get, finding the default state: %9.1f ns\n", defaultState);
    return 0;
}
