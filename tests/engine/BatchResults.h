#pragma once
// What the engine's tests read off a batch: its errors as text, or its first value.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Server.h"

// The batch's errors, one a line ("number text"), or empty.
inline std::string Errors(engine::Session& s, const std::string& sql)
{
    std::string errors;
    for (const auto& r : engine::Collect(*s.Execute(sql)))
        if (r.item == engine::Batch::Item::Error) errors += std::to_string(r.message.number) + " " + r.message.text + "\n";
    return errors;
}

// The first value of the batch's first result set that has rows, -1 without one; an error fails
// the test.
inline int64_t Scalar(engine::Session& s, const std::string& sql)
{
    for (const auto& r : engine::Collect(*s.Execute(sql))) {
        if (r.item == engine::Batch::Item::Error) ADD_FAILURE() << sql << "\n" << r.message.text;
        if (r.item == engine::Batch::Item::ResultSet && !r.rows.empty()) return r.rows[0][0].AsInt();
    }
    return -1;
}
