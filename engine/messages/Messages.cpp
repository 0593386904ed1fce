#include "Messages.h"

#include <vector>

namespace engine {

namespace {
struct MessageDef {
    int number;
    int severity;
    ErrorEnds ends;
    const char* text;
};

const MessageDef kMessages[] = {
#define QV_MESSAGE(name, number, severity, ends, text) {number, severity, ErrorEnds::ends, text},
#include "Messages.def"
#undef QV_MESSAGE
};
}  // namespace

MessageText FormatMessage(MsgId id, std::initializer_list<MessageArg> args)
{
    const MessageDef& def = kMessages[static_cast<int>(id)];
    std::vector<const std::string*> given;
    for (const MessageArg& a : args) given.push_back(&a.text);
    std::string text;
    for (const char* p = def.text; *p; ++p) {
        if (*p == '%' && p[1] >= '1' && p[1] <= '9') {
            size_t k = static_cast<size_t>(p[1] - '1');
            if (k < given.size()) text += *given[k];
            ++p;
            continue;
        }
        text += *p;
    }
    return MessageText{def.number, def.severity, std::move(text), def.ends};
}

NotImplementedError::NotImplementedError(const std::string& what, int line)
    : SqlError(Msg(MsgId::UnsupportedStatement, what), line)
{}

UnsupportedOptionError::UnsupportedOptionError(const std::string& option, int line)
    : SqlError(Msg(MsgId::UnsupportedOption, option), line)
{}

InternalError::InternalError(const std::string& text, int line) : SqlError(Msg(MsgId::EngineFault, text), line) {}

}  // namespace engine
