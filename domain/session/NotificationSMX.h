#pragma once
// The process-wide list of the session's subscribers.
#include "Classes.h"
#include "NotificationTL.h"

// Does not own its entries: a subscriber removes itself (Remove) before it is freed.
// There is one instance per process; the module's clean-up step frees it.
class TNotificationSMX : public TObjectList {
public:
    // Every creation answers the one instance, allocated on the first call.
    static TNotificationSMX* Create();
    // Refused with an Exception (and the list left as it is) until the module's clean-up step.
    void Free();

    // Gives the subscriber its mask and moves it to the end of the list; the result is its new
    // index. -1 when ASubscriber is no INotificationSubscriber or any step fails.
    int Add(TObject* ASubscriber, TNotificationSet Notifications) noexcept;

    // Offers the event to the listed subscribers whose mask holds it, the last added first,
    // until one sets Handled. A subscriber's exception passes to the caller and ends the round.
    // Subscribers removed during the round are skipped; those added during it wait for the next.
    void DoNotify(TObject* Sender, TNotificationType NotifyEvent, void* CustomData);

private:
    TNotificationSMX() : TObjectList(false) {}
    ~TNotificationSMX() override = default;
};

// The singleton, created on first use.
TNotificationSMX* GetNotificationSMX();

// Start-up and clean-up steps of this module; the clean-up frees the singleton.
void NotificationSMXStartup();
void NotificationSMXCleanup();
