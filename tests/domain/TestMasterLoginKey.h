#pragma once
// Test programs keep their master login under a key of their own: linking TestMasterLoginKey.cpp
// replaces the program's MasterLoginKeyPath with one that answers the key chosen here.
#include "SysUtils.h"

// The key MasterLoginKeyPath answers from now on; empty: the installation's key again.
void UseTestMasterLoginKey(const String& KeyPath);
