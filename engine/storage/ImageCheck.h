#pragma once
// The page check of a backup set's image: what VERIFYONLY calls readable, and RESTORE takes
// nothing but.
#include <string>

#include "BackupFile.h"

namespace engine {

// Whether SQLite reads every page of the set's image where it lies in the backup file: its quick
// check, which reads nothing but the image and writes nothing. The image must begin as a database
// file (its header, whole pages).
bool ImagePagesAreSound(const std::string& device, const BackupSetInfo& set);

}  // namespace engine
