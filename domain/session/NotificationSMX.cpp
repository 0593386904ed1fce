#include "NotificationSMX.h"

#include "ModuleRegistry.h"

#include <vector>

namespace {
// Freed by the module's clean-up step, never by a static destructor.
TNotificationSMX* Singleton = nullptr;
bool Finalizing = false;
}  // namespace

TNotificationSMX* TNotificationSMX::Create()
{
    if (!Singleton) Singleton = new TNotificationSMX();
    return Singleton;
}

void TNotificationSMX::Free()
{
    if (!Finalizing)
        throw Exception(L"TNotificationSMX: Don't Free the TNotificationSMX Singleton. It'll be Freed automatically!");
    if (Singleton == this) Singleton = nullptr;
    delete this;
}

int TNotificationSMX::Add(TObject* ASubscriber, TNotificationSet Notifications) noexcept
{
    try {
        auto* subscriber = dynamic_cast<INotificationSubscriber*>(ASubscriber);
        if (!subscriber) return -1;
        subscriber->SetNotifications(Notifications);
        const int listed = IndexOf(ASubscriber);
        if (listed >= 0) Delete(listed);
        return TObjectList::Add(ASubscriber);
    } catch (...) {
        return -1;
    }
}

void TNotificationSMX::DoNotify(TObject* Sender, TNotificationType NotifyEvent, void* CustomData)
{
    if (static_cast<unsigned>(NotifyEvent) >= NotificationSetBits) return;
    // The round works on the entries of its start, so a subscriber may remove itself or others
    // from its Notify without another being called twice or an index running past the end.
    std::vector<TObject*> entries;
    entries.reserve(Count());
    for (int i = 0; i < Count(); ++i) entries.push_back(Items(i));
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (IndexOf(*entry) < 0) continue;
        auto* subscriber = dynamic_cast<INotificationSubscriber*>(*entry);
        if (!subscriber || !subscriber->GetNotifications().Contains(NotifyEvent)) continue;
        bool handled = false;
        subscriber->Notify(Sender, NotifyEvent, CustomData, handled);
        if (handled) return;
    }
}

TNotificationSMX* GetNotificationSMX() { return TNotificationSMX::Create(); }

void NotificationSMXStartup()
{
    Finalizing = false;
    Singleton = nullptr;
}

void NotificationSMXCleanup()
{
    Finalizing = true;
    if (Singleton) Singleton->Free();
    Singleton = nullptr;
}

namespace {
const TModuleRegistration Registration(TModulePlace::NotificationSMX, &NotificationSMXStartup, &NotificationSMXCleanup);
}
