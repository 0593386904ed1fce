#pragma once
// Remote procedure calls as the engine runs them: each call becomes one batch of T-SQL whose
// parameters are the engine's bound values. A parameterised statement (sp_executesql, and the
// prepared statements of sp_prepare, sp_execute, sp_prepexec) declares its parameters as
// variables set from the bound values, then runs the statement; a call of a procedure by name
// runs EXEC with the call's arguments. Output parameters and the return status come back from a
// last SELECT of the batch, which the server turns into RETURNVALUE and RETURNSTATUS tokens.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Request.h"
#include "Server.h"

namespace server {

// The last result set's first column name that marks it as the call's outputs.
inline constexpr const char* kOutputsColumn = "__qv_call_outputs__";

struct OutputParam {
    std::string name;  // with '@'
    uint16_t ordinal = 0;
    tds::TypeInfo type;
};

struct EngineCall {
    std::string text;
    std::vector<engine::Param> params;
    std::vector<OutputParam> outputs;
    bool returnsStatus = false;  // the outputs' first column is the return status
    // What the call answers without running a batch (sp_prepare's handle).
    std::optional<int> handle;
};

// The statements a connection has prepared, by handle.
struct PreparedStatements {
    struct Statement {
        std::string declarations, text;
    };
    std::map<int, Statement> byHandle;
    int next = 1;
};

// The call as a batch; a SqlError for a call it cannot run (an unknown system procedure, a
// parameter list that does not parse).
EngineCall TranslateCall(const tds::RpcCall& call, PreparedStatements& prepared);

}  // namespace server
