// The grid half of the control items: request parameters read from the cells of a list.

#include "Tavo/framework/items/ItemWindows.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/FlagLabel.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

namespace
{

// The labels of several flags do not parse back to their value ("隐藏" reads as "0"), so a
// cell that still shows the label of its stored value sends that value; only a text the user
// typed over it is parsed.
CString BoolCellValue(CMyListCtrl& grid, int rowId, int column, const CControlItem& columnItem)
{
    const CString shown = grid.GetItemText(rowId, column);
    const CString stored = grid.GetItemValue(rowId, column);
    // With "1" stored and its label still in the cell, "1" is returned untouched. An empty stored
    // value never takes this path, so its text is parsed.
    if (!stored.IsEmpty() && shown == FormatFlagLabel(columnItem.name, stored))
        return stored;
    return columnItem.ParseDisplayText(CString(platform::GbkToUtf8String(shown.str())));
}

} // namespace

// Writes one cell into the target as a child named after the column's item, with the item's
// database type. The source of the text depends on the column: check state, flag value, stored
// value or shown text. A null target is ignored.
void item_windows::CellToParam(CMyListCtrl& grid, int rowId, int column, CAPPParamItem* target,
                               const CControlItem& columnItem)
{
    if (target == nullptr)
        return;
    CString text;
    // The order of the tests matters: a check box column sends its check state even if its type is
    // bool, and a bool column goes through its label even if it is coded.
    if ((columnItem.fmt & kFmtColumnCheckBox) != 0)
        text = grid.GetCheck(rowId, column) != 0 ? "1" : "0";
    else if (columnItem.db_type == ValueKind::Bool)
        text = BoolCellValue(grid, rowId, column, columnItem);
    else if ((columnItem.fmt & kFmtCoded) != 0)
        text = grid.GetItemValue(rowId, column);
    else
        text = CString(platform::GbkToUtf8String(grid.GetItemText(rowId, column).str()));
    // Empty cells of number and bool columns get a zero in the form of their type, "0" or "0.0";
    // other types are sent empty.
    if (text.IsEmpty()) {
        const CString& kind = columnItem.db_type;
        if (kind == "int" || kind == "bool")
            text = "0";
        else if (kind == "float" || kind == "money" || kind == "price")
            text = "0.0";
    }
    text.Trim();
    // An existing child is overwritten rather than doubled, so a row that was prefilled from a
    // record takes the value in the cell, and of two columns with the same name the later one
    // wins.
    CAPPParamItem* node = target->FindChild(columnItem.name.str());
    if (node == nullptr)
        node = target->AddChild(columnItem.name.str(), "", "");
    node->value = text.str();
    node->type = columnItem.db_type.str();
}

void item_windows::CollectListRow(const CControlItem& list, int rowId, CAPPParamItem* target)
{
    if (list.type != ControlKind::List || list.window == nullptr || !::IsWindow(list.window->GetSafeHwnd()))
        return;
    auto& grid = *static_cast<CMyListCtrl*>(list.window);
    // Columns without a control item have no parameter name or type and are passed over.
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        if (const ColumnInfo* info = grid.GetColumn(column); info != nullptr && info->m_item != nullptr)
            CellToParam(grid, rowId, column, target, *info->m_item);
    }
}

void item_windows::CollectCheckedRecords(const CControlItem& list, CRZTableContainer& records)
{
    // The grid keeps owning its records; a container that owned them would free them twice.
    if (list.type != ControlKind::List || !records.m_borrowsRecords || list.window == nullptr ||
        !::IsWindow(list.window->GetSafeHwnd()))
        return;
    auto& grid = *static_cast<CMyListCtrl*>(list.window);
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        // Checks and records are looked up by row id, not by position, so the position is
        // translated first.
        const int rowId = grid.GetRowId(pos);
        if (grid.GetCheck(rowId, 0) == 0)
            continue;
        if (CRZTable* record = grid.GetItemData(rowId))
            records.AddTable(record);
    }
}

// Appends one "item" child per grid row to the node. With filled set, a row is built from its key
// and all its bound columns; otherwise it starts from the row's record and the displayed columns
// are laid over it. An empty grid still returns TRUE; FALSE means no live window or no node.
BOOL CollectGridRows(const CControlItem& list, CAPPParamItem* node, BOOL filled)
{
    if (list.window == nullptr || !::IsWindow(list.window->GetSafeHwnd()) || node == nullptr)
        return FALSE;
    auto& grid = *static_cast<CMyListCtrl*>(list.window);
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        const int rowId = grid.GetRowId(pos);
        if (filled) {
            CAPPParamItem* row = node->AddChild("item", "", "");
            // The key goes in before the cells, so a column named "id" replaces its value.
            if (const std::string key = grid.GetItemKey(rowId); !key.empty())
                row->AddChild("id", key, "id");
            item_windows::CollectListRow(list, rowId, row);
            continue;
        }
        const CRZTable* record = grid.GetItemData(rowId);
        // Members of the record that no displayed column covers are kept. A row without a record
        // starts from an empty item, and either way the row belongs to this function until it is
        // appended or deleted.
        CAPPParamItem* row = record != nullptr ? record->ToItem(false) : nullptr;
        if (row == nullptr)
            row = new CAPPParamItem;
        row->name = "item";
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
            const ColumnInfo* info = grid.GetColumn(column);
            const CControlItem* item = info != nullptr ? info->m_item : nullptr;
            if (item == nullptr || item->name == "row_height" || item->type == ControlKind::Null ||
                item->displayname.IsEmpty())
                continue;
            // A table column has no cell text to send; it contributes an empty child under its
            // name.
            if (item->db_type == ValueKind::Table)
                row->AddChild(item->name.str(), "", "");
            else
                item_windows::CellToParam(grid, rowId, column, row, *item);
        }
        // Rows that count as empty are freed here and never reach the node; this test is not made
        // when filled is set.
        if (CControlItem::IsEmptyRow(row))
            delete row;
        else
            node->AppendChild(row);
    }
    return TRUE;
}
