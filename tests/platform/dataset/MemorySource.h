#pragma once
// A source dataset of fixed rows for client dataset tests: it records the statements a
// provider runs through it and answers them as the test tells it to.
#include <functional>
#include <vector>

#include "DataSet.h"

class TMemorySource : public TDataSet {
public:
    struct TColumn {
        String Name;
        TFieldType Type;
        int Size;
        TProviderFlags Flags;
    };
    struct TStatement {
        String SQL;
        std::vector<Variant> Params;
    };

    TMemorySource(TComponent* owner, std::vector<TColumn> columns, std::vector<std::vector<Variant>> rows)
        : TDataSet(owner), Columns(std::move(columns)), Rows(std::move(rows))
    {
        // Persistent fields, so that their provider flags outlive the provider's opening.
        for (const TColumn& c : Columns) {
            TField* field = CreateFieldOfType(c.Type, this);
            field->SetFieldName(c.Name);
            if (c.Size) field->SetSize(c.Size);
            field->SetProviderFlags(c.Flags);
            field->SetDataSet(this);
        }
    }
    ~TMemorySource() override { Close(); }

    int PSExecuteStatement(const String& sql, TParams& params) override
    {
        TStatement s{sql, {}};
        for (int i = 0; i < params.Count(); ++i) s.Params.push_back(params[i]->Value());
        Statements.push_back(s);
        return Execute ? Execute(sql) : 1;
    }

    std::vector<TColumn> Columns;
    std::vector<std::vector<Variant>> Rows;
    std::vector<TStatement> Statements;
    std::function<int(const String& sql)> Execute;  // rows changed; may throw
    int Openings = 0;

protected:
    void InternalOpen() override
    {
        ++Openings;
        for (const TColumn& c : Columns) FieldDefs().Add({c.Name, c.Type, c.Size});
        FNext = 0;
    }
    void InternalClose() override {}
    void InternalRewind() override { FNext = 0; }
    bool FetchRow(std::vector<Variant>& values) override
    {
        if (FNext >= Rows.size()) return false;
        values = Rows[FNext++];
        return true;
    }

private:
    size_t FNext = 0;
};
