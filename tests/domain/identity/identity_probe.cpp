// Draws numbers of the reservation series of every hotel (made on the first draw when missing)
// from the embedded server the connection string names, and writes each number on a line of
// the output file. With "transactions", every third number is drawn inside a transaction of a
// state of its own, committed after it.
//   identity_probe.exe <connection string> <output file> <count> [transactions]
// Exits with 0 when every number was drawn, 100 on a failure (its text as the file's last line).
#include "DateTimeKL.h"
#include "DataComponents.h"
#include "HotelSetupKL.h"
#include "IdentityFX.h"
#include "Poolable.h"
#include "PoolableState.h"
#include "QuorvelFX.h"

#include <fstream>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 4) return 100;
    try {
        SchemaDef = new TQuorvelDef();
        SetSchemaDatabase(SchemaDef);
        DateTimeKLStartup();
        HotelSetupKLStartup();
        IdentityFXStartup();
        StateCollection()->Init(ptCustom, L"", argv[1]);
        const int count = StrToInt(argv[3]);
        const bool transactions = argc > 4 && String(argv[4]) == L"transactions";
        std::wofstream output(argv[2]);
        for (int i = 0; i < count; ++i) {
            int number = 0;
            if (transactions && i % 3 == 0) {
                TXState* state = TXState::Get(L"Probe", nullptr, true, true);
                number = TIdentityFX::GetNextAutoCreate(idtReservation, -1, state);
                TXState::Drop(state, true, false);
            } else {
                number = TIdentityFX::GetNextAutoCreate(idtReservation, -1, nullptr);
            }
            output << number << L"\n";
        }
        output.close();
        IdentityFXCleanup();
        PoolableCleanup();
        return 0;
    } catch (const Exception& e) {
        std::wofstream(argv[2], std::ios::app) << L"failed: " << e.Message() << L"\n";
        return 100;
    }
}
