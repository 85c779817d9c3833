#pragma once
// The query bars of the front-warehouse pages: captions, value kinds and lengths taken from the
// pages' UI table, placed along the top as the warehouse master-data pages place theirs.

#include "Tavo/wms/goods/GoodsPageLayout.h"

#include <span>

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;

// "对账日期从:" plus 4 (at least 80) and "2017-07-21" plus 24 (at least 100).
[[nodiscard]] GoodsBarWidths MeasureFrontBar(CMyDialog& page);

// The query item of that column of the UI table at x (made once), its label at least as wide as
// its caption; x moves past it.
CControlItem* PlaceFrontBarItem(CMyDialog& page, CControlItem& bar, const char* uiTable, const char* name,
                                const char* kind, int& x, int labelWidth, int valueWidth);

// The pages' query row and list start this far from the left.
inline constexpr int kFrontPageLeft = 4;

// A field of a front-warehouse page's query row: a column of the page's layout, of this kind;
// wide, its box a label's width wider.
struct FrontBarField {
    const char* name;
    const char* kind = "edit";
    bool wide = false;
};

// How a front-warehouse page lays itself out, read with its def (main list, layout, tools, the
// import right).
struct FrontPageForm {
    std::span<const FrontBarField> fields;
    const char* listCaption;
    // A tick box in every row.
    bool ticks;
    // The def's tools on the list's caption row, from 110 px into it.
    bool tools;
};

// The query row of the form's fields with 查询 and 清除, and under it the main list with the
// tools, the layout buttons and the Excel buttons (the import ones only for holders of the def's
// importRight, where it names one); the list.
CControlItem* LayOutFrontPage(CRZMainClientSubDlg& page, const FrontPageForm& form);
