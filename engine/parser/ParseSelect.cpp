// SELECT: the select list, FROM with joins and table hints, WHERE, GROUP BY, HAVING,
// UNION chains with their ORDER BY, OPTION (...).
#include "ParserCore.h"

namespace engine {

// Builds a linked list in written order, where setOp on a node tells how it combines with its
// next. For "a UNION b UNION ALL c", a holds Union and points to b, b holds UnionAll and points to
// c, and c has no next.
std::unique_ptr<SelectStmt> Parser::ParseSelectChain()
{
    auto first = ParseSelectCore();
    SelectStmt* last = first.get();
    for (;;) {
        SetOperator op;
        if (AcceptWord("UNION"))
            op = AcceptWord("ALL") ? SetOperator::UnionAll : SetOperator::Union;
        else if (AcceptWord("EXCEPT"))
            op = SetOperator::Except;
        else if (AcceptWord("INTERSECT"))
            op = SetOperator::Intersect;
        else
            break;
        // These links are added by a loop and not by recursion, so they are counted here one by
        // one; without the limit a batch could build a list of any length.
        ChainLinks::Add(*this);
        bool paren = AcceptPunct('(');
        last->setOp = op;
        last->next = ParseSelectCore();
        if (paren) ExpectPunct(')');
        last = last->next.get();
    }
    // ORDER BY is written after the last select but stored on the first, so a reader of the chain
    // finds the ordering at its head. ASC is consumed only to move past it, as ascending is what
    // an item means without DESC.
    if (Peek().IsWord("ORDER") && Peek(1).IsWord("BY")) {
        Next();
        Next();
        do {
            OrderItem item;
            item.expr = ParseExpr();
            if (AcceptWord("DESC"))
                item.descending = true;
            else
                AcceptWord("ASC");
            first->orderBy.push_back(std::move(item));
        } while (AcceptPunct(','));
    }
    ParseOptionClause();
    return first;
}

// Skips the clause by counting parentheses and records nothing. For "OPTION (a (1))" depth goes 1,
// 2, 1, 0 and the loop stops after the last one. A clause left open reaches the end of the batch
// and fails.
void Parser::ParseOptionClause()
{
    if (!Peek().IsWord("OPTION") || !Peek(1).IsPunct('(')) return;
    Next();
    Next();
    int depth = 1;
    while (depth > 0) {
        if (AtEnd()) Fail();
        const Token& t = Next();
        if (t.IsPunct('(')) ++depth;
        if (t.IsPunct(')')) --depth;
    }
}

std::unique_ptr<SelectStmt> Parser::ParseSelectCore()
{
    // Selects in parentheses come back here through ParseSelectChain, so this guard bounds the
    // recursion.
    Nesting nesting(*this);
    auto s = std::make_unique<SelectStmt>();
    // What stands in the parentheses is a whole chain, with an ORDER BY or OPTION of its own if it
    // has one. The empty statement made above is replaced by it.
    if (Peek().IsPunct('(') && Peek(1).IsWord("SELECT")) {
        Next();
        s = ParseSelectChain();
        ExpectPunct(')');
        return s;
    }
    s->pos = Peek().pos;
    ExpectWord("SELECT");
    if (AcceptWord("DISTINCT"))
        s->distinct = true;
    else
        AcceptWord("ALL");
    if (AcceptWord("TOP")) {
        if (AcceptPunct('(')) {
            s->top = ParseExpr();
            ExpectPunct(')');
        } else {
            // Without parentheses only a primary is read. In "TOP 10 * FROM t", ParseExpr would
            // take the star as a multiplication sign instead of leaving it to the select list.
            s->top = ParsePrimary();
        }
        if (AcceptWord("PERCENT")) s->topPercent = true;
    }
    // The forms with = are recognised from two tokens before ParseExpr runs, because ParseExpr
    // would read the = as a comparison. "total = a + b" therefore yields the alias total, while
    // "t.total = 1" does not match and is parsed as an expression.
    do {
        SelectItem item;
        if (Peek().kind == TokenKind::Variable && (Peek(1).IsOp("=") || Peek(1).IsOp("+="))) {
            item.assignTo = Next().text;
            Next();
            item.expr = ParseExpr();
        } else if (PeekName() && Peek(1).IsOp("=") && Peek().kind != TokenKind::String) {
            item.alias = Next().text;  // alias = expr
            Next();
            item.expr = ParseExpr();
        } else if (Peek().kind == TokenKind::String && Peek(1).IsOp("=")) {
            item.alias = Next().text;
            Next();
            item.expr = ParseExpr();
        } else {
            item.expr = ParseExpr();
            // A star takes no alias. For other items AS is optional, and PeekName refusing
            // reserved words is what ends the item: in "SELECT a FROM t", FROM is not taken as the
            // alias of a.
            if (item.expr->kind != ExprKind::Star) {
                if (AcceptWord("AS")) {
                    if (Peek().kind == TokenKind::String || PeekName())
                        item.alias = Next().text;
                    else
                        Fail();
                } else if (PeekName() || Peek().kind == TokenKind::String) {
                    item.alias = Next().text;
                }
            }
        }
        s->items.push_back(std::move(item));
    } while (AcceptPunct(','));
    // Each clause from here on is tried once and in this order. One written out of order, such as
    // WHERE after GROUP BY, is not consumed and is left to the caller.
    if (AcceptWord("INTO")) s->into = ParseTableName();
    if (AcceptWord("FROM")) {
        do s->from.push_back(ParseTableRef());
        while (AcceptPunct(','));
    }
    if (AcceptWord("WHERE")) s->where = ParseExpr();
    if (Peek().IsWord("GROUP") && Peek(1).IsWord("BY")) {
        Next();
        Next();
        do s->groupBy.push_back(ParseExpr());
        while (AcceptPunct(','));
    }
    if (AcceptWord("HAVING")) s->having = ParseExpr();
    return s;
}

// Joins group to the left: "a JOIN b ON x JOIN c ON y" becomes a join whose left side is the join
// of a and b and whose right side is c. Nothing is consumed until JOIN itself is in sight, up to
// two tokens ahead for LEFT OUTER JOIN.
TableRefPtr Parser::ParseTableRef()
{
    auto left = ParseTablePrimary();
    for (;;) {
        JoinKind kind;
        if (Peek().IsWord("JOIN"))
            kind = JoinKind::Inner;
        else if (Peek().IsWord("INNER") && Peek(1).IsWord("JOIN")) {
            Next();
            kind = JoinKind::Inner;
        } else if ((Peek().IsWord("LEFT") || Peek().IsWord("RIGHT") || Peek().IsWord("FULL")) &&
                   (Peek(1).IsWord("JOIN") || (Peek(1).IsWord("OUTER") && Peek(2).IsWord("JOIN")))) {
            const Token& side = Next();
            kind = side.IsWord("LEFT") ? JoinKind::Left : side.IsWord("RIGHT") ? JoinKind::Right : JoinKind::Full;
            AcceptWord("OUTER");
        } else if (Peek().IsWord("CROSS") && Peek(1).IsWord("JOIN")) {
            Next();
            kind = JoinKind::Cross;
        } else
            break;
        ExpectWord("JOIN");
        // The tree grows deeper on its left with every turn of this loop, outside the count that
        // Nesting keeps, so each join is counted as a link.
        ChainLinks::Add(*this);
        auto join = std::make_unique<TableRef>();
        join->kind = TableRefKind::Join;
        // The position has to be read before left is moved into the join two steps below;
        // afterwards left is null.
        join->pos = left->pos;
        join->joinKind = kind;
        join->left = std::move(left);
        // The right side is a single primary, so a join there needs parentheses: "a JOIN (b JOIN c
        // ON x) ON y".
        join->right = ParseTablePrimary();
        if (kind != JoinKind::Cross) {
            ExpectWord("ON");
            join->on = ParseExpr();
        }
        left = std::move(join);
    }
    return left;
}

TableRefPtr Parser::ParseTablePrimary()
{
    Nesting nesting(*this);
    auto ref = std::make_unique<TableRef>();
    ref->pos = Peek().pos;
    if (AcceptPunct('(')) {
        if (Peek().IsWord("SELECT")) {
            ref->kind = TableRefKind::Derived;
            ref->derived = ParseSelectChain();
            ExpectPunct(')');
        } else {
            // A join in parentheses replaces ref and returns at once, so no alias or hint is read
            // after its closing parenthesis.
            ref = ParseTableRef();
            ExpectPunct(')');
            return ref;
        }
    } else {
        ref->name = ParseTableName();
    }
    if (AcceptWord("AS")) {
        ref->alias = ExpectName();
    } else if (PeekName()) {
        ref->alias = Next().text;
    }
    ParseHints(ref->hints);
    // A derived table must have an alias. In "FROM (SELECT 1 AS a) WHERE a = 1", PeekName refuses
    // WHERE as a reserved word, the alias stays empty and the parse fails here.
    if (ref->kind == TableRefKind::Derived && ref->alias.empty()) Fail();
    return ref;
}

// After WITH, every identifier is accepted as a hint. Without WITH, the first word in the
// parentheses must be one of those listed, so "(NOLOCK)" is consumed while "(a, b)" is left
// untouched for the caller.
void Parser::ParseHints(std::vector<std::string>& hints)
{
    bool with = Peek().IsWord("WITH") && Peek(1).IsPunct('(');
    bool bare = Peek().IsPunct('(') && Peek(1).kind == TokenKind::Identifier &&
                (Peek(1).IsWord("NOLOCK") || Peek(1).IsWord("UPDLOCK") || Peek(1).IsWord("ROWLOCK") ||
                 Peek(1).IsWord("READPAST") || Peek(1).IsWord("HOLDLOCK") || Peek(1).IsWord("TABLOCK") ||
                 Peek(1).IsWord("TABLOCKX") || Peek(1).IsWord("XLOCK") || Peek(1).IsWord("READCOMMITTED") ||
                 Peek(1).IsWord("READUNCOMMITTED") || Peek(1).IsWord("PAGLOCK") || Peek(1).IsWord("INDEX"));
    if (!with && !bare) return;
    if (with) Next();
    Next();
    do {
        const Token& h = Next();
        if (h.kind != TokenKind::Identifier) FailAt(h);
        std::string hint = ToUpperAscii(h.text);
        // INDEX is the one hint with an operand, either "INDEX = x" or "INDEX(x, y)". The operands
        // must be consumed for the comma loop to go on, but only the word INDEX is stored.
        if (hint == "INDEX") {
            if (AcceptOp("=")) {
                Next();
            } else {
                ExpectPunct('(');
                do Next();
                while (AcceptPunct(','));
                ExpectPunct(')');
            }
        }
        hints.push_back(hint);
    } while (AcceptPunct(','));
    ExpectPunct(')');
}

}  // namespace engine
