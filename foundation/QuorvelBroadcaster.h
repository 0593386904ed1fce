#pragma once
// The process-wide subject through which the data-access layer tells the domain modules about
// connection states, and the observer base that attaches itself to it.
#include "zvObserver.h"

// Messages carried by the broadcaster. Data points to an object of the sender, valid during the call.
enum : int {
    bmStateReconnect = 40,  // a connection state asks whether it may reconnect; Data: the state
    bmStateCreated = 41,  // the pool has created and connected a new named state; Data: the state
    bmStatePoolDestroying = 42  // the pool of states is being destroyed; Data: the pool of states
};

class TQuorvelBroadcaster : public TzvSubject {};

// The broadcaster, created on first use.
TQuorvelBroadcaster* GetBroadcaster();

// Start-up and clean-up steps of this module (the clean-up frees the broadcaster).
void QuorvelBroadcasterStartup();
void QuorvelBroadcasterCleanup();

class TQuorvelObserver : public TzvObserver {
public:
    // Attached to the broadcaster from birth; the inherited destructor detaches it.
    TQuorvelObserver();
};
