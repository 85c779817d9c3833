#pragma once
// The query container of a list page: the row of fields and buttons over its list.

class CControlItem;
class CMyDialog;
struct UITableDef;

// The page's query container, found or made (white).
CControlItem* ListQueryBar(CMyDialog& page);

// Takes the layout's column into a field of the query bar and places it at (x, y), as
// CMyDialog::ApplyColumnDef does; a field taken again (a later layout pass) keeps the frame and
// the caption alignment the bar's style gave it, which the column would reset. The next free x.
int ApplyQueryColumn(CMyDialog& page, CControlItem& field, bool again, const UITableDef* table,
                     const char* kind, int x, int y, int captionWidth, int valueWidth, int height);
