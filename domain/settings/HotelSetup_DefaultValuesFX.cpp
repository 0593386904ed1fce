/*
 * Keeps a database table equal to the defaults held in the global Setting table.
 * StoreDefaultValues builds the wanted rows, reads the stored ones and rewrites the table only
 * when the two lists differ, so a table that already matches costs one read and no write. Reading,
 * deleting and inserting share one state, which is dropped with success only after all of them
 * have gone through.
 */
#include "HotelSetup_DefaultValuesFX.h"

#include "DataComponents.h"
#include "HotelSetupKL.h"
#include "QuorvelFX.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

const String ComponentName = L"HotelSetup_DefaultValues";

struct TMirrorRow {
    int Number;
    String SearchKey;
    String DefaultValue;
    // The vector comparison in StoreDefaultValues rests on this: a difference in number, key or
    // default is enough to cause a rewrite.
    bool operator==(const TMirrorRow&) const = default;
};

// What the mirror should hold, in Number order.
std::vector<TMirrorRow> BuiltInRows()
{
    std::vector<TMirrorRow> rows;
    // Starts at 1 because entry 0 is the scratch entry for unknown search keys, whose key and
    // default change while the program runs.
    for (int member = 1; member < SettingCount; ++member)
        rows.push_back({member, SettingName(member).substr(2), Setting[member].Default});
    return rows;
}

std::vector<TMirrorRow> StoredRows(TXState* AState)
{
    THotelSetup_DefaultValuesFX query(nullptr, AState);
    query.Open();
    std::vector<TMirrorRow> rows;
    for (; !query.Eof(); query.Next())
        rows.push_back(
            {query.Properties()->Number(), query.Properties()->SearchKey(), query.Properties()->DefaultValue()});
    // Compared row by row: joined into one text, "1" + "AB" + "C" would equal "1" + "A" + "BC".
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TMirrorRow& a, const TMirrorRow& b) { return a.Number < b.Number; });
    return rows;
}

void Rewrite(TXState* AState, const std::vector<TMirrorRow>& ARows)
{
    {
        // The block ends this query's life before the inserts begin on the same state.
        TExtSQLQuery clear(nullptr, AState);
        clear.SQL()->SetText(L"DELETE FROM " + SchemaDef->HotelSetup_DefaultValues()->TableName());
        clear.ExecSQL();
    }
    THotelSetup_DefaultValuesFX query(nullptr, AState);
    for (const TMirrorRow& row : ARows) {
        query.Insert();
        query.Properties()->SetNumber(row.Number);
        query.Properties()->SetSearchKey(row.SearchKey);
        query.Properties()->SetDefaultValue(row.DefaultValue);
        query.ExecSQL(false, true);
    }
}

}  // namespace

THotelSetup_DefaultValuesFX::THotelSetup_DefaultValuesFX(TComponent* AOwner) : TBaseHotelSetup_DefaultValuesFX(AOwner)
{
    SetName(ComponentName);
}

THotelSetup_DefaultValuesFX::THotelSetup_DefaultValuesFX(TComponent* AOwner, TXState* AState)
    : TBaseHotelSetup_DefaultValuesFX(AOwner, AState)
{
    SetName(ComponentName);
}

void THotelSetup_DefaultValuesFX::StoreDefaultValues()
{
    TXState* state = TXState::Get(L"StoreHotelSetup_DefaultValues", nullptr, true, false);
    try {
        const std::vector<TMirrorRow> wanted = BuiltInRows();
        if (StoredRows(state) != wanted) Rewrite(state, wanted);
    } catch (...) {
        TXState::Drop(state, false, false);
        throw;
    }
    TXState::Drop(state, true, false);
}
