// The batch: statement dispatch, variables, control flow, transactions, SET options.
#include <algorithm>
#include "Lexer.h"
#include "Messages.h"
#include "Parser.h"
#include "ParserCore.h"
#include "TextRules.h"

namespace engine {

namespace {
// Words that cannot be a name unless quoted. Optional aliases depend on this list: if WHERE were
// missing, "FROM t WHERE a = 1" would take WHERE as the alias of t. The order of the entries does
// not matter, since the lookup walks the whole array and ignores case.
const char* const kReserved[] = {
    "ADD",      "ALL",     "ALTER",   "AND",       "ANY",        "AS",      "ASC",     "BACKUP",  "BEGIN",
    "BETWEEN",  "BREAK",   "BY",      "CASE",      "CHECK",      "CLOSE",   "COLLATE", "COMMIT",  "CONSTRAINT",
    "CONTINUE", "CREATE",  "CROSS",   "DBCC",      "DEALLOCATE", "DECLARE", "DEFAULT", "DELETE",  "DESC",
    "DISTINCT", "DROP",    "ELSE",    "END",       "ESCAPE",     "EXCEPT",  "EXEC",    "EXECUTE", "EXISTS",
    "FETCH",    "FOR",     "FOREIGN", "FROM",      "FULL",       "GOTO",    "GRANT",   "GROUP",   "HAVING",
    "IF",       "IN",      "INNER",   "INSERT",    "INTERSECT",  "INTO",    "IS",      "JOIN",    "KEY",
    "LEFT",     "LIKE",    "NOT",     "NULL",      "ON",         "OPEN",    "OPTION",  "OR",      "ORDER",
    "OUTER",    "PRIMARY", "PRINT",   "RAISERROR", "REFERENCES", "RESTORE", "RETURN",  "RIGHT",   "ROLLBACK",
    "SAVE",     "SELECT",  "SET",     "SOME",      "TABLE",      "THEN",    "TOP",     "TRAN",    "TRANSACTION",
    "TRUNCATE", "UNION",   "UNIQUE",  "UPDATE",    "USE",        "VALUES",  "WHEN",    "WHERE",   "WHILE",
    "WITH"};

// Splits at every single blank: "END ELSE" gives END and ELSE. When no blank is left, find returns
// npos, substr takes the remainder and the view becomes empty, which ends the loop. Two blanks in
// a row would yield an empty word, so lists must use exactly one.
std::vector<std::string> Words(std::string_view blankSeparated)
{
    std::vector<std::string> words;
    while (!blankSeparated.empty()) {
        size_t blank = blankSeparated.find(' ');
        words.emplace_back(blankSeparated.substr(0, blank));
        blankSeparated = blank == std::string_view::npos ? std::string_view() : blankSeparated.substr(blank + 1);
    }
    return words;
}

// Only identifiers can match, so a quoted name such as [SELECT] is never mistaken for the start of
// a statement.
bool IsOneOf(const Token& t, const std::vector<std::string>& words)
{
    if (t.kind != TokenKind::Identifier) return false;
    for (const std::string& w : words)
        if (t.IsWord(w.c_str())) return true;
    return false;
}

// Every word that starts a statement, from the statements' facts, and the words that end the
// statement before them although no statement starts with them (END, ELSE).
const std::vector<std::string>& StatementStartWords()
{
    // Built on the first call and shared by reference afterwards. Different statements may list
    // the same first word, so each word is looked up before it is added.
    static const std::vector<std::string> words = [] {
        std::vector<std::string> all = Words("END ELSE");
        for (const StatementFacts& facts : kAllStatementFacts)
            for (std::string& w : Words(facts.firstWords))
                if (std::find(all.begin(), all.end(), w) == all.end()) all.push_back(std::move(w));
        return all;
    }();
    return words;
}

// A word only a statement the server does not run starts with (ALTER, GRANT, WAITFOR ...).
bool StartsUnsupported(const Token& t)
{
    // ParseStatement asks this only after its own branches have declined, so a word such as CREATE
    // may both start served statements and stand in this list.
    static const std::vector<std::string> words = Words(UnsupportedStmt::kFacts.firstWords);
    return IsOneOf(t, words);
}
}  // namespace

bool IsReservedWord(const std::string& word)
{
    for (const char* r : kReserved)
        if (EqualsNoCase(word, r)) return true;
    return false;
}

// A quoted name passes whatever it spells: [Order] is a name, while a bare Order is refused as
// reserved.
bool Parser::PeekName(size_t ahead) const
{
    const Token& t = Peek(ahead);
    return t.kind == TokenKind::QuotedName || (t.kind == TokenKind::Identifier && !IsReservedWord(t.text));
}

std::string Parser::ExpectName()
{
    if (!PeekName()) Fail();
    return Next().text;
}

// Turns a compound assignment into a plain value, so callers need not know about it: "@n -= 2"
// returns the expression @n - 2, with target as its left operand. For a plain = the target is
// dropped. The right side is parsed whole before the operator is applied, so "@n *= 1 + 2"
// multiplies by 3.
ExprPtr Parser::ParseAssignedValue(ExprPtr target, bool takesDefault)
{
    static const OperatorSpelling compounds[] = {
        {"+=", Operator::Add}, {"-=", Operator::Subtract}, {"*=", Operator::Multiply}, {"/=", Operator::Divide}};
    std::optional<Operator> compound = AcceptOperator(compounds);
    if (!compound && !AcceptOp("=")) Fail();
    // DEFAULT is accepted only after a plain =, and only when the caller permits it; after +=
    // there would be nothing to compute with.
    if (!compound && takesDefault && Peek().IsWord("DEFAULT")) return MakeExpr(ExprKind::Default, Next().pos);
    ExprPtr value = ParseExpr();
    if (!compound) return value;
    return MakeBinary(*compound, std::move(target), std::move(value));
}

void Parser::Fail() const { FailAt(Peek()); }

// Always throws. The end of the batch has no text to show, so the token before it is named
// instead: "IF 1 = 1" with no body reports near the last 1. The index comes from pointer
// arithmetic, so t must be a reference into the parser's token vector and not a copy. If the end
// is the first token, the message names nothing.
void Parser::FailAt(const Token& t) const
{
    const Token* shown = &t;
    if (t.kind == TokenKind::End) {
        size_t k = &t - t_.data();
        if (k > 0 && k <= t_.size()) shown = &t_[k - 1];
    }
    std::string near = shown->kind == TokenKind::End ? std::string() : shown->raw;
    // For strings the message shows their content instead of the token as written in the source.
    if (shown->kind == TokenKind::String || shown->kind == TokenKind::NString) near = shown->text;
    throw SyntaxError(Msg(MsgId::SyntaxNear, near), shown->pos.line);
}

bool Parser::PeekStatementStart() const { return IsOneOf(Peek(), StatementStartWords()); }

// The text runs up to the end of the last consumed token, so blanks and comments after it are left
// out. If nothing past offset has been consumed, the result is empty, which also keeps the
// unsigned subtraction from wrapping.
std::string Parser::SourceFrom(size_t offset) const
{
    size_t end = i_ > 0 ? t_[i_ - 1].pos.offset + t_[i_ - 1].raw.size() : offset;
    return end > offset ? text_.substr(offset, end - offset) : std::string();
}

std::vector<StmtPtr> Parser::ParseAll()
{
    std::vector<StmtPtr> out;
    while (!AtEnd()) {
        if (AcceptPunct(';')) continue;
        out.push_back(ParseStatement());
    }
    return out;
}

// A depth of 128 is still accepted and the next level throws, so deeply nested input ends in an
// ordinary syntax error before the recursion can exhaust the stack.
Parser::Nesting::Nesting(Parser& p) : p_(p)
{
    if (++p_.depth_ > 128) throw SyntaxError(Msg(MsgId::NestedTooDeeply), p_.Peek().pos.line);
}

// Counts the parts that loops add, such as joins and set operators, and reports too many with the
// same message as too deep a nesting.
void Parser::ChainLinks::Add(Parser& p)
{
    if (++p.links_ > kMaxLinks) throw SyntaxError(Msg(MsgId::NestedTooDeeply), p.Peek().pos.line);
}

// Chooses a branch by looking one to three words ahead without consuming; the chosen method takes
// the first word itself. The order matters: "DECLARE c CURSOR" has to be tested before plain
// DECLARE, and the unsupported words come last so that they catch only what no earlier branch
// wanted.
StmtPtr Parser::ParseStatement()
{
    Nesting nesting(*this);
    ChainLinks links(*this);
    const Token& t = Peek();
    // Kept before anything is consumed, because SourceFrom needs the starting offset once the
    // statement has been read.
    size_t start = t.pos.offset;
    StmtPtr s;
    if (t.IsWord("SELECT") || (t.IsPunct('(') && Peek(1).IsWord("SELECT"))) {
        s = std::make_unique<Stmt>(t.pos);
        s->Make<QueryStmt>().select = ParseSelectChain();
    } else if (t.IsWord("INSERT"))
        s = ParseInsert();
    else if (t.IsWord("UPDATE"))
        s = ParseUpdate();
    else if (t.IsWord("DELETE"))
        s = ParseDelete();
    else if (t.IsWord("CREATE") && (Peek(1).IsWord("TABLE") || Peek(1).IsWord("INDEX") || Peek(1).IsWord("UNIQUE") ||
                                    Peek(1).IsWord("CLUSTERED") || Peek(1).IsWord("NONCLUSTERED")))
        s = ParseCreate();
    else if (t.IsWord("DROP") && (Peek(1).IsWord("TABLE") || Peek(1).IsWord("INDEX")))
        s = ParseDrop();
    else if (t.IsWord("TRUNCATE"))
        s = ParseTruncate();
    else if (t.IsWord("DECLARE") && Peek(1).kind == TokenKind::Identifier &&
             (Peek(2).IsWord("CURSOR") || Peek(2).IsWord("INSENSITIVE") || Peek(2).IsWord("SCROLL")))
        s = ParseDeclareCursor();
    else if (t.IsWord("DECLARE"))
        s = ParseDeclare();
    else if (t.IsWord("SET"))
        s = ParseSet();
    else if (t.IsWord("IF"))
        s = ParseIf();
    else if (t.IsWord("WHILE"))
        s = ParseWhile();
    else if (t.IsWord("BEGIN"))
        s = ParseBegin();
    else if (t.IsWord("COMMIT"))
        s = ParseTransaction(TransactionVerb::Commit);
    else if (t.IsWord("ROLLBACK"))
        s = ParseTransaction(TransactionVerb::Rollback);
    else if (t.IsWord("SAVE"))
        s = ParseTransaction(TransactionVerb::Save);
    else if (t.IsWord("PRINT")) {
        s = std::make_unique<Stmt>(Next().pos);
        s->Make<PrintStmt>().message = ParseExpr();
    } else if (t.IsWord("RETURN")) {
        s = std::make_unique<Stmt>(Next().pos);
        auto& r = s->Make<ReturnStmt>();
        // The value is optional. END counts as a statement start, so in "BEGIN RETURN END" no
        // value is read and END is left to close the block.
        if (!AtEnd() && !Peek().IsPunct(';') && !PeekStatementStart()) r.value = ParseExpr();
    } else if (t.IsWord("BREAK")) {
        s = std::make_unique<Stmt>(Next().pos);
        s->Make<BreakStmt>();
    } else if (t.IsWord("CONTINUE")) {
        s = std::make_unique<Stmt>(Next().pos);
        s->Make<ContinueStmt>();
    } else if (t.IsWord("USE")) {
        s = std::make_unique<Stmt>(Next().pos);
        s->Make<UseStmt>().database = ExpectName();
    } else if (t.IsWord("RAISERROR")) {
        s = std::make_unique<Stmt>(Next().pos);
        auto& r = s->Make<RaiserrorStmt>();
        ExpectPunct('(');
        do r.args.push_back(ParseExpr());
        while (AcceptPunct(','));
        ExpectPunct(')');
        if (AcceptWord("WITH")) {  // LOG, NOWAIT, SETERROR
            // Each option is one token, and only SETERROR is recorded.
            do
                if (Next().IsWord("SETERROR")) r.setError = true;
            while (AcceptPunct(','));
        }
    } else if (t.IsWord("EXEC") || t.IsWord("EXECUTE")) {
        s = ParseExec();
    } else if ((t.IsWord("CREATE") || t.IsWord("ALTER")) &&
               (Peek(1).IsWord("PROC") || Peek(1).IsWord("PROCEDURE") || Peek(1).IsWord("FUNCTION"))) {
        s = ParseCreateRoutine();
    } else if (t.IsWord("DROP") &&
               (Peek(1).IsWord("PROC") || Peek(1).IsWord("PROCEDURE") || Peek(1).IsWord("FUNCTION"))) {
        s = ParseDropRoutine();
    } else if (t.IsWord("OPEN") || t.IsWord("FETCH") || t.IsWord("CLOSE") || t.IsWord("DEALLOCATE")) {
        s = ParseCursorStatement();
    } else if (t.IsWord("BACKUP") || t.IsWord("RESTORE")) {
        s = ParseBackup();
    } else if (t.IsWord("DBCC") && Peek(1).IsWord("INPUTBUFFER")) {
        s = ParseDbcc();
    } else if (t.IsWord("KILL")) {
        s = ParseKill();
    } else if ((t.IsWord("CREATE") || t.IsWord("DROP")) && Peek(1).IsWord("DATABASE")) {
        s = ParseDatabaseStatement();
    } else if (StartsUnsupported(t)) {
        s = ParseUnsupported();
    } else {
        // Fail always throws, so s is never null when its text is set below.
        Fail();
    }
    // The text is taken before the semicolon is accepted, so the separator consumed below does not
    // become part of it. For a block or an IF the text spans everything inside, while each inner
    // statement also holds its own.
    s->text = SourceFrom(start);
    AcceptPunct(';');
    return s;
}

// A statement the server does not run: CREATE or ALTER of another object takes the rest of the
// batch (as a view's or trigger's body would); others end where the next statement starts.
StmtPtr Parser::ParseUnsupported()
{
    auto s = std::make_unique<Stmt>(Peek().pos);
    bool wholeBatch = Peek().IsWord("CREATE") || Peek().IsWord("ALTER");
    // The first word is consumed before any skipping, since SkipToStatementEnd stops at a word
    // that starts a statement and could otherwise stop right here. Only this word is kept, in
    // upper case.
    s->Make<UnsupportedStmt>().keyword = ToUpperAscii(Next().text);
    if (wholeBatch) {
        while (!AtEnd()) Next();
        return s;
    }
    SkipToStatementEnd();
    return s;
}

// Stops in front of the next statement or semicolon and does not consume it. Inside parentheses
// nothing ends the statement: the SELECT of "x (SELECT 1)" is passed at depth 1, while a SELECT
// after the closing parenthesis is back at depth 0 and ends the skip.
void Parser::SkipToStatementEnd()
{
    int depth = 0;
    bool afterParen = false;
    while (!AtEnd()) {
        // "(SELECT ...)" inside a statement is part of it.
        if (depth == 0 && (Peek().IsPunct(';') || PeekStatementStart()) && !(Peek().IsWord("SELECT") && afterParen))
            break;
        const Token& t = Next();
        if (t.IsPunct('(')) ++depth;
        if (t.IsPunct(')')) --depth;
        afterParen = t.IsPunct('(');
    }
}

StmtPtr Parser::ParseDeclare()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& declare = s->Make<DeclareStmt>();
    // Every variable has its own type and initial value: in "DECLARE @a int, @b int = 2" only the
    // second gets an init, and that of the first stays unset.
    do {
        const Token& v = Next();
        if (v.kind != TokenKind::Variable) FailAt(v);
        Declaration d;
        d.name = v.text;
        AcceptWord("AS");
        if (Peek().IsWord("CURSOR") || Peek().IsWord("TABLE")) {
            // Cursors and table variables are served elsewhere.
            throw NotImplementedError("DECLARE ... " + ToUpperAscii(Peek().text), Peek().pos.line);
        }
        d.type = ParseType();
        if (AcceptOp("=")) d.init = ParseExpr();
        declare.declarations.push_back(std::move(d));
    } while (AcceptPunct(','));
    return s;
}

namespace {
const Keyword<SetOption> kSetOptions[] = {{"NOCOUNT", SetOption::NoCount},
                                          {"LOCK_TIMEOUT", SetOption::LockTimeout},
                                          {"TRANSACTION", SetOption::TransactionIsolation},
                                          {"IDENTITY_INSERT", SetOption::IdentityInsert},
                                          {"ROWCOUNT", SetOption::RowCount},
                                          {"TEXTSIZE", SetOption::TextSize},
                                          {"DEADLOCK_PRIORITY", SetOption::DeadlockPriority},
                                          {"DATEFIRST", SetOption::DateFirst}};

// The options the engine does not switch, each with the value the engine behaves as: NULL = NULL
// is unknown, truncation and overflow are errors, "..." are names, a division by zero ends only
// its statement, dates are read month first, every statement runs and is its own transaction
// unless one is begun, an error does not roll the transaction back.
const struct {
    // Matched exactly against names that ParseSet has put in upper case, so entries must be in
    // upper case too, and the STATISTICS ones must have exactly one blank between their two words.
    const char* word;
    // Must not be empty, because EngineValueOf returns an empty text to say that a name is not in
    // this table.
    const char* engineValue;
} kFixedOptions[] = {{"ANSI_NULLS", "ON"},
                     {"ANSI_WARNINGS", "ON"},
                     {"ANSI_PADDING", "ON"},
                     {"ANSI_NULL_DFLT_ON", "ON"},
                     {"QUOTED_IDENTIFIER", "ON"},
                     {"CONCAT_NULL_YIELDS_NULL", "ON"},
                     {"ARITHABORT", "OFF"},
                     {"ARITHIGNORE", "OFF"},
                     {"NUMERIC_ROUNDABORT", "OFF"},
                     {"XACT_ABORT", "OFF"},
                     {"IMPLICIT_TRANSACTIONS", "OFF"},
                     {"CURSOR_CLOSE_ON_COMMIT", "OFF"},
                     {"NOEXEC", "OFF"},
                     {"FMTONLY", "OFF"},
                     {"DATEFORMAT", "MDY"},
                     {"LANGUAGE", "US_ENGLISH"},
                     {"STATISTICS IO", "OFF"},
                     {"STATISTICS TIME", "OFF"},
                     {"STATISTICS PROFILE", "OFF"},
                     {"STATISTICS XML", "OFF"}};

// The value the engine runs a fixed option at; empty for a word that is no such option.
std::string EngineValueOf(const std::string& name)
{
    for (const auto& o : kFixedOptions)
        if (name == o.word) return o.engineValue;
    return {};
}
}  // namespace

// Splits on the first token after SET: a variable makes an assignment, anything else must be an
// option name. How the rest is read depends on the option: isolation words, a table with a value,
// an expression, or a list of names sharing one value.
StmtPtr Parser::ParseSet()
{
    SourcePos pos = Next().pos;
    if (Peek().kind == TokenKind::Variable) {
        auto s = std::make_unique<Stmt>(pos);
        Assignment& a = s->Make<SetVariableStmt>().assignment;
        const Token& v = Next();
        a.variable = v.text;
        // A reference to the variable itself serves as the left operand of a compound assignment:
        // "SET @n += 1" stores @n + 1 as the new value of n.
        auto self = MakeExpr(ExprKind::Variable, v.pos);
        self->name = v.text;
        a.value = ParseAssignedValue(std::move(self), false);
        return s;
    }
    auto s = std::make_unique<Stmt>(pos);
    auto& set = s->Make<SetOptionStmt>();
    const Token& opt = Next();
    if (opt.kind != TokenKind::Identifier) FailAt(opt);
    set.name = ToUpperAscii(opt.text);
    set.option = FindKeyword(kSetOptions, opt).value_or(SetOption::Unknown);
    // STATISTICS is tested by name because the table holds it only together with its second word,
    // which has not been read yet. A word found in neither table stays Unknown but is still parsed
    // as a name with a value.
    if (set.option == SetOption::Unknown && (set.name == "STATISTICS" || !EngineValueOf(set.name).empty()))
        set.option = SetOption::Fixed;
    if (set.option == SetOption::TransactionIsolation) {
        ExpectWord("ISOLATION");
        ExpectWord("LEVEL");
        std::string level;
        // Collects the level word by word and stops at a statement start, so "READ COMMITTED
        // SELECT 1" gives the level READ COMMITTED and leaves SELECT for the next statement.
        while (Peek().kind == TokenKind::Identifier && !PeekStatementStart()) {
            if (!level.empty()) level += ' ';
            level += ToUpperAscii(Next().text);
        }
        // Dirty reads and read committed are what the engine gives; the stricter levels would
        // promise locks it does not take, so they are refused rather than ignored.
        if (level == "REPEATABLE READ" || level == "SNAPSHOT" || level == "SERIALIZABLE")
            throw UnsupportedOptionError("TRANSACTION ISOLATION LEVEL " + level, opt.pos.line);
        // The stricter levels have been refused with their own error above; what fails here is a
        // level that is not known at all, including an empty one.
        if (level != "READ UNCOMMITTED" && level != "READ COMMITTED") Fail();
        set.value = level;
    } else if (set.option == SetOption::IdentityInsert) {
        set.table = ParseTableName();
        set.value = ToUpperAscii(Next().text);
    } else if (set.option == SetOption::DeadlockPriority && Peek().kind == TokenKind::Identifier) {
        set.value = ToUpperAscii(Next().text);  // LOW, NORMAL, HIGH
    } else if (set.option == SetOption::LockTimeout || set.option == SetOption::RowCount ||
               set.option == SetOption::TextSize || set.option == SetOption::DeadlockPriority ||
               set.option == SetOption::DateFirst) {
        // DEADLOCK_PRIORITY arrives here only when no word follows it: LOW goes into value above,
        // while a number or a variable is parsed into expr.
        set.expr = ParseExpr();
    } else {
        // SET NOCOUNT ON, SET ANSI_NULLS, QUOTED_IDENTIFIER ON, SET DATEFORMAT dmy, SET STATISTICS IO OFF ...
        std::vector<std::string> names{set.name};
        // Completes a two-word option in place, so STATISTICS followed by IO becomes "STATISTICS
        // IO", the spelling used in kFixedOptions. It works on the copy in names; set.name keeps
        // the first word only.
        auto readName = [&](std::string& name) {
            if (name == "STATISTICS") name += " " + ToUpperAscii(ExpectName());
        };
        readName(names[0]);
        while (AcceptPunct(',')) {
            names.push_back(ToUpperAscii(ExpectName()));
            readName(names.back());
        }
        // Read with Next and a test of its kind, because ON is a reserved word and ExpectName
        // would refuse it.
        const Token& v = Next();
        if (v.kind != TokenKind::Identifier && v.kind != TokenKind::String) FailAt(v);
        set.value = ToUpperAscii(v.text);
        // A list is always treated as fixed, whatever its first name is. "SET ANSI_NULLS,
        // QUOTED_IDENTIFIER ON" stores the requested value ON once and two pairs, each holding a
        // name and the value the engine runs it at. A name outside kFixedOptions is paired with an
        // empty value.
        if (set.option == SetOption::Fixed || names.size() > 1) {
            set.option = SetOption::Fixed;
            for (const auto& name : names) set.fixed.push_back({name, EngineValueOf(name)});
        }
    }
    return s;
}

StmtPtr Parser::ParseIf()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& branch = s->Make<IfStmt>();
    branch.condition = ParseExpr();
    // Without this test a missing body would surface only inside ParseStatement; here the
    // statement is refused as soon as the condition ends the batch.
    if (AtEnd()) Fail();
    branch.then = ParseStatement();
    // ELSE binds to the nearest IF, because the inner ParseIf sees it first: in "IF a = 1 IF b = 1
    // PRINT 'x' ELSE PRINT 'y'" it belongs to the test of b. A semicolon before ELSE does no harm,
    // since ParseStatement has already consumed it with the first branch.
    if (AcceptWord("ELSE")) branch.otherwise = ParseStatement();
    return s;
}

StmtPtr Parser::ParseWhile()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& loop = s->Make<WhileStmt>();
    loop.condition = ParseExpr();
    if (AtEnd()) Fail();
    // The body is exactly one statement; several need a BEGIN ... END block, which counts as one.
    loop.body = ParseStatement();
    return s;
}

// BEGIN opens either a transaction or a block, so the second word is examined before anything is
// consumed; ParseTransaction expects to take BEGIN itself.
StmtPtr Parser::ParseBegin()
{
    if (Peek(1).IsWord("TRAN") || Peek(1).IsWord("TRANSACTION") || Peek(1).IsWord("DISTRIBUTED"))
        return ParseTransaction(TransactionVerb::Begin);
    if (Peek(1).IsWord("TRY") || Peek(1).IsWord("CATCH")) throw NotImplementedError("BEGIN TRY", Peek().pos.line);
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& block = s->Make<BlockStmt>();
    // END is tested before ParseStatement, which has no branch for it and would fail. Inner blocks
    // consume their own END through the recursion, so the one seen here closes this block. An
    // empty block is accepted, a batch that ends before END is not.
    for (;;) {
        if (AtEnd()) Fail();
        if (AcceptPunct(';')) continue;
        if (AcceptWord("END")) break;
        block.body.push_back(ParseStatement());
    }
    return s;
}

StmtPtr Parser::ParseTransaction(TransactionVerb verb)
{
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& t = s->Make<TransactionStmt>();
    t.verb = verb;
    if (verb == TransactionVerb::Begin) {
        AcceptWord("DISTRIBUTED");
        if (!AcceptWord("TRAN")) ExpectWord("TRANSACTION");
    } else if (verb == TransactionVerb::Save) {
        // BEGIN and SAVE need TRAN or TRANSACTION, while COMMIT and ROLLBACK may stand alone or
        // with WORK, and in those two forms no name is read after them.
        if (!AcceptWord("TRAN")) ExpectWord("TRANSACTION");
    } else if (!AcceptWord("TRAN") && !AcceptWord("TRANSACTION")) {
        AcceptWord("WORK");
        return s;
    }
    // The name is optional, so a word that starts a statement is not taken for one: "COMMIT TRAN
    // PRINT 'x'" commits without a name and leaves PRINT to be parsed next.
    if (Peek().kind == TokenKind::Variable || Peek().kind == TokenKind::QuotedName ||
        (Peek().kind == TokenKind::Identifier && !PeekStatementStart() && !IsReservedWord(Peek().text))) {
        const Token& n = Next();
        // The token's text comes without the @ sign, so it is put back to show that the name is
        // held in a variable.
        t.name = n.kind == TokenKind::Variable ? "@" + n.text : n.text;
        // A name written out may have 32 characters; one held in a variable is cut to 32 when it runs.
        constexpr size_t kMaxTransactionName = 32;
        // The limit is counted in characters, while substr needs an offset into the string, hence
        // CharOffset; cutting at a plain 32 could split a character of several bytes. A name of 33
        // characters is refused with its first 32 shown.
        if (n.kind != TokenKind::Variable && CharCount(t.name) > kMaxTransactionName)
            throw SyntaxError(Msg(MsgId::IdentifierTooLong, t.name.substr(0, CharOffset(t.name, kMaxTransactionName)),
                                  std::to_string(kMaxTransactionName)),
                              n.pos.line);
    }
    // A savepoint without a name could not be rolled back to; for the other verbs an empty name is
    // valid.
    if (verb == TransactionVerb::Save && t.name.empty()) Fail();
    return s;
}

// The whole batch is parsed before anything is returned, so a syntax error in its last statement
// throws and yields no statements at all. The parameter count is asked for after ParseAll has gone
// through the tokens.
ParsedBatch ParseBatch(const std::string& text)
{
    Parser p(text, Tokenize(text));
    ParsedBatch b;
    b.statements = p.ParseAll();
    b.paramCount = p.ParamCount();
    return b;
}

// The text must be one object name and nothing else: "dbo.Customer x" leaves a token over and
// gives nullopt. Errors thrown while reading the name are not caught here, so a caller has to
// expect both outcomes.
std::optional<TableName> ParseObjectName(const std::string& text)
{
    Parser p(text, Tokenize(text));
    TableName name = p.ParseTableName();
    if (!p.AtEnd()) return std::nullopt;
    return name;
}

}  // namespace engine
