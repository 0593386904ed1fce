/*
 * Answers the key path last chosen, or MasterLoginKey while the chosen path is empty.
 */
#include "TestMasterLoginKey.h"

#include "MasterLogin.h"

namespace {
String& ChosenKey()
{
    static String key;
    return key;
}
}  // namespace

void UseTestMasterLoginKey(const String& KeyPath) { ChosenKey() = KeyPath; }

String MasterLoginKeyPath() { return ChosenKey().empty() ? String(MasterLoginKey) : ChosenKey(); }
