#include "Cursors.h"

#include <sqlite3.h>

#include "BatchRunner.h"
#include "Messages.h"
#include "SqlFunctions.h"
#include "TextRules.h"

namespace engine {

Cursor* CursorSet::Find(const std::string& name)
{
    auto it = cursors_.find(ToLowerAscii(name));
    return it == cursors_.end() ? nullptr : it->second.get();
}

Cursor& CursorSet::Add(const std::string& name, int line)
{
    auto& slot = cursors_[ToLowerAscii(name)];
    if (slot) throw ExecutionError(Msg(MsgId::CursorExists, name), line);
    slot = std::make_unique<Cursor>();
    slot->name = name;
    return *slot;
}

void CursorSet::Remove(const std::string& name) { cursors_.erase(ToLowerAscii(name)); }

namespace {
SqlType TypeOfValue(const Value& v)
{
    switch (v.kind) {
        case Value::Kind::Integer: return SqlType::Of(TypeId::Int);
        case Value::Kind::Real: return SqlType::Of(TypeId::Float);
        case Value::Kind::Blob: return SqlType::Of(TypeId::VarBinary, 8000);
        default: return SqlType::Of(TypeId::VarChar, 8000);
    }
}

// Reads every row of the cursor's select now.
void ReadRows(SessionCore& s, Cursor& c, int line)
{
    BoundStatement bound = BindCursorQuery(s, *c.declaration);
    TranslatedQuery q = Translator(bound).Query(*c.declaration->As<DeclareCursorStmt>().select);
    if (!q.assignTo.empty()) throw SyntaxError(Msg(MsgId::AssignmentWithRetrieval), line);
    PreparedSql p = s.Prepare(q.text);
    s.BindAll(p);
    c.rows.clear();
    c.types.clear();
    for (const auto& col : q.columns) c.types.push_back(col.type);
    while (s.Step(p) == SQLITE_ROW) {
        int n = sqlite3_column_count(p.stmt.get());
        std::vector<Value> row(n);
        for (int k = 0; k < n; ++k) row[k] = ReadSqliteValue(sqlite3_column_value(p.stmt.get(), k));
        if (c.types.size() < row.size()) c.types.resize(row.size());
        for (int k = 0; k < n; ++k)
            if (c.types[k].id == TypeId::Unknown && !row[k].IsNull()) c.types[k] = TypeOfValue(row[k]);
        c.rows.push_back(std::move(row));
    }
}
}  // namespace

Cursor& BatchRunner::FindCursor(const CursorStmt& s, int line)
{
    Cursor* c = s.global ? nullptr : localCursors_.Find(s.name);
    if (!c) c = s_.GlobalCursors().Find(s.name);
    if (!c) throw ExecutionError(Msg(MsgId::CursorUnknown, s.name), line);
    return *c;
}

void BatchRunner::RunDeclareCursor(const Stmt& s)
{
    const DeclareCursorStmt& declare = s.As<DeclareCursorStmt>();
    Cursor& c = (declare.global ? s_.GlobalCursors() : localCursors_).Add(declare.name, s.pos.line);
    c.declaration = &s;
    c.owner = batch_;
    s_.SetRowCount(1);
}

void BatchRunner::RunCursor(const Stmt& statement)
{
    int line = statement.pos.line;
    const CursorStmt& s = statement.As<CursorStmt>();
    switch (s.verb) {
        case CursorVerb::Open: {
            Cursor& c = FindCursor(s, line);
            if (c.open) throw ExecutionError(Msg(MsgId::CursorAlreadyOpen), line);
            ReadRows(s_, c, line);
            c.open = true;
            c.position = 0;
            s_.SetRowCount(0);
            break;
        }
        case CursorVerb::Fetch: {
            Cursor& c = FindCursor(s, line);
            if (!c.open) throw ExecutionError(Msg(MsgId::CursorNotOpen), line);
            if (s.into.empty()) throw NotImplementedError("FETCH without INTO", line);
            if (s.into.size() != c.types.size()) throw ExecutionError(Msg(MsgId::CursorIntoCount), line);
            size_t n = c.rows.size();
            // position: 0 before the first row, n + 1 after the last.
            switch (s.direction) {
                case FetchDirection::Next: c.position = c.position <= n ? c.position + 1 : n + 1; break;
                case FetchDirection::Prior: c.position = c.position > 0 ? c.position - 1 : 0; break;
                case FetchDirection::First: c.position = n ? 1 : 0; break;
                case FetchDirection::Last: c.position = n; break;
            }
            if (c.position < 1 || c.position > n) {
                s_.SetFetchStatus(-1);
                s_.SetRowCount(0);
                break;
            }
            const auto& row = c.rows[c.position - 1];
            for (size_t k = 0; k < row.size(); ++k) Assign(Bound().variables[k].name, row[k], c.types[k]);
            s_.SetFetchStatus(0);
            s_.SetRowCount(1);
            break;
        }
        case CursorVerb::Close: {
            Cursor& c = FindCursor(s, line);
            if (!c.open) throw ExecutionError(Msg(MsgId::CursorNotOpen), line);
            c.open = false;
            c.rows.clear();
            s_.SetRowCount(0);
            break;
        }
        case CursorVerb::Deallocate: {
            Cursor& c = FindCursor(s, line);
            std::string name = c.name;
            if (localCursors_.Find(name) == &c)
                localCursors_.Remove(name);
            else
                s_.GlobalCursors().Remove(name);
            s_.SetRowCount(0);
            break;
        }
    }
}

}  // namespace engine
