// The one definition of where the program reads its master login. It stays alone in this file:
// a test program links tests/domain/TestMasterLoginKey.cpp instead, and the linker then never
// takes this object from the library.
#include "MasterLogin.h"

String MasterLoginKeyPath() { return MasterLoginKey; }
