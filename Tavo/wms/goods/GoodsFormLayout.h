#pragma once
// The goods editor's form: the hidden ids, then the fields row by row with their captions,
// kinds and limits taken from the goods layout "ui_table_wms_goods".

#include "platform/base/WinTypes.h"

class CControlItem;
class CMyDialog;

// The caption colour the save check treats as required.

// The caption is drawn in the item's text colour; the save check reads its value colour. Both
// carry the caption colour here.
void SetGoodsCaptionColour(CControlItem& item, COLORREF colour);

// The control widths of a dialog of width w.
struct GoodsFormWidths {
    int half;
    int full;
    int third;
    int quarter;
    int lowerThird; // the thirds from the row of 密度 on
};
[[nodiscard]] GoodsFormWidths GoodsWidthsFor(int dialogWidth);

// Builds and adds the form item "WMS_GOODS"; the number is editable only for a new record.
CControlItem* BuildGoodsForm(CMyDialog& dialog, int dialogWidth, bool newRecord);
