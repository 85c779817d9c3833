#pragma once
// The pieces the list pages' printed lists are built from: a caption or value item placed in its
// parent, the bottom bars, and the printed lists' one font.

class CControlItem;
class CMyListCtrl;
class CRect;

// A child item of that kind and value kind with its caption and value boxes; null (nothing
// added) when the parent already holds the name.
CControlItem* AddListPrintItem(CControlItem& parent, const char* name, const char* caption, const char* kind,
                               const char* valueKind, const CRect& captionRect, const CRect& valueRect);
// The bottom bar of a printed list of that size: who made it (the session's employee) and the
// day it was printed.
void AddListPrintFooter(CControlItem& root, int width, int height);
// The signature bar under a printed dispatch document's lines, across left to right from top
// to bottom: who made it (制单人) at the left, who delivers (送货人) at the right.
void AddDispatchSignatureBar(CControlItem& form, int left, int right, int top, int bottom);
// The grid's columns after its sequence column, in the order and at the widths the user sees
// them, copied into the printed table.
void CopyShownListColumns(CControlItem& table, const CMyListCtrl& grid);
// Caption and value in the printed lists' face at that size and weight.
void SetListPrintFont(CControlItem& item, int size, int weight);
