// The work of every base query class: a query bound to its table's definition that owns the
// table's typed access as its Properties. Each TBase<Table>FX is a class of its own deriving from
// this template (BaseTableFX.h.in), so that its class name is its own in tags and messages.
#pragma once

#include <memory>

#include "DataComponents.h"

template <class TAccess>
class TBaseTableFX : public TExtQuery {
public:
    // Both constructors (and so a class reference) take their own copy of the table's
    // definition, then create the access object.
    explicit TBaseTableFX(TComponent* AOwner) : TExtQuery(AOwner) { Bind(); }
    // On AState, or on the default state when AState is nil.
    TBaseTableFX(TComponent* AOwner, TXState* AState) : TExtQuery(AOwner, AState) { Bind(); }
    // Properties goes first, before the query it works on.
    ~TBaseTableFX() override { FProperties.reset(); }

    TAccess* Properties() const { return FProperties.get(); }

private:
    void Bind()
    {
        SetTableDef(TAccess::Definition());
        FProperties = std::make_unique<TAccess>(this);
    }

    std::unique_ptr<TAccess> FProperties;
};
