#include "zvObserver.h"

#include <algorithm>

TzvObserver::~TzvObserver() { SetSubject(nullptr); }

void TzvObserver::SetSubject(TzvSubject* Value)
{
    if (FSubject) FSubject->Detach(this);
    if (Value) Value->Attach(this);
}

void TzvObserver::Update(int Msg, void* Data)
{
    if (FOnUpdate && !IsUpdating()) FOnUpdate(this, Msg, Data);
}

TzvSubject::~TzvSubject() { Clear(); }

void TzvSubject::Attach(TzvObserver* AObserver)
{
    auto listed = std::find_if(FList.begin(), FList.end(), [&](const TEntry& e) { return e.Observer == AObserver; });
    if (listed != FList.end()) return;
    FList.push_back({AObserver, FNextSerial++});
    AObserver->FSubject = this;
}

void TzvSubject::Detach(TzvObserver* AObserver)
{
    std::erase_if(FList, [&](const TEntry& e) { return e.Observer == AObserver; });
    AObserver->FSubject = nullptr;
}

void TzvSubject::Clear()
{
    while (!FList.empty()) Detach(FList.back().Observer);
}

bool TzvSubject::IsListed(const TEntry& Entry) const
{
    return std::find(FList.begin(), FList.end(), Entry) != FList.end();
}

void TzvSubject::Notify(int Msg, void* Data)
{
    const std::vector<TEntry> observers = FList;
    for (const TEntry& entry : observers)
        if (IsListed(entry)) entry.Observer->Update(Msg, Data);
}
