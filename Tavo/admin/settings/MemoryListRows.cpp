#include "Tavo/admin/settings/MemoryListRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

constexpr int kMemoryRowsColumnWidth = 120;

} // namespace

void RebuildMemoryListColumns(CMyDialog& dialog, CControlItem& list, const char* uiTable)
{
    auto* grid = dynamic_cast<CMyListCtrl*>(list.window);
    if (grid != nullptr) {
        grid->BeginUpdate();
        grid->DeleteAllItems();
        while (grid->GetColumnCount() > 0)
            grid->DeleteColumn(0);
    }
    if (CRZTableContainer* records = dialog.FindTableContainer(list.name))
        records->Clear();
    list.RemoveAllChildren();
    if (const UITableDef* layout = theTableContainer.FindUITable(uiTable)) {
        for (const CControlItem* column : layout->columns) {
            const int width = column->name_rc.Width() >= 1 ? column->name_rc.Width() : kMemoryRowsColumnWidth;
            if (CControlItem* added = dialog.AddItemFromColumn(&list, column, width))
                added->namealign = kAlignRight;
        }
    }
    dialog.AddSequenceColumn(&list);
    dialog.SetupEditableColumns(&list);
    dialog.AlignListColumns(&list);
    if (grid != nullptr) {
        item_windows::SetupListColumns(list, 1.0);
        grid->EndUpdate();
    }
}

std::vector<const CRZTable*> MemoryRowsToDelete(CMyListCtrl& grid)
{
    std::vector<const CRZTable*> rows;
    if (grid.GetCheckedCount() == 0) {
        if (const CRZTable* current = grid.GetItemData(grid.GetSelectedItem()))
            rows.push_back(current);
        return rows;
    }
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        const int rowId = grid.GetRowId(pos);
        if (grid.GetCheck(rowId, 0))
            if (const CRZTable* record = grid.GetItemData(rowId))
                rows.push_back(record);
    }
    return rows;
}

void AddMemoryDeleteItems(CAPPParamItem& request, const std::vector<const CRZTable*>& rows,
                          const CString& table, const char* kind)
{
    CAPPParamItem* items = request.AddChild("items", "");
    for (const CRZTable* row : rows) {
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", row->GetValue("id").str());
        item->AddChild("table_name", table.str());
        item->AddChild("type", kind);
    }
}

CString MemoryDeleteQuestion(std::size_t rows)
{
    CString question;
    question.Format("    您确认要删除选中的【%d】条记录吗?", static_cast<int>(rows));
    question += " 删除后将不能恢复!";
    return question;
}

CControlItem* PlaceMemoryDeleteButton(CMyDialog& dialog, const CControlItem& list, int strip)
{
    int w = 60;
    int h = 22;
    dialog.MeasureButtonText("small_button", "删除", w, h, nullptr);
    w = std::max(w, 60);
    h = std::max(h, 22);
    const int x = list.value_rc.left + 10;
    const int y = list.value_rc.bottom + (strip - h) / 2;
    CControlItem* button = dialog.FindItemById(kCmdDelete);
    if (button == nullptr)
        return dialog.AddButtonItem("small_button", "删除", kCmdDelete, x, y, w, h);
    button->value_rc.SetRect(x, y, x + w, y + h);
    return button;
}
