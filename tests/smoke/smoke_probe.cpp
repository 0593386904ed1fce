// A DLL with one C entry, loaded by name in the tool-chain tests.
extern "C" __declspec(dllexport) int ProbeAnswer(int value) { return value * 2 + 1; }
