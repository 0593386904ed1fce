#include "BaseMX.h"

#include "DataComponents.h"

#include "DataSet.h"

TBaseMX::TBaseMX(TComponent* AOwner) : TComponent(AOwner) {}

TBaseMX::TBaseMX(TComponent* AOwner, TXState* AState) : TBaseMX(AOwner) { SetState(AState); }

void TBaseMX::SetApplyMode(TApplyMode Value)
{
    if (Value == FApplyMode) return;
    if (ApplyData()) FApplyMode = Value;
}

TValidateDataSet* TBaseMX::ValidateDataSet()
{
    if (!FValidateDataSet) FValidateDataSet = new TValidateDataSet(this);
    return FValidateDataSet;
}

void TBaseMX::LinkFX(TDataSet* AMaster, TClientDataSet* ADetail, const String& AMasterFieldNames,
                     const String& ADetailFieldNames, bool ParameterizedQuery)
{
    // The detail's query asks for the master row's details only: one condition per field pair
    // with the master field as parameter, which the client sets from each master row. Done
    // before the link, so that an open detail fetches by it at once. A client of no table-bound
    // query has no statement to change: it is linked alone.
    if (auto* client = dynamic_cast<TBasicClient*>(ADetail); ParameterizedQuery && client)
        if (auto* query = dynamic_cast<TExtQuery*>(client->Owner()))
            query->CreateDetailParameterizedQuery(AMasterFieldNames, ADetailFieldNames);
    auto* source = new TDataSource(this);
    source->SetDataSet(AMaster);
    ADetail->SetMasterSource(source);
    ADetail->SetMasterFields(AMasterFieldNames);
    ADetail->SetIndexFieldNames(ADetailFieldNames);
}
