#include "Tavo/admin/master/pickers/PickerGrid.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

void SetUpPicker(CMyDialog& picker, const char* caption, const char* table, const char* listName,
                 const char* queryPath)
{
    SetUpListDialog(picker, caption, table, listName, queryPath);
    picker.m_pagingMode = 0;
    picker.m_buttonMargin[3] = 50;
}

void LayoutPickerGrid(CMyDialog& picker, const char* listName, const char* caption, const char* uiTable,
                      bool ticks)
{
    CRect area;
    if (picker.m_requestedWidth > 0 && picker.m_requestedHeight > 0)
        area.SetRect(0, 0, picker.m_requestedWidth, picker.m_requestedHeight);
    else if (picker.GetSafeHwnd() != nullptr)
        picker.GetClientRect(&area);
    const int margin = picker.m_buttonMargin[0];
    CControlItem* list = picker.FindItem(listName);
    const bool made = list == nullptr;
    if (made)
        list = MakePickerList(listName, caption, uiTable, picker.m_tableName.GetString(),
                              ticks ? kFmtListCheckBoxes : 0U, 0);
    list->name_rc.SetRect(margin, 20, margin + 500, 40);
    list->value_rc.SetRect(margin, 40, area.right - margin - 4,
                           area.bottom - picker.m_buttonMargin[3] - picker.m_buttonMargin[2] -
                               picker.m_captionHeight);
    if (made) {
        AddPickerList(picker, list);
        picker.AddLayoutButtons(list, true);
    }
    // Placed again on every pass: the first runs before the window has its size.
    picker.AddOkCancelButtons(true);
}

void ForEachTickedRecord(const CMyListCtrl& grid, const std::function<void(const CRZTable& record)>& visit)
{
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        const int rowId = grid.GetRowId(pos);
        const CRZTable* record = grid.GetItemData(rowId);
        if (record != nullptr && IsRowTicked(grid, rowId))
            visit(*record);
    }
}

void AppendPickedItem(CAPPParamItem* tree, const CRZTable& record)
{
    if (tree == nullptr)
        return;
    CAPPParamItem* item = tree->AddObject("item");
    for (const auto& [field, value] : record.Fields())
        item->AddChild(field, value.str());
}
