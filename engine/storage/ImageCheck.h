#pragma once
// The page check of a database image: what BACKUP writes, VERIFYONLY calls readable and RESTORE
// takes nothing but.
#include <cstdint>
#include <string>

namespace engine {

// Whether the image that lies in `file` from `offset` on (`length` bytes) is a sound database
// file, read once through a window ahead and walked tree by tree without SQLite's page check:
// - its header: magic text, a page size SQLite can have, whole pages;
// - every b-tree page: its header, cells and free blocks inside the page and none overlapping,
//   its fragments as counted, each record's header adding up to its payload, row ids in order,
//   leaves at one depth, children of the tree's kind;
// - every overflow chain as long as its payload and ending there, the free list as long as the
//   header says, and every page of the file used exactly once (a tree's, an overflow chain's,
//   the free list's, the locking page or a pointer map page);
// - the schema's statements, which SQLite makes again in memory as it would on opening the file.
// Memory: a bit per page, the window and the schema's text, whatever the image's size.
bool ImagePagesAreSound(const std::string& file, uint64_t offset, uint64_t length);

}  // namespace engine
