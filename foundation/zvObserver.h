#pragma once
// A subject passes an integer message and an untyped data pointer to the observers attached to it.
#include "Classes.h"

#include <cstdint>
#include <functional>
#include <vector>

class TzvObserver;
class TzvSubject;

using TzvUpdateNotifyEvent = std::function<void(TzvObserver* Sender, int Msg, void* Data)>;

class TzvObserver : public TObject {
public:
    TzvObserver() = default;
    ~TzvObserver() override;
    TzvObserver(const TzvObserver&) = delete;
    TzvObserver& operator=(const TzvObserver&) = delete;

    const TzvUpdateNotifyEvent& OnUpdate() const { return FOnUpdate; }
    void SetOnUpdate(TzvUpdateNotifyEvent Value) { FOnUpdate = std::move(Value); }

    TzvSubject* Subject() const { return FSubject; }
    // Detaches from the current subject, then attaches to Value (when given). Writing the
    // subject the observer already has moves it to the end of that subject's list.
    void SetSubject(TzvSubject* Value);

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate()
    {
        if (FUpdateCount > 0) --FUpdateCount;
    }
    bool IsUpdating() const { return FUpdateCount > 0; }

    // Calls OnUpdate unless updates are suspended. Descendants call the inherited one first.
    virtual void Update(int Msg, void* Data);

private:
    friend class TzvSubject;
    int32_t FUpdateCount = 0;
    TzvSubject* FSubject = nullptr;  // not owned
    TzvUpdateNotifyEvent FOnUpdate;
};

class TzvSubject : public TObject {
public:
    TzvSubject() = default;
    ~TzvSubject() override;
    TzvSubject(const TzvSubject&) = delete;
    TzvSubject& operator=(const TzvSubject&) = delete;

    // Appends the observer unless it is listed already. Does not detach it from another subject.
    void Attach(TzvObserver* AObserver);
    // Removes the observer (when listed) and clears its subject.
    void Detach(TzvObserver* AObserver);
    // Detaches every observer, the last first; the observers stay alive.
    void Clear();
    // Calls Update on the observers in the order of attachment. The observers are those listed
    // when the call begins: one attached meanwhile is not called, one detached meanwhile is skipped.
    void Notify(int Msg, void* Data);

    int Count() const { return static_cast<int>(FList.size()); }

private:
    // The serial tells an entry apart from a later one for an observer at the same address.
    struct TEntry {
        TzvObserver* Observer;
        uint64_t Serial;
        bool operator==(const TEntry&) const = default;
    };
    bool IsListed(const TEntry& Entry) const;

    std::vector<TEntry> FList;
    uint64_t FNextSerial = 0;
};
