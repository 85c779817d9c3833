#pragma once
// The query bars of the front-warehouse pages: captions, value kinds and lengths taken from the
// pages' UI table, placed along the top as the warehouse master-data pages place theirs.

#include "Tavo/wms/goods/GoodsPageLayout.h"

class CControlItem;
class CMyDialog;

// "对账日期从:" plus 4 (at least 80) and "2017-07-21" plus 24 (at least 100).
[[nodiscard]] GoodsBarWidths MeasureFrontBar(CMyDialog& page);

// The query item of that column of the UI table at x (made once), its label at least as wide as
// its caption; x moves past it.
CControlItem* PlaceFrontBarItem(CMyDialog& page, CControlItem& bar, const char* uiTable, const char* name,
                                const char* kind, int& x, int labelWidth, int valueWidth);
