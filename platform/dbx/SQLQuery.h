#pragma once
// A query: a statement text with ":name" parameters, opened for its rows or executed.
#include <memory>

#include "SQLDataSet.h"
#include "SqlParamParser.h"

class TSQLQuery : public TCustomSQLDataSet {
public:
    explicit TSQLQuery(TComponent* owner);
    ~TSQLQuery() override;

    // The statement, one line per entry; changing it unprepares the query and rebuilds the
    // parameters, keeping the values of the names that stay.
    TStrings* SQL() const { return FSQL.get(); }
    // The lines joined by line breaks.
    String SQLText() const;
    // Runs the statement; with execDirect and no parameters through direct execution.
    // Answers the rows changed.
    int ExecSQL(bool execDirect = false);

protected:
    String CommandText() const override { return FParsed.Text; }
    std::vector<String> CommandMarkers() const override { return FParsed.Markers; }
    void PrepareStatement() override;

private:
    void SQLChanged();

    std::unique_ptr<TStringList> FSQL;
    TParsedSQL FParsed;
};
