#pragma once
// The requests a client sends after its login: a SQL batch (its text) and remote procedure
// calls (a procedure by name or by number, with typed parameters), and how a client writes them.
#include <cstdint>
#include <string>
#include <vector>

#include "Types.h"

namespace tds {

struct RpcParam {
    std::string name;  // with its '@'; may be empty (by position)
    bool output = false;
    TypeInfo type;
    engine::Value value;
};

struct RpcCall {
    std::string procedure;  // empty when named by number
    uint16_t procId = 0;
    std::vector<RpcParam> params;
};

// The batch's text, after the headers that 7.2 and later put in front of it.
std::string DecodeSqlBatch(std::string_view body, uint32_t tdsVersion);
std::vector<RpcCall> DecodeRpc(std::string_view body, uint32_t tdsVersion);

std::string EncodeSqlBatch(const std::string& text, uint32_t tdsVersion);
std::string EncodeRpc(const RpcCall& call, uint32_t tdsVersion);

}  // namespace tds
