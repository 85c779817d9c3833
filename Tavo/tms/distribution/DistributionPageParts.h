#pragma once
// What the distribution pages lay out alike: their query bar and the row of their buttons in the
// grid's caption row.

#include "Tavo/framework/lists/ListPageDef.h"

#include <span>

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;

// The query bar's caption and box widths, in the page's own font.
struct DistributionBarWidths {
    int caption;
    int value;
};

// From the page's left: the acceptance dates captioned dateCaption, 单号 (its box numberExtra
// wider) and, unless the bar holds a fixed state, the 状态 combo of the waybill states, styled and
// made; the widths they took and the x after them.
int PlaceDistributionQueryFields(CRZMainClientSubDlg& page, const char* dateCaption, int numberExtra,
                                 DistributionBarWidths& widths);

// The page's buttons by right in the grid's caption row, from 110 px right of the caption start
// (the caption "…:" takes the start of the row), each as wide as "回单管理" and a fifth; a button
// without a right is always there. Returns the x after the last one.
int PlaceDistributionTools(CMyDialog& page, const CControlItem& list, std::span<const ToolButtonDef> tools);
