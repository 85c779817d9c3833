// Records in lists: reply rows and containers put into grids, rows and records kept in step,
// and the questions about the current and checked rows.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kCheckColumn = 0;

CMyListCtrl* RecordGridOf(const CControlItem* list)
{
    if (!list || !list->window || !list->window->GetSafeHwnd())
        return nullptr;
    return dynamic_cast<CMyListCtrl*>(list->window);
}

// A positive decimal integer made of digits only; its value, or 0.
long long PositiveId(std::string_view text)
{
    if (text.empty())
        return 0;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        if (value > 0x7FFFFFFFFFFFLL)
            return 0;
    }
    return value;
}

int FindRowShowing(CMyListCtrl* grid, const CRZTable* record)
{
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (grid->GetItemData(rowId) == record)
            return rowId;
    }
    return 0;
}

} // namespace

int CMyDialog::CountChecked(CRZTable* /*record*/, BOOL checked)
{
    if (checked) {
        ++m_checkedCount;
        return 1;
    }
    --m_checkedCount;
    return -1;
}

int CMyDialog::AddRecordToList(CRZTable* record, CControlItem* list, int position)
{
    CMyListCtrl* grid = RecordGridOf(list);
    CRZTableContainer* container = list ? FindTableContainer(list->name) : nullptr;
    if (!grid || !container || !record)
        return 0;
    const int rowId = grid->InsertItem(position, "");
    if (rowId == 0)
        return 0;
    const CString id = record->GetValue("id");
    if (!id.IsEmpty())
        grid->SetItemKey(rowId, id.str());
    ShowRecordInRow(*grid, rowId, *record);
    grid->SetItemData(rowId, record);
    container->AddTable(record);
    grid->NumberPutRows(position);
    FormatRow(grid, rowId, record);
    return rowId;
}

void CMyDialog::ChangeTotalRows(int delta)
{
    if (m_pagingMode)
        m_totalRows = std::max(0, m_totalRows + delta);
}

void CMyDialog::CountMainListRows(const CControlItem* list, int delta)
{
    if (list != nullptr && !m_mainListName.IsEmpty() && list->name == m_mainListName)
        ChangeTotalRows(delta);
}

void CMyDialog::ApplyRowToList(CControlItem* list, CAPPParamItem* row)
{
    CMyListCtrl* grid = RecordGridOf(list);
    if (!grid || !row)
        return;
    const long long replyId = PositiveId(GetParamValue(row, "id"));
    if (replyId == 0)
        return;
    const bool deleted = GetParamValue(row, "is_deleted") == "1";
    CRZTableContainer* container = FindTableContainer(list->name);
    const int replySeq = std::atoi(GetParamValue(row, "iseq").c_str());

    // Through the grid's index by record id: a reply of k rows costs k look-ups, however many
    // rows the grid holds. A record not saved yet is known by its "iseq".
    int matchRow = grid->FindItemByRecordId(replyId);
    if (matchRow == 0)
        matchRow = grid->FindUnsavedItemBySeq(replySeq);

    if (matchRow != 0) {
        CRZTable* record = grid->GetItemData(matchRow);
        if (deleted) {
            grid->SetItemData(matchRow, nullptr);
            if (container)
                container->RemoveTable(record);
            else
                delete record;
            grid->DeleteItem(matchRow);
            CountMainListRows(list, -1);
            return;
        }
        record->LoadFromItem(row);
        grid->RefileItemData(matchRow);
        ShowRecordInRow(*grid, matchRow, *record);
        FormatRow(grid, matchRow, record);
        return;
    }
    if (!container || deleted)
        return;
    auto* record = new CRZTable;
    record->LoadFromItem(row);
    container->AddTable(record);
    const int rowId = grid->InsertItem(0, "");
    grid->SetItemKey(rowId, record->GetValue("id").str());
    ShowRecordInRow(*grid, rowId, *record);
    grid->SetItemData(rowId, record);
    grid->NumberPutRows(0);
    FormatRow(grid, rowId, record);
    CountMainListRows(list, 1);
}

void CMyDialog::ApplyRowsToList(CControlItem* list, CAPPParamItem* items)
{
    CMyListCtrl* grid = RecordGridOf(list);
    if (!grid || !items)
        return;
    grid->BeginUpdate();
    for (const auto& child : items->children) {
        if (child->name == "item")
            ApplyRowToList(list, child.get());
    }
    grid->EndUpdate();
}

void CMyDialog::ApplyReplyRows(CControlItem* list, CAPPParamItem* items)
{
    CMyListCtrl* grid = RecordGridOf(list);
    CRZTableContainer* container = list ? FindTableContainer(list->name) : nullptr;
    if (!grid || !items || !container)
        return;
    grid->BeginUpdate();
    CAPPParamItem::ItemList rows;
    rows.swap(items->children);
    for (auto& row : rows) {
        if (row->name != "item")
            continue;
        FormatRecord(row.get());
        auto fresh = std::make_unique<CRZTable>();
        fresh->LoadFromItem(row.get());
        const CString id = fresh->GetValue("id");
        // A shown record through the grid's index by id, so one refreshed row costs the same
        // however many rows the list holds; the container is read through only when it is not
        // shown.
        int rowId = grid->FindItemByRecordId(PositiveId(static_cast<const char*>(id)));
        CRZTable* found = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
        if (found == nullptr || found->GetValue("id").str() != id.str()) {
            found = container->FindTable("id", id);
            rowId = found != nullptr ? FindRowShowing(grid, found) : 0;
        }
        if (!found) {
            if (fresh->GetValue("is_deleted") == "1")
                continue;
            CRZTable* record = fresh.release();
            container->AddTable(record);
            const int newRow = grid->InsertItem(0, "");
            grid->SetItemKey(newRow, record->GetValue("id").str());
            ShowRecordInRow(*grid, newRow, *record);
            grid->SetItemData(newRow, record);
            grid->NumberPutRows(0);
            FormatRow(grid, newRow, record);
            CountMainListRows(list, 1);
            continue;
        }
        found->MergeFrom(*fresh);
        if (rowId == 0)
            continue;
        if (found->GetValue("is_deleted") == "1") {
            grid->SetItemData(rowId, nullptr);
            container->RemoveTable(found);
            grid->DeleteItem(rowId);
            CountMainListRows(list, -1);
        } else {
            ShowRecordInRow(*grid, rowId, *found);
            FormatRow(grid, rowId, found);
        }
    }
    grid->EndUpdate();
}

void CMyDialog::FillListFromTable(CControlItem* list, CRZTableContainer* container, bool refresh)
{
    CMyListCtrl* grid = RecordGridOf(list);
    if (!grid || !container)
        return;
    grid->BeginUpdate();
    for (CRZTable* record : container->Records()) {
        int rowId = refresh ? FindRowShowing(grid, record) : 0;
        const bool put = rowId == 0;
        if (put) {
            rowId = grid->InsertItem(-1, "");
            grid->SetItemData(rowId, record);
        }
        ShowRecordInRow(*grid, rowId, *record);
        if (put)
            grid->NumberPutRows(-1);
        FormatRow(grid, rowId, record);
    }
    if (container->GetReplyItem())
        grid->SetServerTotals(container->GetReplyItem());
    grid->EndUpdate();
}

void CMyDialog::RemoveRecordFromList(CControlItem* list, CRZTable* record)
{
    CMyListCtrl* grid = RecordGridOf(list);
    if (!grid)
        return;
    if (const int rowId = FindRowShowing(grid, record); rowId != 0) {
        grid->SetItemData(rowId, nullptr);
        grid->DeleteItem(rowId);
    }
    if (CRZTableContainer* container = FindTableContainer(list->name))
        container->RemoveTable(record);
}

void CMyDialog::RemoveDeletedRows(CControlItem* list, CAPPParamItem* row)
{
    CMyListCtrl* grid = RecordGridOf(list);
    if (!grid || !row || GetParamValue(row, "is_deleted") != "1")
        return;
    const CString id(GetParamValue(row, "id"));
    if (id.IsEmpty())
        return;
    const int rowId = FindRowByValue(grid, id);
    if (rowId == 0)
        return;
    CRZTable* record = grid->GetItemData(rowId);
    grid->SetItemData(rowId, nullptr);
    grid->DeleteItem(rowId);
    if (!record)
        return;
    // A borrowing container's records belong to someone else and are only unlinked.
    if (CRZTableContainer* container = FindTableContainer(list->name))
        container->RemoveTable(record);
    else
        delete record;
}

int CMyDialog::FindRowByValue(CMyListCtrl* grid, const CString& id)
{
    if (!grid)
        return 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record && record->GetValue("id").str() == id.str())
            return rowId;
    }
    return 0;
}

CMyListCtrl* CMyDialog::GetMainListControl() const
{
    const CControlItem* list = FindItem(m_mainListName);
    return list && list->type == ControlKind::List ? RecordGridOf(list) : nullptr;
}

int CMyDialog::GetMainListCheckedCount() const
{
    const CMyListCtrl* grid = GetMainListControl();
    return grid ? grid->GetCheckedCount() : 0;
}

int CMyDialog::GetMainListSelectedRow() const
{
    const CMyListCtrl* grid = GetMainListControl();
    return grid ? grid->GetSelectedItem() : 0;
}

CRZTable* CMyDialog::GetCurrentRecord(CControlItem* list) const
{
    const CMyListCtrl* grid = RecordGridOf(list);
    if (!grid || grid->GetSelectedItem() == 0)
        return nullptr;
    return grid->GetItemData(grid->GetSelectedItem());
}

int CMyDialog::GetCurrentRowPlace(CControlItem* list) const
{
    const CMyListCtrl* grid = RecordGridOf(list);
    const int rowId = grid ? grid->GetSelectedItem() : 0;
    if (rowId == 0)
        return 0;
    const CRZTable* record = grid->GetItemData(rowId);
    if (record && record->Has("seq"))
        return std::atoi(record->GetValue("seq"));
    // The cell's value, not its text: a sort draws new numbers but leaves the places.
    return std::atoi(grid->GetItemValueByName(rowId, "seq"));
}

CString CMyDialog::GetCurrentRowKey() const
{
    const CMyListCtrl* grid = GetMainListControl();
    if (!grid || grid->GetSelectedItem() == 0)
        return {};
    return CString(grid->GetItemKey(grid->GetSelectedItem()));
}

int CMyDialog::CountSelectedWithValue(const CString& fieldName, const CString& fieldValue)
{
    CMyListCtrl* grid = GetMainListControl();
    if (!grid)
        return 0;
    if (grid->GetCheckedCount() > 0) {
        int count = 0;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (grid->GetCheck(rowId, kCheckColumn) && record &&
                record->GetValue(fieldName).str() == fieldValue.str())
                ++count;
        }
        return count;
    }
    const CRZTable* record = grid->GetItemData(grid->GetSelectedItem());
    return record && record->GetValue(fieldName).str() == fieldValue.str() ? 1 : 0;
}

void CMyDialog::RebuildKeptRecords(CMyListCtrl* grid, CRZTableContainer* container)
{
    if (!container)
        return;
    if (!grid || !grid->m_keepChecked) {
        container->Clear();
        return;
    }
    std::vector<CRZTable*> kept;
    for (int index = 0; CRZTable* record = grid->GetItemDataAt(index); ++index) {
        container->DetachTable(record);
        kept.push_back(record);
    }
    container->Clear();
    for (CRZTable* record : kept)
        container->AddTable(record);
}

namespace
{

CControlItem* TargetList(const CMyDialog& dialog, const CControlItem* box)
{
    const CString& target = !box->table_name.IsEmpty() ? box->table_name : dialog.m_mainListName;
    return dialog.FindItem(target);
}

void EnableShowSelected(CMyDialog& dialog, CMyListCtrl* grid)
{
    if (CControlItem* show = dialog.FindItem("show_select_only");
        show && show->window && show->window->GetSafeHwnd())
        show->window->EnableWindow(grid->GetCheckedCount() > 0);
}

} // namespace

void CMyDialog::OnSelectAllChanged(CControlItem* box)
{
    CControlItem* list = box ? TargetList(*this, box) : nullptr;
    CMyListCtrl* grid = RecordGridOf(list);
    if (!grid)
        return;
    grid->BeginUpdate();
    if (box->GetValue() == "1") {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            grid->SetCheck(grid->GetRowId(pos), kCheckColumn, 1, 1);
        grid->EndUpdate();
        EnableShowSelected(*this, grid);
    } else {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (!grid->GetCheck(rowId, kCheckColumn))
                continue;
            grid->SetCheck(rowId, kCheckColumn, 0, 1);
            FormatRow(grid, rowId, grid->GetItemData(rowId));
        }
        grid->EndUpdate();
        if (CControlItem* show = FindItem("show_select_only"))
            show->SetValue("0");
    }
    OnShowSelectedOnly();
    UpdateButtons();
}

void CMyDialog::OnSelectInverseChanged(CControlItem* box)
{
    CControlItem* list = box ? TargetList(*this, box) : nullptr;
    CMyListCtrl* grid = RecordGridOf(list);
    if (!grid || box->GetValue() != "1")
        return;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        grid->SetCheck(rowId, kCheckColumn, grid->GetCheck(rowId, kCheckColumn) ? 0 : 1, 0);
    }
    // Inverting bypasses the per-row handling, so the checked count is taken afresh.
    m_checkedCount = grid->GetCheckedCount();
    box->SetValue("0");
    EnableShowSelected(*this, grid);
    OnShowSelectedOnly();
    UpdateButtons();
}

void CMyDialog::ApplyReplyToForm(CControlItem* form, CAPPParamItem* items)
{
    const CControlItem* idItem = form ? form->FindItemSz("id") : nullptr;
    const long long formId = idItem ? PositiveId(static_cast<const char*>(idItem->GetValue())) : 0;
    if (formId <= 0 || !items)
        return;
    while (!items->children.empty()) {
        std::unique_ptr<CAPPParamItem> row = std::move(items->children.front());
        items->children.erase(items->children.begin());
        if (row->name == "item" && PositiveId(row->GetChildValue("id").c_str()) == formId) {
            ShowRowInForm(form, row.get());
            break;
        }
    }
    RecalcLayout();
}

CString CMyDialog::GetCurrentRowField() const
{
    if (!m_useStateField || m_stateField.IsEmpty())
        return {};
    CMyListCtrl* grid = GetMainListControl();
    const int rowId = grid ? grid->GetSelectedItem() : 0;
    const CRZTable* record = rowId ? grid->GetItemData(rowId) : nullptr;
    return record ? record->GetValue(m_stateField) : CString();
}
