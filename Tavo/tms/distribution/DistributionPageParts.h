#pragma once
// What the distribution pages lay out alike: the row of their buttons in the grid's caption row.

#include "Tavo/framework/lists/ListPageDef.h"

#include <span>

class CControlItem;
class CMyDialog;

// The page's buttons by right in the grid's caption row, from 110 px right of the caption start
// (the caption "…:" takes the start of the row), each as wide as "回单管理" and a fifth; a button
// without a right is always there. Returns the x after the last one.
int PlaceDistributionTools(CMyDialog& page, const CControlItem& list, std::span<const ToolButtonDef> tools);
