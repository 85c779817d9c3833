// The grid half of the control items: request parameters read from the cells of a list.

#include "Tavo/controls/GridRecords.h"
#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/schema/ControlItem.h"

#include "platform/CodePage.h"
#include "src/ParamItem.h"

// The column's item decides how the cell is read, and the first match wins: check mark, "bool"
// text, the code behind a lookup text (0x2), or the plain text. Shown texts are GBK in the grid
// and UTF-8 in the parameter.
void CControlItem::CellToParam(CMyListCtrl& grid, int rowId, int column, CAPPParamItem* target,
                               const CControlItem& columnItem)
{
    if (target == nullptr)
        return;
    CString text;
    if ((columnItem.fmt & 0x20) != 0)
        text = grid.GetCheck(rowId, column) != 0 ? "1" : "0";
    else if (columnItem.db_type == "bool")
        text = columnItem.ParseDisplayText(
            CString(platform::GbkToUtf8String(grid.GetItemText(rowId, column).str())));
    else if ((columnItem.fmt & 0x2) != 0)
        text = grid.GetItemValue(rowId, column);
    else
        text = CString(platform::GbkToUtf8String(grid.GetItemText(rowId, column).str()));
    // Number columns must not send an empty text: "int" and "bool" become "0", "float", "money"
    // and "price" become "0.0". Other types stay empty.
    if (text.IsEmpty()) {
        const CString& kind = columnItem.db_type;
        if (kind == "int" || kind == "bool")
            text = "0";
        else if (kind == "float" || kind == "money" || kind == "price")
            text = "0.0";
    }
    text.Trim();
    // A child of that name is reused, so filling the same target again overwrites values and adds
    // no duplicates.
    CAPPParamItem* node = target->FindChild(columnItem.name.str());
    if (node == nullptr)
        node = target->AddChild(columnItem.name.str(), "", "");
    node->value = text.str();
    node->type = columnItem.db_type.str();
}

void CControlItem::CollectListRow(int rowId, CAPPParamItem* target) const
{
    if (type != "list" || window == nullptr || !::IsWindow(window->GetSafeHwnd()))
        return;
    // The cast relies on the type check above. Columns without an item add nothing.
    auto& grid = *static_cast<CMyListCtrl*>(window);
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        if (const ColumnInfo* info = grid.GetColumn(column); info != nullptr && info->m_item != nullptr)
            CellToParam(grid, rowId, column, target, *info->m_item);
    }
}
