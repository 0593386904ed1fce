#pragma once
// The base of the business models: components that own a master and a detail client dataset on a
// connection state, check their rows into a validation list and apply or discard their changes.
#include "BaseX.h"
#include "ClientDataSet.h"
#include "Classes.h"

#include <functional>

enum TApplyMode { amInsert, amDelete };

// Called by a model with a dataset and the errors found in it; answers whether to go on.
using THandleInvalidData = std::function<bool(TDataSet* DataSet, TValidateDataSet* ErrorDataSet)>;

class TBaseMX : public TComponent, public IState {
public:
    using TCreateSignatures = TSignatures<void(TComponent*), void(TComponent*, TXState*)>;

    explicit TBaseMX(TComponent* AOwner);
    // With AOwner, then on AState.
    TBaseMX(TComponent* AOwner, TXState* AState);

    TClientDataSet* MasterDataset() { return GetMasterDataset(); }
    TClientDataSet* DetailDataset() { return GetDetailDataset(); }
    TApplyMode ApplyMode() const { return FApplyMode; }
    // A new mode first applies the data; the mode changes only when that succeeds.
    void SetApplyMode(TApplyMode Value);
    // Created on the first read, owned by the model.
    TValidateDataSet* ValidateDataSet();
    TXState* State() const override { return FState; }
    void SetState(TXState* Value) override { FState = Value; }
    const THandleInvalidData& HandleInvalidData() const { return FHandleInvalidData; }
    void SetHandleInvalidData(THandleInvalidData Value) { FHandleInvalidData = std::move(Value); }

    virtual TClientDataSet* GetMasterDataset() = 0;
    virtual TClientDataSet* GetDetailDataset() { return nullptr; }
    // Makes ADetail follow AMaster: the detail shows the rows whose ADetailFieldNames equal the
    // master row's AMasterFieldNames (both ";"-separated and paired by position), through a data
    // source the model owns.
    virtual void LinkFX(TDataSet* AMaster, TClientDataSet* ADetail, const String& AMasterFieldNames,
                        const String& ADetailFieldNames, bool ParameterizedQuery);
    virtual void ValidateRowData(TDataSet* /*DataSet*/) {}
    virtual bool ValidateData() { return true; }
    virtual bool ApplyData() = 0;
    virtual void DiscardData() = 0;
    virtual bool RefreshData() { return false; }

private:
    TXState* FState = nullptr;
    TValidateDataSet* FValidateDataSet = nullptr;
    THandleInvalidData FHandleInvalidData;
    TApplyMode FApplyMode = amInsert;
};
