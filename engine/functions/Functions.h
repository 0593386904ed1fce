#pragma once
// The built-in functions of T-SQL, one row each: what the binder checks and types (name,
// argument counts, result type), how the translator writes the call in SQLite SQL, and the
// SQL function that runs it. The run-time helpers the translator writes for operators
// (qv_cast, qv_plus, ...) are listed beside them.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Value.h"

namespace engine {

using FunctionArgs = std::vector<Value>;
// Arguments and result as values; throws SqlError (the statement reports it).
using RuntimeFunction = Value (*)(const FunctionArgs&);

// What a result type is made from: the arguments' types, and an argument's value where the
// call writes an integer constant (LEFT(x, 3) is at most three characters).
class CallTypes {
public:
    virtual ~CallTypes() = default;
    virtual SqlType Arg(size_t k) const = 0;  // Unknown beyond the last argument
    virtual std::optional<int64_t> IntegerConstant(size_t k) const = 0;
    virtual size_t Count() const = 0;
};
using ResultTypeRule = SqlType (*)(const CallTypes&);

// How a call becomes SQLite SQL.
enum class FunctionTranslation {
    Call,  // sqlite(args)
    DatePartOf,  // qv_datepart('<name>', args): YEAR(d), MONTH(d), DAY(d)
    WithStoredSize,  // sqlite(arg, StoredSize of its type): DATALENGTH
    WithResultSize,  // sqlite(args, the size of the call's result type, -1 for max): REPLICATE
    FirstArgument,  // sqlite(first argument): OBJECT_ID's object type is not used
    SessionValue,  // the session's value, bound as a parameter; the arguments are not used
    SessionValueOrCall,  // without arguments the session's value, else sqlite(args): DB_ID, DB_NAME
    WithResultType,  // sqlite(args, 'result type')
    Aggregate,  // SQLite's aggregate of the same name, with DISTINCT and COUNT(*)
    IsNull,  // ifnull(a, b) with b converted to a's type
    Compares,  // sqlite(args) whose texts compare under the server's collation: NULLIF
};

// The values a session answers: its @@ variables and functions such as HOST_NAME(). The
// catalog gives each its name and type; the session answers its value (SessionCore::ValueOf).
enum class SessionValueId {
    None,
    Spid,
    TranCount,
    Identity,
    RowCount,
    Error,
    FetchStatus,
    Version,
    LockTimeout,
    ServerName,
    Language,
    MaxPrecision,
    Options,
    NestLevel,
    DatabaseName,
    DatabaseId,
    XactState,
    HostName,
    AppName,
    LoginName,
    UserName,
    UserId
};

struct BuiltinFunction {
    const char* name;  // T-SQL's, upper case
    int minArgs, maxArgs;
    ResultTypeRule result;
    FunctionTranslation translation;
    const char* sqlite;  // the SQL function the translation calls
    RuntimeFunction run;  // registered as `sqlite`; null for SQLite's own and the session's
    bool deterministic;
    SessionValueId sessionValue = SessionValueId::None;  // SessionValue, SessionValueOrCall: which one
};

// Whether the function works on its argument k as text (UPPER's, LEN's, REPLACE's three,
// QUOTENAME's ...), so that a number or date-time given there is converted to text first, as SQL
// Server converts it.
bool TakesTextArgument(const BuiltinFunction& f, size_t k);

// Refuses an argument of a type the function does not take as SQL Server refuses it: 8116
// (naming the type, the argument and the function) for text, ntext and image as the text a
// string function works on, a number, date-time or uniqueidentifier where SUBSTRING and
// CHARINDEX take only text, and what is no number where a number is meant; 206 for what does
// not convert to a parameter of a fixed type.
void CheckArgumentTypes(const BuiltinFunction& f, const CallTypes& args);

// The SQL function that runs a call under a case-sensitive collation, for the functions whose
// result depends on how texts compare (CHARINDEX, PATINDEX, REPLACE); null for the others.
const char* CaseSensitiveSqlite(const BuiltinFunction& f);

// The built-in function of that name (case ignored), or null.
const BuiltinFunction* FindBuiltinFunction(std::string_view name);
std::span<const BuiltinFunction> BuiltinFunctions();
// The @@ variable of that name (upper case, without @@), a session value with its type; null
// for none.
const BuiltinFunction* FindSystemVariable(std::string_view name);

// The run-time functions of operators and conversions that the translator writes itself.
struct HelperFunction {
    const char* sqlite;
    RuntimeFunction run;
};
std::span<const HelperFunction> HelperFunctions();

}  // namespace engine
