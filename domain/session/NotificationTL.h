#pragma once
// Events of the session that forms and modules can subscribe to, and the interface a subscriber
// implements.
#include "Classes.h"
#include "SysUtils.h"

// A subscriber's mask keeps one bit per event, bit n for ordinal n, in 16 bits.
enum TNotificationType {
    ntLogin,  // a login while nobody was logged in
    ntLogout,  // the login was reset
    ntUserChange,  // a login while somebody was logged in
    ntLoginFailed,
    ntLanguageChanged,
    ntNightAuditStarted,
    ntCardReadStart,
    ntCardReadCancel,
    ntCardReadDone,
    ntCardReadError,
    ntProjectChange,
    ntProjectChangeFolioOnly,
    ntProjectChangeEntireApplication,
    ntProjectChangeCancel
};
using TNotificationSet = TSet<TNotificationType>;
inline constexpr int NotificationSetBits = 16;

// {0978657B-C6A2-487E-8F1A-A5CB489617AC}
inline constexpr GUID IID_INotificationSubscriber = {
    0x0978657B, 0xC6A2, 0x487E, {0x8F, 0x1A, 0xA5, 0xCB, 0x48, 0x96, 0x17, 0xAC}};

// Implemented beside TObject by a subscriber of the notification list.
class INotificationSubscriber {
public:
    virtual TNotificationSet GetNotifications() = 0;
    virtual void SetNotifications(TNotificationSet Value) = 0;
    // Receives one event. Setting Handled keeps it from the subscribers added before this one.
    virtual void Notify(TObject* Sender, TNotificationType NotifyEvent, void* CustomData, bool& Handled) = 0;

protected:
    virtual ~INotificationSubscriber() = default;
};
