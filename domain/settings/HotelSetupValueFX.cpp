/*
 * Reads and writes single setting values through short-lived queries on the caller's state, with
 * table and column names taken from SchemaDef. The two reads build a select and share ReadFirst,
 * which runs a callback on the first field only when there is a row, so the caller's variable
 * stays untouched otherwise. The writes fill the query's Properties and then execute it.
 */
#include "HotelSetupValueFX.h"

#include "QuorvelFX.h"

bool THotelSetupValueFX::ReadFirst(TXState* AState, const String& ASelect, const std::function<void(TField&)>& ARead)
{
    THotelSetupValueFX query(nullptr, AState);
    query.SelectSQL()->SetText(ASelect);
    query.Open();
    if (query.IsEmpty()) return false;
    // The field belongs to the local query, so the callback has to copy what it needs before this
    // function returns.
    ARead(*query.Fields()[0]);
    return true;
}

String THotelSetupValueFX::JoinedSelect(const String& ATag, const String& AColumn, int AHotelSetupNumber,
                                        int ACustomerNumber)
{
    const THotelSetupValueDef& value = *SchemaDef->HotelSetupValue();
    const THotelSetupValueXTabDef& link = *SchemaDef->HotelSetupValueXTab();
    // The setting and customer conditions stand in the ON clause; in an inner join they filter the
    // rows just as a WHERE would.
    return L"/*THotelSetupValueFX." + ATag + L"*/SELECT " + AColumn + L" FROM " + value.TableName() +
           L"  WITH (NOLOCK) " + L"INNER JOIN " + link.TableName() + L"  WITH (NOLOCK) ON " + value.PK_ValueNumber() +
           L"=" + link.FK_ValueNumber() + L" " + L"AND " + link.HotelSetupNumber() + L"=" +
           IntToStr(AHotelSetupNumber) + L" AND " + link.CustomerNumber() + L"=" + IntToStr(ACustomerNumber);
}

bool THotelSetupValueFX::GetValue(TXState* AState, int AHotelSetupNumber, int ACustomerNumber, String& Value)
{
    String select;
    if (ACustomerNumber > 0) {
        select =
            JoinedSelect(L"GetValue", SchemaDef->HotelSetupValue()->KeyValue(), AHotelSetupNumber, ACustomerNumber);
    } else {
        const THotelSetupDef& setup = *SchemaDef->HotelSetup();
        select = L"/*THotelSetupValueFX.GetValue*/SELECT " + setup.KeyValue() + L" FROM " + setup.TableName() +
                 L"  WITH (NOLOCK) " + L"WHERE " + setup.HotelSetUpNumber() + L"=" + IntToStr(AHotelSetupNumber);
    }
    return ReadFirst(AState, select, [&](TField& AField) { Value = AField.AsString(); });
}

bool THotelSetupValueFX::GetValueNumber(TXState* AState, int AHotelSetupNumber, int ACustomerNumber, int& ValueNumber)
{
    return ReadFirst(AState,
                     JoinedSelect(L"GetValueNumber", SchemaDef->HotelSetupValue()->PK_ValueNumber(), AHotelSetupNumber,
                                  ACustomerNumber),
                     [&](TField& AField) { ValueNumber = AField.AsInteger(); });
}

int THotelSetupValueFX::AppendValue(TXState* AState, const String& AKeyValue)
{
    THotelSetupValueFX query(nullptr, AState);
    query.Insert();
    query.Properties()->SetKeyValue(AKeyValue);
    query.ExecSQL();
    int identity = 0;
    // The identity is asked of the same query that made the insert.
    query.GetIdentity(identity);
    return identity;
}

bool THotelSetupValueFX::EditValue(TXState* AState, int AValueNumber, const String& AKeyValue)
{
    THotelSetupValueFX query(nullptr, AState);
    // The number is set before Edit and the new text after it, which keeps the row to look for
    // apart from the change to write.
    query.Properties()->SetPK_ValueNumber(AValueNumber);
    query.Edit();
    query.Properties()->SetKeyValue(AKeyValue);
    try {
        return query.ExecSQL() > 0;
    } catch (const ENoRowChanged&) {
        return false;  // no such value: the answer, not a failure
    }
}
