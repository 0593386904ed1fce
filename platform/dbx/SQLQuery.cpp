/*
 * Turns the lines of a statement into the parsed text and parameter list that the base dataset
 * prepares and runs; a changed line closes and unprepares the query before the parameters are
 * rebuilt.
 */
#include "SQLQuery.h"

TSQLQuery::TSQLQuery(TComponent* owner) : TCustomSQLDataSet(owner), FSQL(std::make_unique<TStringList>())
{
    FSQL->OnChange = [this](TObject*) { SQLChanged(); };
}

TSQLQuery::~TSQLQuery()
{
    // A change notice during teardown would rebuild the parameters of a dying query.
    FSQL->OnChange = nullptr;
    Close();
}

String TSQLQuery::SQLText() const
{
    String text;
    for (int i = 0; i < FSQL->Count(); ++i) {
        if (i > 0) text += L"\r\n";
        text += FSQL->Strings(i);
    }
    return text;
}

void TSQLQuery::SQLChanged()
{
    if (Active()) Close();
    if (Prepared()) SetPrepared(false);
    FParsed = ParseSQLParams(SQLText());
    TParams old;
    old.Assign(Params());
    Params().Clear();
    for (const String& name : FParsed.Names) Params().CreateParam(ftUnknown, name, ptInput);
    Params().AssignValues(old);
}

void TSQLQuery::PrepareStatement()
{
    FParsed = ParseSQLParams(SQLText());
    TCustomSQLDataSet::PrepareStatement();
}

int TSQLQuery::ExecSQL(bool execDirect)
{
    FParsed = ParseSQLParams(SQLText());
    // Direct execution is given the bare text, so a statement with markers or an already prepared
    // command goes through ExecuteCommand.
    if (execDirect && FParsed.Markers.empty() && !Prepared()) return CheckConnection().ExecuteDirect(FParsed.Text);
    return ExecuteCommand();
}
