#include "QuorvelBroadcaster.h"

#include "ModuleRegistry.h"
namespace {
// Freed by the module's clean-up step, never by a static destructor.
TQuorvelBroadcaster* Broadcaster = nullptr;
}  // namespace

TQuorvelBroadcaster* GetBroadcaster()
{
    if (!Broadcaster) Broadcaster = new TQuorvelBroadcaster();
    return Broadcaster;
}

void QuorvelBroadcasterStartup() { Broadcaster = nullptr; }

void QuorvelBroadcasterCleanup()
{
    // Empty the variable first, so nothing reached from the destructor finds a dying instance.
    TQuorvelBroadcaster* dying = Broadcaster;
    Broadcaster = nullptr;
    delete dying;
}

TQuorvelObserver::TQuorvelObserver() { GetBroadcaster()->Attach(this); }

namespace {
const TModuleRegistration Registration(TModulePlace::QuorvelBroadcaster, &QuorvelBroadcasterStartup,
                                       &QuorvelBroadcasterCleanup);
}
