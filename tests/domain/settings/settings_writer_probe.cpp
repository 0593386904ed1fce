// A second workstation: on the embedded server in the folder given as the first argument, it
// inserts a HotelSetup row with the search key and value of the second and third argument in a
// transaction of its own, sets the event named by the fourth argument once the row is written,
// and commits the number of milliseconds of the fifth argument later. Exits with 0 when it
// committed, 100 otherwise.
#include "BaseX.h"
#include "Poolable.h"
#include "PoolableState.h"
#include "WinHandles.h"

#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 6) return 100;
    try {
        StateCollection()->Init(ptCustom, L"",
                                String(L"HostName=embedded:") + argv[1] + L";Database=Hotel;User_Name=sa;Password=dbx-test");
        TXState* state = TXState::Get(L"Writer", nullptr, true, true);
        {
            TBaseQuery insert(nullptr, state);
            insert.SQL()->SetText(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES (:SearchKey, :KeyValue)");
            insert.ParamByName(L"SearchKey")->SetAsString(argv[2]);
            insert.ParamByName(L"KeyValue")->SetAsString(argv[3]);
            insert.ExecSQL();
        }
        const TKernelHandle written(OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[4]));
        if (!written.Get() || !SetEvent(written.Get())) return 100;
        Sleep(static_cast<DWORD>(_wtoi(argv[5])));
        TXState::Drop(state, true, false);
        PoolableCleanup();
        return 0;
    } catch (const Exception& e) {
        std::fwprintf(stderr, L"%ls\n", e.Message().c_str());
        return 100;
    }
}
