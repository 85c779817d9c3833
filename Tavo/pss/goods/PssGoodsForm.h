#pragma once
// The goods editor's form: the hidden ids, then the fields in two columns, row by row, with
// captions, kinds and limits from the goods layout "ui_pss_goods".

#include "platform/base/WinTypes.h"

class CControlItem;
class CMyDialog;

// The value widths of a dialog, in columns of (its width - 140) / 2.
struct PssGoodsWidths {
    int full;   // 2 columns - 40
    int half;   // a column - 90
    int side;   // (2 columns + 50) / 3 - 90, each of l, w and h
    int remark; // 2 columns - 90
};
[[nodiscard]] PssGoodsWidths PssGoodsWidthsFor(int dialogWidth);

// The caption is drawn in the item's text colour and the save check reads its value colour;
// both carry the caption colour.
void SetPssCaptionColour(CControlItem& item, COLORREF colour);

// Builds and adds the form item "PSS_GOODS"; the number takes input only for a new record.
CControlItem* BuildPssGoodsForm(CMyDialog& dialog, int dialogWidth, bool newRecord);
