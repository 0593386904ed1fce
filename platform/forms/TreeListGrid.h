#pragma once
// The data-aware tree-list grid. The system keeps the grid's nodes only by reference (in the
// list of selected rows), so the node is a bare object here.

#include "Classes.h"

// One row the grid shows.
class TdxTreeListNode : public TObject {};
