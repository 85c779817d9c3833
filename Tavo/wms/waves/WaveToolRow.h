#pragma once
// The tool row of the wave pages: over the list's left end, where the list's undrawn caption
// would stand.

#include "Tavo/framework/lists/ListPageDef.h"

#include <span>

class CControlItem;
class CMyDialog;

// The buttons the user may use from 10 px right of the list's left edge, each sized for 回单管理
// and at least 24 px high, their bottoms 2 px above the list.
void PlaceWaveTools(CMyDialog& page, CControlItem& list, std::span<const ToolButtonDef> tools);
