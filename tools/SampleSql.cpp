/*
 * Both entry points execute a batch and step through its items until End, so an error raised by a
 * late statement still surfaces as an exception.
 */
#include "SampleSql.h"

#include "SysUtils.h"

namespace sample {

namespace {

[[noreturn]] void Fail(const engine::Message& message, const std::string& sql)
{
    // Without a newline, find gives npos and substr keeps the whole text.
    const std::string firstLine = sql.substr(0, sql.find('\n'));
    throw Exception(Utf8ToString("Msg " + std::to_string(message.number) + ": " + message.text +
                                 "\nin: " + firstLine.substr(0, 200)));
}

}  // namespace

void Run(engine::Session& session, const std::string& sql)
{
    auto batch = session.Execute(sql);
    for (auto item = batch->Next(); item != engine::Batch::Item::End; item = batch->Next())
        if (item == engine::Batch::Item::Error) Fail(batch->CurrentMessage(), sql);
}

int64_t QueryInt(engine::Session& session, const std::string& sql)
{
    auto batch = session.Execute(sql);
    int64_t result = 0;
    bool seen = false;
    for (auto item = batch->Next(); item != engine::Batch::Item::End; item = batch->Next()) {
        if (item == engine::Batch::Item::Error) Fail(batch->CurrentMessage(), sql);
        // An empty result set leaves seen false, so a later one can supply the value; a NULL first
        // row sets it and the result stays 0.
        if (item == engine::Batch::Item::ResultSet && !seen && batch->Fetch()) {
            seen = true;
            const engine::Value& v = batch->Get(0);
            if (!v.IsNull()) result = v.AsInt();
        }
    }
    return result;
}

}  // namespace sample
