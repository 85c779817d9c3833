#pragma once
// The Excel buttons of a list (导出EXCEL, EXCEL导入, 模版管理) stand where the page put them
// unless that spot lies over its query row, or over a button or check box the page laid (a
// larger font widens them leftward over a row of buttons the page placed by fixed places). They
// then move, as one group: off the query row after the row's last field or button where they fit
// before the page's right edge, else into the list's caption row left of its layout tools; off
// the page's buttons into the free gap on their own line nearest to where they were laid. Where
// no spot is free they stay.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

#include <vector>

class CControlItem;
class CMyDialog;

void KeepExcelButtonsOffTheirNeighbours(CMyDialog& page);

// The shown Excel buttons of one list, with the "export the list only" box beside its export
// button: they move as one group, whose place is `box`.
struct ExcelButtonGroup {
    CString list;
    std::vector<CControlItem*> items;
    CRect box;
};
[[nodiscard]] std::vector<ExcelButtonGroup> ExcelButtonGroups(CMyDialog& page);
