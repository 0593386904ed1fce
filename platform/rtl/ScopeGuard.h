#pragma once
// Clean-up that runs when a scope ends: TScopeExit on every way out, TScopeFailure only when an
// exception leaves the scope. Both are for clean-up that cannot raise (putting back a field,
// handing back a handle): one that raises while an exception passes ends the program. Where the
// clean-up may raise itself (change handlers, statements on a server), a try/catch that cleans
// up and rethrows stays the right tool.
//
//     FBusy = true;
//     const TScopeExit notBusy([this] { FBusy = false; });

#include <exception>
#include <utility>

template <class TCleanup>
class TScopeExit {
public:
    [[nodiscard]] explicit TScopeExit(TCleanup ACleanup) : FCleanup(std::move(ACleanup)) {}
    ~TScopeExit() { FCleanup(); }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    TCleanup FCleanup;
};

template <class TCleanup>
class TScopeFailure {
public:
    [[nodiscard]] explicit TScopeFailure(TCleanup ACleanup) : FCleanup(std::move(ACleanup)) {}
    // Counted against the exceptions already in flight at the start, so a guard made inside a
    // destructor that runs during unwinding only reacts to an exception of its own scope.
    ~TScopeFailure()
    {
        if (std::uncaught_exceptions() > FExceptionsAtStart) FCleanup();
    }
    TScopeFailure(const TScopeFailure&) = delete;
    TScopeFailure& operator=(const TScopeFailure&) = delete;

private:
    TCleanup FCleanup;
    int FExceptionsAtStart = std::uncaught_exceptions();
};
