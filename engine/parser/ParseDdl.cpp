// CREATE TABLE / INDEX, DROP TABLE / INDEX, TRUNCATE TABLE.
#include <cstdlib>

#include "ParserCore.h"

namespace engine {

namespace {
void SkipParenthesised(Parser& p)
{
    p.ExpectPunct('(');
    int depth = 1;
    while (depth > 0) {
        if (p.AtEnd()) p.Fail();
        const Token& t = p.Next();
        if (t.IsPunct('(')) ++depth;
        if (t.IsPunct(')')) --depth;
    }
}

std::vector<std::string> ParseColumnList(Parser& p)
{
    std::vector<std::string> cols;
    p.ExpectPunct('(');
    do {
        cols.push_back(p.ExpectName());
        if (!p.AcceptWord("ASC")) p.AcceptWord("DESC");
    } while (p.AcceptPunct(','));
    p.ExpectPunct(')');
    return cols;
}

int64_t SignedInteger(Parser& p)
{
    bool negative = p.AcceptOp("-");
    const Token& t = p.Next();
    if (t.kind != TokenKind::Integer) p.FailAt(t);
    int64_t v = std::strtoll(t.text.c_str(), nullptr, 10);
    return negative ? -v : v;
}

ColumnDef ParseColumnDef(Parser& p)
{
    ColumnDef c;
    c.pos = p.Peek().pos;
    c.name = p.ExpectName();
    c.type = p.ParseType();
    for (;;) {
        if (p.AcceptWord("IDENTITY")) {
            c.identity = true;
            if (p.AcceptPunct('(')) {
                c.seed = SignedInteger(p);
                p.ExpectPunct(',');
                c.increment = SignedInteger(p);
                p.ExpectPunct(')');
            }
        } else if (p.AcceptWord("NOT")) {
            p.ExpectWord("NULL");
            c.notNull = true;
        } else if (p.AcceptWord("NULL")) {
            c.explicitNull = true;
        } else if (p.AcceptWord("CONSTRAINT")) {
            p.ExpectName();
        } else if (p.AcceptWord("PRIMARY")) {
            p.ExpectWord("KEY");
            if (!p.AcceptWord("CLUSTERED")) p.AcceptWord("NONCLUSTERED");
            c.primaryKey = true;
        } else if (p.AcceptWord("UNIQUE")) {
            if (!p.AcceptWord("CLUSTERED")) p.AcceptWord("NONCLUSTERED");
            c.unique = true;
        } else if (p.AcceptWord("DEFAULT")) {
            c.defaultValue = p.ParseUnary();
        } else if (p.AcceptWord("COLLATE")) {
            c.collation = p.Next().text;
        } else if (p.Peek().IsWord("REFERENCES") || p.Peek().IsWord("FOREIGN")) {
            // A constraint the server would not enforce is refused rather than kept silently.
            throw UnsupportedOptionError("FOREIGN KEY", p.Peek().pos.line);
        } else if (p.Peek().IsWord("CHECK")) {
            throw UnsupportedOptionError("CHECK", p.Peek().pos.line);
        } else if (p.AcceptWord("ROWGUIDCOL")) {
        } else {
            return c;
        }
    }
}
}  // namespace

StmtPtr Parser::ParseCreate()
{
    SourcePos pos = Next().pos;
    bool unique = AcceptWord("UNIQUE");
    if (!AcceptWord("CLUSTERED")) AcceptWord("NONCLUSTERED");
    if (AcceptWord("INDEX")) {
        auto s = std::make_unique<Stmt>(pos);
        auto& index = s->Make<CreateIndexStmt>();
        index.unique = unique;
        index.name = ExpectName();
        ExpectWord("ON");
        index.table = ParseTableName();
        index.columns = ParseColumnList(*this);
        if (AcceptWord("WITH")) SkipParenthesised(*this);
        if (AcceptWord("ON")) Next();
        return s;
    }
    if (unique) Fail();
    ExpectWord("TABLE");
    auto s = std::make_unique<Stmt>(pos);
    auto& create = s->Make<CreateTableStmt>();
    create.name = ParseTableName();
    ExpectPunct('(');
    do {
        if (Peek().IsPunct(')') && !create.columns.empty()) break;  // a comma after the last definition is allowed
        if (Peek().IsWord("CONSTRAINT") || Peek().IsWord("PRIMARY") || Peek().IsWord("UNIQUE") ||
            Peek().IsWord("FOREIGN") || Peek().IsWord("CHECK")) {
            TableConstraint tc;
            if (AcceptWord("CONSTRAINT")) tc.name = ExpectName();
            if (AcceptWord("PRIMARY")) {
                ExpectWord("KEY");
                tc.primaryKey = true;
            } else if (AcceptWord("UNIQUE")) {
            } else if (Peek().IsWord("FOREIGN")) {
                throw UnsupportedOptionError("FOREIGN KEY", Peek().pos.line);
            } else if (Peek().IsWord("CHECK")) {
                throw UnsupportedOptionError("CHECK", Peek().pos.line);
            } else {
                Fail();
            }
            if (!AcceptWord("CLUSTERED")) AcceptWord("NONCLUSTERED");
            tc.columns = ParseColumnList(*this);
            if (AcceptWord("WITH")) SkipParenthesised(*this);
            if (AcceptWord("ON")) Next();
            create.constraints.push_back(std::move(tc));
        } else {
            create.columns.push_back(ParseColumnDef(*this));
        }
    } while (AcceptPunct(','));
    ExpectPunct(')');
    if (AcceptWord("ON")) Next();
    if (AcceptWord("TEXTIMAGE_ON")) Next();
    return s;
}

StmtPtr Parser::ParseDrop()
{
    SourcePos pos = Next().pos;
    if (AcceptWord("INDEX")) {
        auto s = std::make_unique<Stmt>(pos);
        auto& index = s->Make<DropIndexStmt>();
        auto parts = ParseMultiPartName();
        index.name = parts.back();
        if (AcceptWord("ON")) {
            index.table = ParseTableName();
        } else {
            if (parts.size() < 2) Fail();
            index.table.parts.assign(parts.begin(), parts.end() - 1);
        }
        return s;
    }
    ExpectWord("TABLE");
    auto s = std::make_unique<Stmt>(pos);
    ParseDropNames(s->Make<DropTableStmt>());
    return s;
}

// DROP TABLE / PROCEDURE / FUNCTION: [IF EXISTS] name, name ...
void Parser::ParseDropNames(DropList& drop)
{
    if (Peek().IsWord("IF") && Peek(1).IsWord("EXISTS")) {
        Next();
        Next();
        drop.ifExists = true;
    }
    do drop.names.push_back(ParseTableName());
    while (AcceptPunct(','));
}

StmtPtr Parser::ParseTruncate()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    ExpectWord("TABLE");
    s->Make<TruncateTableStmt>().name = ParseTableName();
    return s;
}

StmtPtr Parser::ParseDatabaseStatement()
{
    bool create = Peek().IsWord("CREATE");
    auto s = std::make_unique<Stmt>(Next().pos);
    ExpectWord("DATABASE");
    auto databaseName = [&] {
        const Token& t = Next();
        if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedName) FailAt(t);
        return t.text;
    };
    if (!create) {
        auto& drop = s->Make<DropDatabaseStmt>();
        do drop.names.push_back(databaseName());
        while (AcceptPunct(','));
        return s;
    }
    auto& createDb = s->Make<CreateDatabaseStmt>();
    createDb.name = databaseName();
    // ON [PRIMARY] (NAME = n, FILENAME = 'f', SIZE = 5MB, ...) [, ...] LOG ON (...): the first data
    // and the first log file count; sizes and growth are accepted.
    DatabaseFileClauses& files = createDb.files;
    bool log = false;
    while (!AtEnd() && !Peek().IsPunct(';') && !PeekStatementStart()) {
        if (AcceptWord("ON") || AcceptWord("PRIMARY") || AcceptPunct(',')) continue;
        if (AcceptWord("LOG")) {
            log = true;
            continue;
        }
        if (Peek().IsWord("COLLATE") || Peek().IsWord("WITH") || Peek().IsWord("FOR")) {
            SkipToStatementEnd();
            break;
        }
        ExpectPunct('(');
        std::string name, file;
        while (!Peek().IsPunct(')')) {
            if (AtEnd()) Fail();
            const Token& key = Next();
            if (key.IsPunct(',')) continue;
            if (!AcceptOp("=") || AtEnd()) FailAt(key);
            const Token& value = Next();
            if (key.IsWord("NAME"))
                name = value.text;
            else if (key.IsWord("FILENAME"))
                file = value.text;
            if (Peek().kind == TokenKind::Identifier) Next();  // SIZE = 5MB: the unit is a token of its own
        }
        Next();
        std::string& n = log ? files.logName : files.dataName;
        std::string& f = log ? files.logFile : files.dataFile;
        if (n.empty() && f.empty()) {
            n = name;
            f = file;
        }
    }
    return s;
}

}  // namespace engine
