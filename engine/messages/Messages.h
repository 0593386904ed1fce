#pragma once
// The catalog of the server's messages (Messages.def): every error and message the engine
// raises takes its number, severity and text from there, e.g.
//     throw BindError(Msg(MsgId::UndeclaredVariable, "@" + name), line);
#include <cstdint>
#include <string>
#include <type_traits>

#include "SqlError.h"

namespace engine {

enum class MsgId {
#define QV_MESSAGE(name, number, severity, ends, text) name,
#include "Messages.def"
#undef QV_MESSAGE
};

// One argument of a message: a text, or a number written in decimal.
struct MessageArg {
    std::string text;
    MessageArg(std::string s) : text(std::move(s)) {}
    MessageArg(const char* s) : text(s) {}
    template <class N, class = std::enable_if_t<std::is_integral_v<N>>>
    MessageArg(N n) : text(std::to_string(n))
    {}
};

// The message `id` with %1, %2 ... replaced by the arguments.
MessageText FormatMessage(MsgId id, std::initializer_list<MessageArg> args);

template <class... A>
MessageText Msg(MsgId id, const A&... args)
{
    return FormatMessage(id, {MessageArg(args)...});
}

}  // namespace engine
