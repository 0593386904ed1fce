// A build check (tests/engine/CMakeLists.txt): compiled with the include folders of the engine's
// types stage, which is below the lexer, so the lexer's header must not be found.
#include "Token.h"
