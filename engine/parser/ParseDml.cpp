// INSERT, UPDATE, DELETE.
#include "ParserCore.h"

namespace engine {

namespace {
ExprPtr ParseTopClause(Parser& p)
{
    if (!p.AcceptWord("TOP")) return nullptr;
    p.ExpectPunct('(');
    auto e = p.ParseExpr();
    p.ExpectPunct(')');
    return e;
}

TableRefPtr ParseTarget(Parser& p)
{
    auto ref = std::make_unique<TableRef>();
    ref->pos = p.Peek().pos;
    ref->name = p.ParseTableName();
    p.ParseHints(ref->hints);
    return ref;
}
// UPDATE and DELETE end alike: [FROM tables] [WHERE condition] [OPTION (...)].
void ParseFromWhere(Parser& p, RowsClause& s)
{
    if (p.AcceptWord("FROM")) {
        do s.from.push_back(p.ParseTableRef());
        while (p.AcceptPunct(','));
    }
    if (p.AcceptWord("WHERE")) s.where = p.ParseExpr();
    p.ParseOptionClause();
}
}  // namespace

StmtPtr Parser::ParseInsert()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& insert = s->Make<InsertStmt>();
    AcceptWord("INTO");
    insert.target = ParseTarget(*this);
    if (Peek().IsPunct('(') && !Peek(1).IsWord("SELECT")) {
        Next();
        do insert.columns.push_back(ExpectName());
        while (AcceptPunct(','));
        ExpectPunct(')');
    }
    if (AcceptWord("VALUES")) {
        do {
            ExpectPunct('(');
            std::vector<ExprPtr> row;
            do {
                if (Peek().IsWord("DEFAULT")) {
                    row.push_back(MakeExpr(ExprKind::Default, Next().pos));
                } else {
                    row.push_back(ParseExpr());
                }
            } while (AcceptPunct(','));
            ExpectPunct(')');
            insert.rows.push_back(std::move(row));
        } while (AcceptPunct(','));
    } else if (AcceptWord("DEFAULT")) {
        ExpectWord("VALUES");
        insert.defaultValues = true;
    } else if (Peek().IsWord("SELECT") || Peek().IsPunct('(')) {
        insert.select = ParseSelectChain();
    } else if (Peek().IsWord("EXEC") || Peek().IsWord("EXECUTE")) {
        insert.exec = ParseExecCall();
    } else {
        Fail();
    }
    return s;
}

StmtPtr Parser::ParseUpdate()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& update = s->Make<UpdateStmt>();
    update.top = ParseTopClause(*this);
    update.target = ParseTarget(*this);
    ExpectWord("SET");
    do {
        Assignment a;
        SourcePos pos = Peek().pos;
        ExprPtr target;
        if (Peek().kind == TokenKind::Variable) {
            a.variable = Next().text;
            target = MakeExpr(ExprKind::Variable, pos);
            target->name = a.variable;
        } else {
            a.column = ParseMultiPartName();
            target = MakeExpr(ExprKind::Column, pos);
            target->names = a.column;
        }
        a.value = ParseAssignedValue(std::move(target), true);
        update.assignments.push_back(std::move(a));
    } while (AcceptPunct(','));
    ParseFromWhere(*this, update);
    return s;
}

StmtPtr Parser::ParseDelete()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& remove = s->Make<DeleteStmt>();
    remove.top = ParseTopClause(*this);
    AcceptWord("FROM");
    remove.target = ParseTarget(*this);
    ParseFromWhere(*this, remove);
    return s;
}

}  // namespace engine
