#include "BaseX.h"

#include "Poolable.h"
#include "QuorvelBroadcaster.h"

namespace {
const TStrings* GCurrentStateParams = nullptr;

String CurrentStateValue(const wchar_t* AName) {
    const TStrings* params = CurrentStateParams();
    return params ? params->Values(AName) : String();
}
}  // namespace

String DbAccessProviderName(TDbAccessProviderType AType) {
    return AType == daptDbx ? L"Dbx" : L"Ado";
}

const TStrings* CurrentStateParams() { return GCurrentStateParams; }
void SetCurrentStateParams(const TStrings* AParams) { GCurrentStateParams = AParams; }

TDbState::TDbState(TComponent* AOwner) : TComponent(AOwner) {}

void TDbState::SetLockTimeOut(std::uint16_t Value) {
    FLockTimeOut = Value;
    Execute(L"/*" + ClassName() + L".SetLockTimeOut*/SET LOCK_TIMEOUT " + IntToStr(Value));
}

String TDbState::GetTitle() const {
    const auto* item = dynamic_cast<const TPoolableItem*>(FPoolStateItem);
    return item && item->PoolMeta() ? item->PoolMeta()->InstanceName() : String();
}

bool TDbState::SetWriteable(bool Value) {
    FWriteable = Value;
    return Value;
}

void TDbState::Reconnect() {
    GetBroadcaster()->Notify(bmStateReconnect, this);
    if (!FReconnectAllowed) return;
    try {
        GetSPID();
    } catch (const Exception&) {
        // The session may be gone already; the reconnect goes ahead without its number.
    }
}

String TDbState::GetDatabaseName() const { return CurrentStateValue(L"Database"); }
String TDbState::GetServerName() const { return CurrentStateValue(L"HostName"); }

void TXState::StartTransaction(const String&) { BeginTrans(); }
