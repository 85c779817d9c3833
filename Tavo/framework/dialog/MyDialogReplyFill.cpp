// Replies into the items their tags name: combos get entries, lists rows, edits a value,
// holders keep the rows for later, forms take the fields, and "track_info" the tracking text.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/CustomerNameMemo.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamArena.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>

namespace
{

// Request flag: open the drop list when the reply fills the combo.
constexpr int kOpenDropFlag = 0x2;

bool IsOrderForm(const CString& tableName)
{
    return tableName == "RZ_SHIPPING_ORDER" || tableName == "DISPATCH" || tableName == "RZ_ORDER";
}

CMyComboBox* FilledComboOf(const CControlItem* item)
{
    return item && item->type == ControlKind::Combo && item->window && item->window->GetSafeHwnd()
               ? static_cast<CMyComboBox*>(item->window)
               : nullptr;
}

} // namespace

void CMyDialog::FillItemFromReply(CAPPParamItem* rows, CControlItem* item, int flags, int offset)
{
    if (!rows || !item)
        return;
    if (item->name == "track_info") {
        ShowTrackInfo(rows);
    } else if (item->type == ControlKind::List) {
        FillListFromReply(item, rows, offset);
    } else if (item->type == ControlKind::Combo) {
        FillComboFromRows(item, rows, flags);
    } else if (item->type == ControlKind::Edit) {
        if (!rows->children.empty())
            item->SetValue(CString(GetParamValue(rows->children.front().get(), item->name)));
    } else if (item->type == ControlKind::Holder) {
        FillHolderFromReply(item, rows, offset);
    } else if (item->db_type == ValueKind::Table) {
        for (const auto& row : rows->children) {
            if (row->name == "item")
                ShowRowInForm(item, row.get());
        }
    }
}

void CMyDialog::FillItemFromLookup(CAPPParamItem* rows, CControlItem* item, int flags)
{
    if (!rows || !item)
        return;
    if (item->type == ControlKind::Combo) {
        FillComboFromRows(item, rows, flags);
        if (item->name == "consignee_name" && FilledComboOf(item) && item->GetValue().IsEmpty() &&
            IsConsigneeBlank())
            FilledComboOf(item)->SelectString("", TRUE);
    } else if (item->db_type == ValueKind::Table) {
        while (!rows->children.empty()) {
            std::unique_ptr<CAPPParamItem> row(rows->PopFirstChild());
            if (row->name == "item")
                DistributeLookupRows(item, row.get(), flags);
        }
    }
}

void CMyDialog::DistributeLookupRows(CControlItem* form, CAPPParamItem* row, int offset)
{
    if (form == nullptr || row == nullptr)
        return;
    for (const auto& field : row->children) {
        if (field->name == "goods_name" && m_tableName == "RZ_SHIPPING_ORDER") {
            CControlItem* goods = FindItem("RZ_SHIPPING_ORDER_GOODS_LIST");
            CControlItem* column = goods != nullptr ? goods->FindItemSz("goods_name") : nullptr;
            if (column != nullptr && column->window != nullptr)
                FillComboFromRows(column, field.get(), 0);
            continue;
        }
        // Only a nested list offers entries. A plain value is the found record's own, and a
        // look-up does not load a record into the form: refilling a combo from it would empty
        // the combo (a 送货方式 would lose its constants and the choice made in it).
        if (field->children.empty() && field->type != "array")
            continue;
        if (CControlItem* target = form->FindItem(CString(field->name.c_str())))
            FillItemFromLookup(field.get(), target, offset);
    }
}

bool CMyDialog::IsConsigneeBlank() const
{
    for (const char* field : {"consignee_contact", "consignee_phone", "consignee_address"}) {
        if (const CControlItem* item = FindItemIn(m_tableName, field)) {
            CString text = item->GetValue();
            if (!text.Trim().IsEmpty())
                return false;
        }
    }
    return true;
}

void CMyDialog::FillComboFromRows(CControlItem* combo, CAPPParamItem* rows, int flags)
{
    CMyComboBox* box = FilledComboOf(combo);
    if (box == nullptr || rows == nullptr)
        return;
    const CWnd* focus = CWnd::GetFocus();
    const bool focused = focus != nullptr && (focus == box || focus == &box->GetEdit());
    CString typed = box->GetText();
    typed.Trim();
    // A list the user holds open stays open over the refill (a look-up's answer arriving late
    // would otherwise take it away under the pointer); one asked open before it had entries
    // opens with them.
    const bool heldOpen = focused && (box->IsDropOpen() || box->IsOpenAwaited());
    CRZTableContainer* container = FindTableContainer(combo->name);
    const bool consignee = combo->name == "consignee_name";
    if (consignee)
        m_consigneeTotal = 100000;
    // The entries point at the container's records: empty the combo before its records go.
    // The pick notice this posts is the refill's own, not the user's (see TakeRefillNotice).
    NoteRefillNotice(*box);
    box->BeginUpdate();
    box->ResetContentNotify();
    if (container)
        container->Clear();
    if (combo->fmt & kFmtComboSelectFirst)
        box->AddItem("全部", "", nullptr, FALSE);
    else if (combo->fmt & kFmtComboEmptyEntry)
        box->AddItem("", "", nullptr, FALSE);

    const bool constants = combo->table_name == "RZ_CONSTANT";
    const bool orderForm = IsOrderForm(m_tableName);
    bool keptEmptyConsignee = false;
    for (const auto& row : rows->children) {
        if (row->name != "item")
            continue;
        const CAPPParamItem* shown = !combo->table_descr_item_name.IsEmpty()
                                         ? row->FindChild(combo->table_descr_item_name.str())
                                         : nullptr;
        if (shown == nullptr)
            shown = row->FindChild(combo->name.str());
        if (shown == nullptr) {
            if (consignee)
                if (const CAPPParamItem* total = row->FindChild("total_rows"))
                    m_consigneeTotal = std::atoi(total->value.c_str());
            continue;
        }
        CString text;
        CString code;
        if (constants) {
            text = combo->GetDisplayText(CString(shown->value));
            code = CString(shown->value);
        } else {
            text = CString(platform::Utf8ToGbkString(shown->value));
            text.Trim();
            if (const CAPPParamItem* codeNode = row->FindChild(combo->table_code_item_name.str());
                codeNode != nullptr && !combo->table_code_item_name.IsEmpty())
                code = CString(codeNode->value);
            if (text.IsEmpty()) {
                if (!orderForm)
                    continue;
                if (consignee) {
                    if (keptEmptyConsignee)
                        continue;
                    keptEmptyConsignee = true;
                    const std::string contact = GetParamValue(row.get(), "consignee_contact");
                    if (FindItemIn(m_tableName, "consignee_contact") == nullptr && !contact.empty()) {
                        row->SetChildValue("consignee_name", contact);
                        text = CString(platform::Utf8ToGbkString(contact));
                    }
                }
            }
        }
        const int index = box->AddItem(text, code, nullptr, FALSE);
        if (container) {
            auto* record = new CRZTable;
            record->LoadFromItem(row.get());
            container->AddTable(record);
            box->SetItemData(index, record);
        }
        if (constants)
            continue;
        for (const auto& field : row->children) {
            if (field->children.empty())
                continue;
            CControlItem* target = FindItemIn(m_tableName, field->name.c_str());
            if (FilledComboOf(target) != nullptr && target != combo)
                FillItemFromReply(field.get(), target, flags, 0);
        }
    }

    box->EndUpdate();
    if (heldOpen && box->GetCount() > 0)
        box->ShowDropDown();
    const bool editing = m_editNew || m_editModify;
    if (editing) {
        if (typed.IsEmpty() && consignee) {
            box->SetCurSel(-1, FALSE);
            box->SelectString("", TRUE);
        }
        if ((flags & kOpenDropFlag) && box->GetCount() > 0 && !(combo->fmt & kFmtReadOnly) && focused)
            box->ShowDropDown();
        if (!typed.IsEmpty() && !focused)
            box->SelectString(typed, FALSE);
        if (m_editNew && combo->name == "dest_station" && typed.IsEmpty() && rows->children.size() == 1 &&
            box->GetCount() == 1)
            box->SetCurSel(0, TRUE);
    }
    if (combo->parent != nullptr && combo->parent->name == m_queryContainerName) {
        FitQueryBoxToEntries(*combo, *box);
        return;
    }
    if (editing)
        return;
    // The entries refilled under a box being typed into leave what is typed there, read off its
    // edit: the keys the box has not yet taken in would be lost under the item's stored value.
    CString beingTyped;
    if (focused)
        box->GetEdit().GetWindowText(beingTyped);
    combo->RefreshControl();
    if (!beingTyped.IsEmpty() && box->GetText() != beingTyped)
        box->SetWindowText(beingTyped);
}

void CMyDialog::FitQueryBoxToEntries(const CControlItem& combo, CMyComboBox& box)
{
    // Measured are only the entries about as long as the longest in bytes: a character of two
    // bytes is about twice as wide as one of one.
    constexpr int kMeasuredBytesShort = 4;
    int longestBytes = 0;
    for (int entry = 0; entry < box.GetCount(); ++entry)
        longestBytes = std::max(longestBytes, static_cast<int>(std::strlen(box.GetItemText(entry))));
    CString longest;
    int widest = 0;
    for (int entry = 0; entry < box.GetCount(); ++entry) {
        const char* text = box.GetItemText(entry);
        if (static_cast<int>(std::strlen(text)) + kMeasuredBytesShort < longestBytes)
            continue;
        if (const int width = QueryComboWidth(text); width > widest) {
            widest = width;
            longest = text;
        }
    }
    // Once the page shows, a box on 查询's line keeps its width: widening, it would move 查询 and
    // 清除 under the pointer as the answer comes. Its list shows every entry whole still.
    if (GetSafeHwnd() != nullptr && IsWindowVisible() && StandsLevelWithQuery(combo))
        return;
    CString& kept = m_queryLongestEntries[combo.name.str()];
    if (kept == longest)
        return;
    const int before = kept.IsEmpty() ? 0 : QueryComboWidth(kept);
    kept = longest;
    // Laid out again only where the box changes: too narrow for its longest entry now, or
    // widened for a longer one it no longer holds.
    const int width = combo.value_rc.Width();
    if ((widest > width || before >= width) && GetSafeHwnd() != nullptr)
        RecalcLayout();
}

bool CMyDialog::StandsLevelWithQuery(const CControlItem& item)
{
    const CControlItem* query = FindItemById(kCmdQuery);
    return query != nullptr && query->visible != 0 && item.value_rc.top < query->name_rc.bottom &&
           query->name_rc.top < item.value_rc.bottom;
}

void CMyDialog::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    CMyListCtrl* grid = ListGridOf(list);
    if (!grid || !rows)
        return;
    CRZTableContainer* container = FindTableContainer(list->name);
    if (offset == 0 || m_pagingMode) {
        m_checkedCount = 0;
        // Emptied in the batch that fills it again: the list is laid out and painted once, with
        // the reply's rows, never empty in between.
        grid->BeginUpdate();
        grid->DeleteAllItems(offset == 0 ? 1 : 0);
        if (container)
            RebuildKeptRecords(grid, container);
    }
    // The ids already listed, looked up in constant time however long the list grows.
    const bool unique = (list->fmt2 & kFmt2UniqueIds) && container;
    std::unordered_set<std::string> listed;
    if (unique) {
        for (const CRZTable* record : container->Records())
            listed.insert(record->GetValue("id").str());
    }
    // Customer columns name the same few customers on many rows: one store query per id.
    CCustomerNameMemo customerNames;
    grid->BeginUpdate();
    grid->ReserveRows(rows->children.size());
    CGridRowAppender appender(*grid);
    CRecordColumns recordColumns(*grid);
    CRZTable::LoadOrder loadOrder;
    // A row the reply does not number gets the number the service gives its rows: its place in
    // the whole query, so a second page goes on from the first.
    const ColumnInfo* sequence = grid->FindColumnByName("seq");
    int place = offset;
    // The records of the reply share blocks that go back once their last record is deleted.
    const CParamArena recordBlocks;
    for (const auto& row : rows->children) {
        if (row->name != "item")
            continue;
        ++place;
        const std::string id = GetParamValue(row.get(), "id");
        if (unique && IsPositiveIntString(id) && !listed.insert(id).second)
            continue;
        FormatRecord(row.get());
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(row.get(), loadOrder);
        const int rowId = appender.AddRow("");
        if (rowId == 0)
            continue;
        // A kept record's row is keyed by the record's own id, as AddRecordToList keys it.
        const std::string key = container ? record->GetValue("id").str() : id;
        if (!key.empty())
            grid->SetItemKey(rowId, key);
        recordColumns.Show(appender, *record);
        if (sequence != nullptr && !record->Has("seq"))
            appender.SetValue(sequence->m_index, CString(std::to_string(place)));
        CRZTable* shown = record.get();
        if (container) {
            grid->SetItemData(rowId, shown);
            container->AddTable(record.release());
        }
        FormatRow(grid, rowId, shown);
    }
    // A later page's rows go below those shown: a screen they filled is not painted again.
    grid->EndUpdateOfRowsAdded();
    grid->EndRefill();
}

LRESULT CMyDialog::OnGridLineKeptMessage(WPARAM wParam, LPARAM lParam)
{
    // Found by its window: a list laid out without a control id has one too.
    CControlItem* list = FindItemByWindow(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* records = list != nullptr ? FindTableContainer(list->name) : nullptr;
    // A list whose records are owned elsewhere, or that keeps none, shows the line without one.
    if (grid == nullptr || records == nullptr || records->m_borrowsRecords)
        return 0;
    if (std::unique_ptr<CRZTable> record = grid->TakeKeptRecord(static_cast<int>(lParam)))
        records->AddTable(record.release());
    return 0;
}

void CMyDialog::FillHolderFromReply(CControlItem* holder, CAPPParamItem* rows, int offset)
{
    if (!holder || !rows)
        return;
    const std::string name = holder->name.str();
    const bool accumulates = name == "goods_rate";
    std::unique_ptr<CAPPParamItem>& store = m_holders[name];
    if (!store)
        store = std::make_unique<CAPPParamItem>();
    else if (offset == 0 && !accumulates)
        store->Clear();
    // The numeric ids the store holds; the first row of an id wins.
    std::unordered_set<long long> ids;
    for (const auto& kept : store->children) {
        const std::string id = GetParamValue(kept.get(), "id");
        if (!id.empty())
            ids.insert(std::atoll(id.c_str()));
    }
    while (!rows->children.empty()) {
        std::unique_ptr<CAPPParamItem> row(rows->PopFirstChild());
        if (row->name != "item")
            continue;
        const std::string id = GetParamValue(row.get(), "id");
        if (!id.empty() && !ids.insert(std::atoll(id.c_str())).second)
            continue;
        store->AppendChild(row.release());
    }
}

CAPPParamItem* CMyDialog::FindHolderRows(const CString& holderName) const
{
    const auto found = m_holders.find(holderName.str());
    return found == m_holders.end() ? nullptr : found->second.get();
}

void CMyDialog::SetItemValue(const char* containerName, const char* itemName, const CString& value)
{
    if (CControlItem* item = FindItemIn(containerName, itemName))
        item->SetValue(value);
    else
        m_record.SetValue(itemName, value);
}
