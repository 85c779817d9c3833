#include "Tavo/framework/pickers/SelectOrderDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

namespace
{

CMyListCtrl* PickerGridOf(const CControlItem* list)
{
    return list && list->window && list->window->GetSafeHwnd() ? dynamic_cast<CMyListCtrl*>(list->window)
                                                               : nullptr;
}

CRZTable* CopyOf(const CRZTable& record)
{
    auto* copy = new CRZTable;
    copy->CopyFrom(record);
    return copy;
}

CRZTable* CurrentRecord(const CMyListCtrl* grid, int& rowId)
{
    rowId = grid->GetSelectedItem();
    return rowId != 0 ? grid->GetItemData(rowId) : nullptr;
}

} // namespace

CSelectOrderDlg::CSelectOrderDlg(UINT nIDTemplate, CWnd* pParentWnd) : CRZBaseDlg(nIDTemplate, pParentWnd)
{
    m_pageSize = 80;
    m_pagingMode = 0;
}

CSelectOrderDlg::~CSelectOrderDlg()
{
    // The grids go with the windows; their rows must not outlive the records they show.
    for (CControlItem* item : GetItems()) {
        if (CMyListCtrl* grid = PickerGridOf(item))
            grid->DeleteAllItems();
    }
}

BOOL CSelectOrderDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    return TRUE;
}

void CSelectOrderDlg::SetExistingRows(CRZTableContainer* container, const char* keyColumn, int flag)
{
    m_existingRows.clear();
    m_existingFlag = flag;
    if (container == nullptr || keyColumn == nullptr)
        return;
    for (const CRZTable* record : container->Records()) {
        const CString key = record->GetValue(keyColumn);
        if (!key.IsEmpty())
            m_existingRows.insert(key.str());
    }
}

BOOL CSelectOrderDlg::IsExistingKey(const CString& key) const
{
    return m_existingRows.count(key.str()) != 0 ? TRUE : FALSE;
}

bool CSelectOrderDlg::FindLists(CControlItem*& source, CMyListCtrl*& sourceGrid, CControlItem*& selected,
                                CMyListCtrl*& selectedGrid) const
{
    source = FindItemIn("", m_mainListName);
    selected = FindItemIn("", m_selectedListName);
    sourceGrid = PickerGridOf(source);
    selectedGrid = PickerGridOf(selected);
    return source && selected && sourceGrid && selectedGrid;
}

void CSelectOrderDlg::AddSelectedRow(CControlItem* list, CRZTable* record)
{
    if (record != nullptr)
        AddSelectedRows(list, {record});
}

void CSelectOrderDlg::AddSelectedRows(CControlItem* list, const std::vector<CRZTable*>& records)
{
    if (list == nullptr)
        return;
    CMyListCtrl* grid = PickerGridOf(list);
    const int position = m_appendSelected ? -1 : 0;
    const std::vector<int> rowIds =
        grid != nullptr ? grid->InsertItems(position, static_cast<int>(records.size())) : std::vector<int>();
    for (size_t i = 0; i < records.size(); ++i) {
        CRZTable* record = records[i];
        // On top, each goes above the one before: the last record leads.
        const size_t place = m_appendSelected ? i : records.size() - 1 - i;
        if (place < rowIds.size()) {
            const int rowId = rowIds[place];
            item_windows::ShowRecordInNewRow(*list, rowId, *record, position);
            FormatRow(grid, rowId, record);
            grid->SetItemData(rowId, record);
        }
        m_selectedRecords.AddTable(record);
    }
}

void CSelectOrderDlg::AddCurrentRow()
{
    CControlItem *source, *selected;
    CMyListCtrl *sourceGrid, *selectedGrid;
    if (!FindLists(source, sourceGrid, selected, selectedGrid))
        return;
    int rowId = 0;
    CRZTable* record = CurrentRecord(sourceGrid, rowId);
    if (record == nullptr)
        return;
    if (m_copySelected) {
        AddSelectedRow(selected, CopyOf(*record));
        selected->SetModified(TRUE);
        UpdateButtons();
        return;
    }
    sourceGrid->DeleteItem(rowId);
    if (CRZTableContainer* container = FindTableContainer(source->name))
        container->DetachTable(record);
    AddSelectedRow(selected, record);
    selected->SetModified(TRUE);
    UpdateButtons();
}

void CSelectOrderDlg::AddAllRows()
{
    CControlItem *source, *selected;
    CMyListCtrl *sourceGrid, *selectedGrid;
    if (!FindLists(source, sourceGrid, selected, selectedGrid))
        return;
    CRZTableContainer* container = FindTableContainer(source->name);
    std::vector<int> moved;
    std::vector<CRZTable*> records;
    const int count = sourceGrid->GetItemCount();
    moved.reserve(static_cast<size_t>(count));
    records.reserve(static_cast<size_t>(count));
    for (int pos = 0; pos < count; ++pos) {
        CRZTable* record = sourceGrid->GetRowRecord(pos);
        if (record == nullptr)
            continue;
        if (m_copySelected) {
            records.push_back(CopyOf(*record));
            continue;
        }
        moved.push_back(sourceGrid->GetRowId(pos));
        if (container)
            container->DetachTable(record);
        records.push_back(record);
    }
    selectedGrid->BeginUpdate();
    AddSelectedRows(selected, records);
    selectedGrid->EndUpdate();
    selected->SetModified(TRUE);
    // Only the rows that moved leave the source list: rows a filter hides stay with their
    // records, so that they can still be picked.
    sourceGrid->BeginUpdate();
    sourceGrid->DeleteItems(moved);
    sourceGrid->EndUpdate();
    UpdateButtons();
}

void CSelectOrderDlg::ReturnToSource(CControlItem* source, CRZTable* record)
{
    CRZTableContainer* container = FindTableContainer(source->name);
    if (container == nullptr) {
        // Nobody could own it in the source list: it is deleted rather than leaked.
        delete record;
        return;
    }
    const int rowId = item_windows::InsertListRow(*source, record, 0);
    if (CMyListCtrl* grid = PickerGridOf(source); grid && rowId != 0) {
        FormatRow(grid, rowId, record);
        grid->SetItemData(rowId, record);
    }
    container->AddTable(record);
}

void CSelectOrderDlg::RemoveCurrentRow()
{
    CControlItem *source, *selected;
    CMyListCtrl *sourceGrid, *selectedGrid;
    if (!FindLists(source, sourceGrid, selected, selectedGrid))
        return;
    int rowId = 0;
    CRZTable* record = CurrentRecord(selectedGrid, rowId);
    if (record == nullptr)
        return;
    // The row goes before its record can be deleted.
    selectedGrid->DeleteItem(rowId);
    m_selectedRecords.DetachTable(record);
    if (m_copySelected)
        delete record;
    else
        ReturnToSource(source, record);
    UpdateButtons();
}

void CSelectOrderDlg::RemoveAllRows()
{
    CControlItem *source, *selected;
    CMyListCtrl *sourceGrid, *selectedGrid;
    if (!FindLists(source, sourceGrid, selected, selectedGrid))
        return;
    std::vector<CRZTable*> records;
    const int count = selectedGrid->GetItemCount();
    for (int pos = 0; pos < count; ++pos) {
        if (CRZTable* record = selectedGrid->GetRowRecord(pos))
            records.push_back(record);
    }
    selectedGrid->DeleteAllItems();
    sourceGrid->BeginUpdate();
    for (CRZTable* record : records) {
        m_selectedRecords.DetachTable(record);
        if (m_copySelected)
            delete record;
        else
            ReturnToSource(source, record);
    }
    sourceGrid->EndUpdate();
    UpdateButtons();
}

void CSelectOrderDlg::OnQueryData(CAPPParamItem* reply)
{
    HideBusyPopup();
    if (reply == nullptr)
        return;
    const int flags = std::atoi(GetParamValue(reply, "mflag").c_str());
    const CString tag(GetParamValue(reply, "tag"));
    const int offset = std::atoi(GetParamValue(reply, "offset").c_str());
    CAPPParamItem* items = reply->FindChild("items");
    CControlItem* list = FindItem(tag);
    if (list == nullptr || items == nullptr)
        return;
    if (tag != m_mainListName) {
        FillItemFromReply(items, list, flags, offset);
        return;
    }
    CMyListCtrl* grid = PickerGridOf(list);
    CRZTableContainer* container = GetOrAddTableContainer(*list);
    if (grid == nullptr)
        return;
    if (offset == 0) {
        grid->DeleteAllItems();
        container->Clear();
    }
    // The ids already chosen, looked up in constant time.
    std::unordered_set<std::string> chosen;
    for (const CRZTable* record : m_selectedRecords.Records())
        chosen.insert(record->GetValue("id").str());
    grid->BeginUpdate();
    while (!items->children.empty()) {
        std::unique_ptr<CAPPParamItem> row(items->PopFirstChild());
        const CAPPParamItem* id = row->FindChild("id");
        if (row->name != "item" || id == nullptr)
            continue;
        FormatRecord(row.get());
        if (IsExistingKey(CString(id->value)) || chosen.count(id->value) != 0)
            continue;
        auto* record = new CRZTable;
        record->LoadFromItem(row.get());
        record->SetValue("ssi_type", "primary");
        container->AddTable(record);
        const int rowId = item_windows::InsertListRow(*list, record, -1);
        if (rowId != 0) {
            FormatRow(grid, rowId, record);
            grid->SetItemData(rowId, record);
            // Only this chunk's cells: clearing every row again would make each chunk of a
            // long list cost more than the last.
            if (RowInfo* added = grid->FindRow(rowId))
                for (RowItem& cell : added->m_cells)
                    cell.m_editState = 0;
        }
    }
    grid->EndUpdate();
    CAPPParamItem* sum = reply->FindChild("sum");
    if (list->type != ControlKind::List || offset != 0 || (list->fmt & kFmtServerTotals) == 0 ||
        sum == nullptr)
        return;
    if (CAPPParamItem* totalRows = sum->FindChild("total_rows")) {
        if (!m_keyColumn.IsEmpty())
            sum->AddChild(m_keyColumn.str(), totalRows->value);
        grid->SetTotalRows(std::atoi(totalRows->value.c_str()));
    }
    grid->SetServerTotals(sum);
    reply->DetachChild(sum);
    container->SetReplyItem(sum);
}

void CSelectOrderDlg::UpdateButtons()
{
    if (CMyListCtrl* selected = PickerGridOf(FindItemIn("", m_selectedListName))) {
        EnableItemById(kCmdRemoveAll, selected->GetItemCount() > 0 ? TRUE : FALSE);
        EnableItemById(kCmdRemove, selected->GetSelectedItem() != 0 ? TRUE : FALSE);
    }
    if (CMyListCtrl* source = PickerGridOf(FindItemIn("", m_mainListName))) {
        const BOOL current = source->GetSelectedItem() != 0 ? TRUE : FALSE;
        EnableItemById(kCmdAddAll, source->GetItemCount() > 0 ? TRUE : FALSE);
        EnableItemById(kCmdView, current);
        EnableItemById(kCmdAdd, current);
    }
}

void CSelectOrderDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    CRZBaseDlg::FormatRow(grid, rowId, record);
}

void CSelectOrderDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list == nullptr)
        return;
    if (list->name == m_mainListName)
        AddCurrentRow();
    else if (list->name == m_selectedListName)
        RemoveCurrentRow();
}

void CSelectOrderDlg::OnListCode50(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->name != m_mainListName)
        return;
    CMyListCtrl* grid = PickerGridOf(list);
    if (grid == nullptr)
        return;
    if (grid->GetItemCount() == 1)
        grid->SetCurSel(0);
    AddCurrentRow();
}

int CSelectOrderDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdAdd:
        AddCurrentRow();
        return 1;
    case kCmdAddAll:
        AddAllRows();
        return 1;
    case kCmdRemove:
        RemoveCurrentRow();
        return 1;
    case kCmdRemoveAll:
        RemoveAllRows();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CSelectOrderDlg::RemoveFeeColumns(CControlItem* list, const char* feeName)
{
    if (list == nullptr || feeName == nullptr)
        return;
    const CString fee(feeName);
    std::vector<CString> names = {fee, "n_" + fee, "v_" + fee};
    if (fee == "info_fee") {
        names.emplace_back("is_info_fee_paid");
        names.emplace_back("is_info_paid");
    } else if (fee == "rebate") {
        names.emplace_back("is_rebate_paid");
    }
    // A live grid loses the columns too, so none of them keeps pointing at a deleted item.
    for (const CString& name : names)
        DeleteListColumn(*list, name);
}
