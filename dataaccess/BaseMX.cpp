#include "BaseMX.h"

#include "DataSet.h"

TBaseMX::TBaseMX(TComponent* AOwner) : TComponent(AOwner) {}

TBaseMX::TBaseMX(TComponent* AOwner, TXState* AState) : TBaseMX(AOwner) { SetState(AState); }

void TBaseMX::SetApplyMode(TApplyMode Value) {
    if (Value == FApplyMode) return;
    if (ApplyData()) FApplyMode = Value;
}

TValidateDataSet* TBaseMX::ValidateDataSet() {
    if (!FValidateDataSet) FValidateDataSet = new TValidateDataSet(this);
    return FValidateDataSet;
}

void TBaseMX::LinkFX(TDataSet* AMaster, TClientDataSet* ADetail, const String& AMasterFieldNames,
                     const String& ADetailFieldNames, bool /*ParameterizedQuery*/) {
    auto* source = new TDataSource(this);
    source->SetDataSet(AMaster);
    ADetail->SetMasterSource(source);
    ADetail->SetMasterFields(AMasterFieldNames);
    ADetail->SetIndexFieldNames(ADetailFieldNames);
}
