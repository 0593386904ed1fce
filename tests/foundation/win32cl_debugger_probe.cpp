// Exits with 1 when TWin32CL sees a debugger attached, else 0.
#include "Win32CL.h"

int main() { return TWin32CL::IsDebuggerAttached() ? 1 : 0; }
