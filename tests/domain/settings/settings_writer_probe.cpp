// A second workstation that writes a setting in a transaction of its own, on the embedded server
// in the folder given as the first argument:
//   row <search key> <value>: it inserts a HotelSetup row with that key and value;
//   hotel <customer number> <value>: it writes that hotel's value of the setting
//     Interface.CreditCard.LocalSiteNo as the settings facade does, in the facade's named state.
// It then sets the event named by the fifth argument and commits the number of milliseconds of
// the sixth argument later. Exits with 0 when it committed, 100 otherwise.
#include "BaseX.h"
#include "DataComponents.h"
#include "DateTimeKL.h"
#include "HotelSetupKL.h"
#include "HotelSetupMX.h"
#include "Poolable.h"
#include "PoolableState.h"
#include "QuorvelFX.h"
#include "WinHandles.h"

#include <windows.h>

#include <cstdio>

namespace {

TXState* InsertRow(const String& ASearchKey, const String& AValue)
{
    TXState* state = TXState::Get(L"Writer", nullptr, true, true);
    TBaseQuery insert(nullptr, state);
    insert.SQL()->SetText(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES (:SearchKey, :KeyValue)");
    insert.ParamByName(L"SearchKey")->SetAsString(ASearchKey);
    insert.ParamByName(L"KeyValue")->SetAsString(AValue);
    insert.ExecSQL();
    return state;
}

TXState* WriteHotelValue(int ACustomerNumber, const String& AValue)
{
    SchemaDef = new TQuorvelDef();
    SetSchemaDatabase(SchemaDef);
    DateTimeKLStartup();
    HotelSetupKLStartup();
    SetHotelSetupLoggedInUser([] { return 13; });
    TXState* state = TXState::Get(L"THotelSetupTX.SetSetting", nullptr, true, false);
    state->SetLockTimeOut(20000);
    THotelSetupMX::SetSetting(state, hsCCILocalSiteNo, AValue, ACustomerNumber, L"", L"");
    return state;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 7) return 100;
    try {
        StateCollection()->Init(
            ptCustom, L"", String(L"HostName=embedded:") + argv[1] + L";Database=Hotel;User_Name=sa;Password=dbx-test");
        const String kind = argv[2];
        TXState* state = kind == L"hotel" ? WriteHotelValue(_wtoi(argv[3]), argv[4]) : InsertRow(argv[3], argv[4]);
        const TKernelHandle written(OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[5]));
        if (!written.Get() || !SetEvent(written.Get())) return 100;
        Sleep(static_cast<DWORD>(_wtoi(argv[6])));
        TXState::Drop(state, true, false);
        PoolableCleanup();
        return 0;
    } catch (const Exception& e) {
        std::fwprintf(stderr, L"%ls\n", e.Message().c_str());
        return 100;
    }
}
