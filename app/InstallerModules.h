#pragma once
// The modules the installer program starts before its window. Their start-up steps register
// themselves from static objects inside static libraries, which the linker keeps only when the
// program refers to something in the same file: calling this makes the program refer to each.
#include "ModuleRegistry.h"

#include <vector>

void LinkInstallerModules();
// The places of the modules that LinkInstallerModules brings in.
const std::vector<TModulePlace>& InstallerModulePlaces();
