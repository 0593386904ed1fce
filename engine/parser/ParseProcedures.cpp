// EXEC, CREATE/ALTER/DROP PROCEDURE and FUNCTION, and the cursor statements.
#include "ParserCore.h"

namespace engine {

namespace {
// Looks ahead without consuming anything. The words END and ELSE also count as statement starts
// here, so in "IF @a = 1 EXEC p ELSE PRINT 'x'" the call ends after p and ELSE is left for
// ParseIf.
bool AtArgumentsEnd(const Parser& p) { return p.AtEnd() || p.Peek().IsPunct(';') || p.PeekStatementStart(); }

// A bare word as an argument is a text: EXEC sp_help Customer.
bool PeekBareWord(const Parser& p)
{
    // The token after the word decides: in f(1) or a.b the word begins a longer expression, so it
    // is left to ParseExpr. Reserved words are refused as well, which keeps NULL from turning into
    // the text 'NULL'.
    const Token& t = p.Peek();
    return t.kind == TokenKind::Identifier && !IsReservedWord(t.text) && !p.Peek(1).IsPunct('(') &&
           !p.Peek(1).IsPunct('.');
}
}  // namespace

StmtPtr Parser::ParseExec()
{
    auto s = std::make_unique<Stmt>(Peek().pos);
    // ParseExecCall either throws or returns an object, so the result can be dereferenced without
    // a null test.
    s->Make<ExecStmt>().call = std::move(*ParseExecCall());
    return s;
}

// Takes the EXEC word unchecked, so the caller must already have seen it. Two shapes follow: a
// text in parentheses, which returns early, or an optional return variable, a procedure name and
// its arguments.
std::unique_ptr<ExecCall> Parser::ParseExecCall()
{
    auto call = std::make_unique<ExecCall>();
    call->pos = Next().pos;  // EXEC / EXECUTE
    // A parenthesis straight after EXEC means text to run, as in EXEC ('SELECT ' + @c). Only text
    // is filled then; procedure and args stay as they were constructed.
    if (AcceptPunct('(')) {
        call->text = ParseExpr();
        ExpectPunct(')');
        return call;
    }
    // Two tokens are needed to tell "EXEC @r = p" from "EXEC @p". In the first, @r becomes the
    // return variable and p is read as the procedure; the second falls through to the refusal
    // below.
    if (Peek().kind == TokenKind::Variable && Peek(1).IsOp("=")) {
        call->returnVariable = Next().text;
        Next();
    }
    if (Peek().kind == TokenKind::Variable)
        throw NotImplementedError("EXEC of a procedure named by a variable", Peek().pos.line);
    call->procedure = ParseTableName();
    if (AtArgumentsEnd(*this)) return call;
    do {
        ExecArgument a;
        // The same two-token test: "@x = 5" passes 5 to the parameter x, while a lone "@x" passes
        // the variable's value by position and leaves the argument's name empty.
        if (Peek().kind == TokenKind::Variable && Peek(1).IsOp("=")) {
            a.name = Next().text;
            Next();
        }
        // An argument given as DEFAULT is still pushed, with value left unset, so later arguments
        // keep their positions. OUTPUT and OUT are excluded below because they are not reserved
        // words and PeekBareWord would otherwise turn them into texts.
        if (AcceptWord("DEFAULT")) {
            // no value: the parameter's default
        } else if (PeekBareWord(*this) && !Peek().IsWord("OUTPUT") && !Peek().IsWord("OUT")) {
            const Token& w = Next();
            a.value = MakeExpr(ExprKind::Literal, w.pos);
            a.value->literalKind = LiteralKind::String;
            a.value->literal = Value::Text(w.text);
        } else {
            a.value = ParseExpr();
        }
        // Tested after the value, since the word follows it: "@x = @y OUTPUT" gives name x, value
        // @y and output true.
        if (AcceptWord("OUTPUT") || AcceptWord("OUT")) a.output = true;
        call->args.push_back(std::move(a));
    } while (AcceptPunct(','));
    if (AcceptWord("WITH")) {
        do Next();
        while (AcceptPunct(','));
    }
    return call;
}

// Serves CREATE and ALTER alike: the first word sets alter, the second isFunction. Any second word
// but FUNCTION counts as a procedure, so this relies on ParseStatement having checked both words
// first.
StmtPtr Parser::ParseCreateRoutine()
{
    auto s = std::make_unique<Stmt>(Peek().pos);
    RoutineDef* def = &s->Make<CreateRoutineStmt>().routine;
    def->alter = Next().IsWord("ALTER");
    def->isFunction = Next().IsWord("FUNCTION");
    def->name = ParseTableName();
    // The integer must follow the semicolon directly; a semicolon on its own is not consumed here.
    // The number is read over and not kept in the definition.
    if (Peek().IsPunct(';') && Peek(1).kind == TokenKind::Integer) {
        Next();
        Next();  // numbered procedures: name;1
    }
    bool parens = AcceptPunct('(');
    // The parentheses are optional, but once opened they must be closed. An empty pair and a
    // missing list both leave params empty.
    if (!(parens && Peek().IsPunct(')'))) {
        while (Peek().kind == TokenKind::Variable) {
            RoutineParameter p;
            p.name = Next().text;
            AcceptWord("AS");
            p.type = ParseType();
            // ParseType can return Unknown instead of throwing, so the check belongs here; without
            // it a parameter of no known type would enter the definition.
            if (p.type.id == TypeId::Unknown) Fail();
            if (AcceptWord("VARYING")) {
            }
            if (AcceptOp("=")) {
                p.hasDefault = true;
                p.defaultValue = ParseExpr();
            }
            if (AcceptWord("OUTPUT") || AcceptWord("OUT")) p.output = true;
            AcceptWord("READONLY");
            def->params.push_back(std::move(p));
            if (!AcceptPunct(',')) break;
        }
    }
    if (parens) ExpectPunct(')');
    if (def->isFunction) {
        ExpectWord("RETURNS");
        def->returns = ParseType();
        // For a return type, Unknown is taken to mean a table and is reported as not implemented,
        // not as a syntax error.
        if (def->returns.id == TypeId::Unknown)
            throw NotImplementedError("functions that return a table", Peek().pos.line);
    }
    if (AcceptWord("WITH")) {
        do Next();
        while (AcceptPunct(','));
    }
    ExpectWord("AS");
    // The body has no closing word: everything up to the end of the batch belongs to the routine,
    // including statements after a BEGIN ... END block. Whatever follows AS is therefore never a
    // separate statement of the batch.
    while (!AtEnd()) {
        if (AcceptPunct(';')) continue;
        def->body.push_back(ParseStatement());
    }
    return s;
}

StmtPtr Parser::ParseDropRoutine()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& drop = s->Make<DropRoutineStmt>();
    // PROC and PROCEDURE both end up as Procedure, because only FUNCTION is tested.
    drop.kind = Next().IsWord("FUNCTION") ? RoutineKind::Function : RoutineKind::Procedure;
    ParseDropNames(drop);
    return s;
}

// DECLARE name [INSENSITIVE] [SCROLL] CURSOR [LOCAL|GLOBAL] [FORWARD_ONLY|SCROLL] [STATIC|KEYSET|DYNAMIC|
// FAST_FORWARD] [READ_ONLY|SCROLL_LOCKS|OPTIMISTIC] [TYPE_WARNING] FOR select [FOR READ ONLY | FOR UPDATE [OF ...]]
StmtPtr Parser::ParseDeclareCursor()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& cursor = s->Make<DeclareCursorStmt>();
    cursor.name = Next().text;
    // The end test is what stops this loop when CURSOR never comes. The words passed over leave no
    // trace in the statement.
    while (!Peek().IsWord("CURSOR")) {
        if (AtEnd()) Fail();
        Next();  // INSENSITIVE, SCROLL
    }
    Next();
    // Only LOCAL and GLOBAL are recorded, and the later one wins if both are written. With
    // neither, global keeps its initial value; the other options are read over.
    while (!Peek().IsWord("FOR")) {
        if (AtEnd()) Fail();
        const Token& o = Next();
        if (o.IsWord("LOCAL"))
            cursor.global = false;
        else if (o.IsWord("GLOBAL"))
            cursor.global = true;
    }
    Next();  // FOR
    cursor.select = ParseSelectChain();
    // FOR is consumed only when READ or UPDATE follows. The clause is checked for form, but
    // neither it nor the columns after OF are stored.
    if (Peek().IsWord("FOR") && (Peek(1).IsWord("READ") || Peek(1).IsWord("UPDATE"))) {
        Next();
        if (AcceptWord("READ")) {
            ExpectWord("ONLY");
        } else {
            Next();
            if (AcceptWord("OF")) {
                do ParseMultiPartName();
                while (AcceptPunct(','));
            }
        }
    }
    return s;
}

// OPEN c, FETCH [NEXT|PRIOR|FIRST|LAST] [FROM] c [INTO @a, @b], CLOSE c, DEALLOCATE c; also GLOBAL c.
StmtPtr Parser::ParseCursorStatement()
{
    const Token& verb = Next();
    // Deallocate is the fallback, which is right only because ParseStatement sends nothing but
    // these four verbs here.
    CursorVerb v = verb.IsWord("OPEN")    ? CursorVerb::Open
                   : verb.IsWord("FETCH") ? CursorVerb::Fetch
                   : verb.IsWord("CLOSE") ? CursorVerb::Close
                                          : CursorVerb::Deallocate;
    auto s = std::make_unique<Stmt>(verb.pos);
    auto& cursor = s->Make<CursorStmt>();
    cursor.verb = v;
    if (v == CursorVerb::Fetch) {
        static const Keyword<FetchDirection> directions[] = {{"NEXT", FetchDirection::Next},
                                                             {"PRIOR", FetchDirection::Prior},
                                                             {"FIRST", FetchDirection::First},
                                                             {"LAST", FetchDirection::Last}};
        // FindKeyword only looks at the token, so "FETCH c" leaves c in place to be read as the
        // cursor's name and direction keeps its initial value.
        std::optional<FetchDirection> direction = FindKeyword(directions, Peek());
        bool given = direction.has_value();
        if (given) {
            Next();
            cursor.direction = *direction;
        }
        if (!given && (Peek().IsWord("ABSOLUTE") || Peek().IsWord("RELATIVE")))
            throw NotImplementedError("FETCH " + ToUpperAscii(Peek().text), Peek().pos.line);
        AcceptWord("FROM");
    }
    // GLOBAL is not a reserved word, so a cursor may itself be called that. "CLOSE GLOBAL c" sets
    // the flag and names c, whereas "CLOSE global;" closes a cursor named global.
    if (Peek().IsWord("GLOBAL") && Peek(1).kind != TokenKind::End && !Peek(1).IsPunct(';') &&
        (Peek(1).kind == TokenKind::Identifier || Peek(1).kind == TokenKind::QuotedName)) {
        Next();
        cursor.global = true;
    }
    if (Peek().kind == TokenKind::Variable) throw NotImplementedError("cursor variables", Peek().pos.line);
    if (Peek().kind != TokenKind::Identifier && Peek().kind != TokenKind::QuotedName) Fail();
    cursor.name = Next().text;
    // The verb is tested first so that INTO is not consumed for the other verbs.
    if (v == CursorVerb::Fetch && AcceptWord("INTO")) {
        do {
            const Token& variable = Next();
            // Next has already moved past the token, so FailAt names this one; Fail would point at
            // the token after it.
            if (variable.kind != TokenKind::Variable) FailAt(variable);
            cursor.into.push_back(variable.text);
        } while (AcceptPunct(','));
    }
    return s;
}

}  // namespace engine
