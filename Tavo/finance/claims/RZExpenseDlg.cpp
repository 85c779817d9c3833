/*
 * Runs one expense claim from opening to saving. A new claim asks for the fee items of its expense
 * type and turns them into lines; a stored one is read first and its lines after it, since the
 * line query needs the claim's id and department. OnQueryData and OnSaveReply keep the data and
 * the outcome of a reply, and the matching Finished methods act on them. Whether the claim is
 * locked comes from m_record, whether it is closed from the form's hidden field, and UpdateButtons
 * derives the buttons from both.
 */
#include "Tavo/finance/claims/RZExpenseDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/claims/ClaimRules.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/PickedRecords.h"
#include "Tavo/framework/pickers/SelectTMSDispatchDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int kClaimLineRows = 40;
constexpr int kClaimFeeItemRows = 50;
// The fields a new line takes from a chosen fee.
constexpr const char* kChosenFeeFields[] = {"fee_name", "unit", "price"};

} // namespace

CRZExpenseDlg::CRZExpenseDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "报销信息", kTable, kLineList, "/api/v1/queryExpense", "/api/v1/deleteExpense");
    m_apiPaths[kPathInsert] = "/api/v1/insertExpense";
    m_apiPaths[kPathUpdate] = "/api/v1/updateExpense";
    m_deleteInvalidOnly = false;
    m_pagingMode = 0;
    m_pageSize = kClaimLineRows;
    // BuildLayout takes this margin off the height, which keeps the grids clear of the bottom
    // buttons.
    m_buttonMargin[3] = 50;
    m_captionStyle = 2;
}

CRZExpenseDlg::~CRZExpenseDlg() = default;

CMyListCtrl* CRZExpenseDlg::LineGrid() const
{
    return ListGridOf(FindItemIn(m_tableName, kLineList));
}

bool CRZExpenseDlg::IsStoredClaim() const
{
    return IsPositiveIntString(m_record.GetValue("id").str());
}

bool CRZExpenseDlg::IsLocked() const
{
    return !IsClaimEditable(m_record);
}

// Reads the form and not m_record, unlike IsLocked. BuildLayout leaves the hidden is_closed field
// empty, so the claim counts as open until a value is filled in.
bool CRZExpenseDlg::IsFormClosed() const
{
    return GetItemValue(kTable, "is_closed") == "1";
}

BOOL CRZExpenseDlg::OnInitDialog()
{
    // An empty state is not among the editable ones, so without this a new claim would count as
    // locked and take no lines.
    if (m_editNew)
        m_record.SetValue("approve_state", "0");
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (m_editNew) {
        CAPPParamItem params;
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        const CString type = m_record.GetValue("expense_type");
        if (!type.IsEmpty())
            params.AddChild("expense_type", type.str());
        const CString typeId = m_record.GetValue("expense_type_id");
        if (IsPositiveIntString(typeId.str()))
            params.AddChild("expense_type_id", typeId.str());
        (void)SendQuery("/api/queryFeeItem", kFeeItemHolder, &params, 0, kClaimFeeItemRows, kFlagQuiet);
    } else {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        // The form stays disabled while the claim is read; the reply leads through OnQueryFinished
        // to QueryLines.
        ReloadRecord(CString());
    }
    UpdateButtons();
    return TRUE;
}

void CRZExpenseDlg::QueryLines()
{
    // A claim without an id has no stored lines; its first ones come from the fee items.
    if (!IsStoredClaim())
        return;
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("expense_id", m_record.GetValue("id").str());
    (void)SendQuery("/api/v1/queryExpenseItem", kLineList, &params, 0, kClaimLineRows, kFlagQuiet);
}

void CRZExpenseDlg::OnQueryData(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    if (tag == kFeeItemHolder) {
        // Held until the reply is complete: an incomplete set of fee items fills no lines.
        if (const CAPPParamItem* items = reply->FindChild("items"))
            for (const auto& row : items->children) {
                auto record = std::make_unique<CRZTable>();
                // Only leaf fields are copied, as a field with children has no single value to
                // store.
                for (const auto& field : row->children)
                    if (field->children.empty())
                        record->SetValue(field->name.c_str(), field->value.c_str());
                m_feeItems.push_back(std::move(record));
            }
        return;
    }
    // The base goes first, so that the grid holds the new rows before ShowClaimTotal adds them up.
    CRZBaseDlg::OnQueryData(reply);
    if (tag == kTable && ReplySucceeded(reply))
        if (const CAPPParamItem* items = reply->FindChild("items");
            items != nullptr && !items->children.empty())
            // The record carries the state the buttons go by.
            for (const auto& field : items->children.front()->children)
                if (field->children.empty())
                    m_record.SetValue(field->name.c_str(), field->value.c_str());
    if (tag == kLineList)
        ShowClaimTotal();
}

void CRZExpenseDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    const std::string_view name = tag != nullptr ? tag : "";
    // A failed query starts no follow-up and leaves the buttons as they are. Fee items already
    // received are dropped, or they would mix with those of a later reply.
    if (code != 0) {
        if (name == kFeeItemHolder)
            m_feeItems.clear();
        return;
    }
    if (name == kTable)
        QueryLines();
    else if (name == kFeeItemHolder)
        AppendFeeItemLines();
    UpdateButtons();
}

void CRZExpenseDlg::AppendFeeItemLines()
{
    // Moved to a local, so that a record no list takes is freed on return, the early return
    // included, and m_feeItems is empty for the next reply.
    std::vector<std::unique_ptr<CRZTable>> feeItems = std::move(m_feeItems);
    m_feeItems.clear();
    CControlItem* list = FindItemIn(m_tableName, kLineList);
    CMyListCtrl* grid = LineGrid();
    if (!m_editNew || list == nullptr || grid == nullptr)
        return;
    grid->BeginUpdate();
    for (std::unique_ptr<CRZTable>& feeItem : feeItems) {
        // A line of the claim, not the fee item: the fee item's key stays behind.
        feeItem->RemoveValue("id");
        // Nonzero means the list has taken the record, so ownership is given up; on 0 the pointer
        // keeps it and frees it.
        if (AddRecordToList(feeItem.get(), list, grid->GetItemCount()) != 0)
            (void)feeItem.release();
    }
    grid->EndUpdate();
    ShowClaimTotal();
}

void CRZExpenseDlg::OnSaveReply(CAPPParamItem* reply)
{
    const std::string code = GetParamValue(reply, "code");
    // Both flags are kept for OnSaveFinished. A reply with a non-negative code that is no success
    // leaves both false: a plain refusal, after which the claim may be saved again.
    m_lastSaveOk = ReplySucceeded(reply);
    // The service always answers with a code; a lost or unreadable reply has none or a negative one.
    m_lastSaveUnknown = code.empty() || code[0] == '-';
    CRZBaseDlg::OnSaveReply(reply);
}

void CRZExpenseDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    if (tag != nullptr && std::string_view(tag) == kDispatchList) {
        // Emptied whatever the outcome, so that UpdateButtons can enable the dispatch buttons
        // again after a refused removal too.
        const CString removed = m_removingDispatchId;
        m_removingDispatchId.Empty();
        // The row is looked up again by id, since its position may have changed while the request
        // was under way. After a failure it stays in the grid.
        if (CMyListCtrl* grid = DispatchGrid(); grid != nullptr && m_lastSaveOk && code == 0)
            for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
                const int rowId = grid->GetRowId(pos);
                CRZTable* record = grid->GetItemData(rowId);
                if (record != nullptr && record->GetValue("id") == removed) {
                    DropDispatchRow(rowId, record);
                    // The drop has freed the record and shifted the positions, so the walk must
                    // not go on.
                    break;
                }
            }
        UpdateButtons();
        return;
    }
    if (tag == nullptr || std::string_view(tag) != kTable) {
        CRZBaseDlg::OnSaveFinished(code, tag, api);
        return;
    }
    // Read before the flags are cleared, because the two lost replies are treated differently. A
    // lost insert has no id to read the claim back by, so m_insertUnknown blocks another save; a
    // lost update is settled by a reload.
    const bool insert = m_insertInFlight;
    m_saveInFlight = false;
    m_insertInFlight = false;
    if (m_lastSaveOk && code == 0) {
        CRZBaseDlg::OnSaveFinished(0, tag, api);
        QueryLines();
    } else if (m_lastSaveUnknown && insert) {
        m_insertUnknown = true;
        ShowWarning(kExpenseInsertUnknownText);
    } else if (m_lastSaveUnknown) {
        // The update may or may not have landed: the claim is read again before anything else.
        ReloadRecord(CString());
    }
    UpdateButtons();
}

void CRZExpenseDlg::OnDeleteFinished(int code, const char* tag)
{
    // Reading the claim again also brings the remaining lines through OnQueryFinished, and with
    // them a new total.
    if (code == 0 && tag != nullptr && std::string_view(tag) == kLineList)
        ReloadRecord(CString());
}

int CRZExpenseDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdDelete:
        // AddClaimGridButtons leaves this button out when the permission is missing, so the lookup
        // also stops a command that arrives without it. The result is 1 even when nothing was
        // done, which keeps the command from the base.
        if (FindItemById(kCmdDelete) != nullptr && !IsLocked() && !IsFormClosed())
            DeleteRecord(code, id);
        return 1;
    case kCmdAdd:
        if (FindItemById(kCmdAdd) != nullptr && !IsLocked())
            OnAdd(code, id);
        return 1;
    case kCmdAddDispatchOrders:
        if (MayChangeDispatchOrders())
            AddDispatchOrders();
        return 1;
    case kCmdRemoveDispatchOrder:
        if (MayChangeDispatchOrders())
            RemoveDispatchOrder();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZExpenseDlg::OnAdd(int /*code*/, int /*id*/)
{
    DialogOpenArgs args = FittedOpenArgs(*this, 580, 640);
    args.SetField("expense_type", m_record.GetValue("expense_type"));
    // The chooser leaves the fees ticked on 确定, in its order, as "item" rows of this tree.
    CAPPParamItem chosen;
    // The chooser writes through this pointer, so the tree is declared ahead of it and outlives
    // it.
    args.resultTree = &chosen;
    std::unique_ptr<CMyDialog> chooser = CreateDialogByName("CFleetAddFeeItemDlg", args);
    if (!chooser)
        return;
    chooser->m_captionStyle = (m_captionStyle + 1) % 5;
    const INT_PTR result = chooser->DoModal();
    if (chooser->GetSafeHwnd())
        chooser->DestroyWindow();
    chooser.reset();
    std::vector<std::unique_ptr<CRZTable>> lines;
    if (result == IDOK)
        for (const auto& fee : chosen.children) {
            // A fee without a name makes no line, since CollectLines refuses a line that has an
            // amount but no fee name.
            if (fee->GetChildValue("fee_name").empty())
                continue;
            auto line = std::make_unique<CRZTable>();
            for (const char* field : kChosenFeeFields)
                line->SetValue(field, fee->GetChildValue(field).c_str());
            lines.push_back(std::move(line));
        }
    CControlItem* list = FindItemIn(m_tableName, kLineList);
    CMyListCtrl* grid = LineGrid();
    if (list == nullptr || grid == nullptr || lines.empty())
        return;
    // New lines go in at the selected row, or at the end when none is selected. With 5 rows and
    // the one at position 2 selected, two fees land at 2 and 3 and the selected row moves to 4.
    // GetSelectedItem gives a row id, so its position has to be searched for.
    int position = grid->GetItemCount();
    if (const int selected = grid->GetSelectedItem(); selected != 0)
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetRowId(pos) == selected) {
                position = pos;
                break;
            }
    grid->BeginUpdate();
    for (std::unique_ptr<CRZTable>& line : lines)
        if (AddRecordToList(line.get(), list, position) != 0) {
            (void)line.release();
            // Advances only after a line went in, which keeps the chosen order without gaps.
            ++position;
        }
    grid->EndUpdate();
    grid->RenumberSequence();
    list->SetModified(TRUE);
    ShowClaimTotal();
    UpdateButtons();
}

void CRZExpenseDlg::ShowClaimTotal()
{
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr || grid->FindColumnByName("amount") == nullptr ||
        FindItemIn(kTable, "amount") == nullptr)
        return;
    // The total is parsed with a check because the sum may not fit: the amount is then emptied, so
    // that no outdated figure stays beside the lines. A total of 20.00 at 2 fee decimals is held
    // as 2000.
    INT64 total = 0;
    if (!ParseFixedPointChecked(grid->GetColumnTotal("amount").c_str(), GetFeeDecimals(), total)) {
        SetItemValue(kTable, "amount", CString());
        ShowWarning(kAmountOverflowMessage);
        return;
    }
    SetItemValue(kTable, "amount", FormatFixed(total));
}

void CRZExpenseDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    // Outside editing the change is dropped altogether, without reaching the base.
    if (!m_editNew && !m_editModify)
        return;
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = LineGrid();
    // A change in the dispatch grid skips this block and goes straight to the base.
    if (list != nullptr && list->name == kLineList && grid != nullptr &&
        grid->FindColumnByName("amount") != nullptr) {
        const int rowId = GridParamRowId(lParam);
        const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        const std::string_view name =
            column != nullptr ? std::string_view(column->Name().str()) : std::string_view();
        // A typed amount stands until the price or quantity of its line changes; editing the
        // amount itself only refreshes the total. Price 12.50 and quantity 3 give 3750 at 2 fee
        // decimals, shown as 37.50. An empty or zero factor gives a zero amount, which replaces a
        // typed one.
        if (name == "price" || name == "quantity") {
            const ClaimLineAmount line =
                ClaimLineAmountOf(grid->GetItemTextByName(rowId, "price").GetString(),
                                  grid->GetItemTextByName(rowId, "quantity").GetString(),
                                  DialogEnvironment().GetPriceDecimals(), GetFeeDecimals());
            if (line.outcome == ClaimLineOutcome::Refused) {
                // Too large to keep: the amount stays empty, so the line cannot be saved as it is.
                (void)grid->SetItemTextByName(rowId, "amount", CString());
                ShowWarning(kAmountOverflowMessage);
            } else {
                (void)grid->SetItemTextByName(rowId, "amount", FormatFixed(line.amount));
            }
        }
        ShowClaimTotal();
    }
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CRZExpenseDlg::UpdateButtons()
{
    const CMyListCtrl* grid = LineGrid();
    const bool closed = IsFormClosed();
    // Set before the lock is looked at: the locked branch below turns it off again, so the two
    // must keep this order.
    EnableItemById(kCmdDelete, grid != nullptr && !closed && grid->GetSelectedItem() != 0 ? TRUE : FALSE);
    if (IsLocked()) {
        for (const int id : {kCmdModify, kCmdDelete, kCmdAdd})
            EnableItemById(id, FALSE);
    } else {
        const bool editing = m_editNew || m_editModify;
        EnableItemById(kCmdModify, editing ? FALSE : TRUE);
        // Lines are added while the claim is being edited, as its cells are.
        EnableItemById(kCmdAdd, editing ? TRUE : FALSE);
    }
    // One removal runs at a time: while its id is set, both dispatch buttons stay off.
    const bool dispatches = MayChangeDispatchOrders() && m_removingDispatchId.IsEmpty();
    const CMyListCtrl* orders = DispatchGrid();
    EnableItemById(kCmdAddDispatchOrders, dispatches ? TRUE : FALSE);
    EnableItemById(kCmdRemoveDispatchOrder,
                   dispatches && orders != nullptr && orders->GetSelectedItem() != 0 ? TRUE : FALSE);
    const CControlItem* form = FindItem(kTable);
    // After an insert with an unknown outcome a second save could store the claim twice, so the
    // button stays off as it does during a save.
    const bool saving = m_saveInFlight || m_insertUnknown;
    EnableItemById(kCmdSave,
                   form != nullptr && !closed && !saving && form->modified_count > 0 ? TRUE : FALSE);
}

CMyListCtrl* CRZExpenseDlg::DispatchGrid() const
{
    return ListGridOf(FindItemIn(m_tableName, kDispatchList));
}

bool CRZExpenseDlg::MayChangeDispatchOrders() const
{
    // BuildLayout gives the grid this table name only for the bill type "tms_dispatch", so a
    // dispatch claim of another bill type is turned down here.
    const CControlItem* list = FindItemIn(m_tableName, kDispatchList);
    return m_dispatchLayout && list != nullptr && list->table_name == "RZ_TMS_DISPATCH" &&
           (m_editNew || m_editModify) && !IsLocked() && !IsFormClosed();
}

void CRZExpenseDlg::AddDispatchOrders()
{
    CSelectTMSDispatchDlg picker(this);
    picker.SetExistingRows(FindTableContainer(kDispatchList), "id", 0);
    picker.m_captionStyle = (m_captionStyle + 1) % 5;
    const CSize size = FitSizeToScreen(1200, 700);
    picker.SetDialogSize(size.cx, size.cy);
    const INT_PTR result = picker.DoModal();
    // Taken after the picker has closed and before its records are added, so that rows which came
    // in meanwhile are not mistaken for picked ones. With A and B present and C taken over, only C
    // enters m_pickedDispatches.
    std::vector<const CRZTable*> before;
    if (const CRZTableContainer* container = FindTableContainer(kDispatchList))
        for (const CRZTable* record : container->Records())
            before.push_back(record);
    if (TakePickedRecords(*this, picker, result, m_tableName.str().c_str(), kDispatchList) > 0) {
        if (const CRZTableContainer* container = FindTableContainer(kDispatchList))
            for (const CRZTable* record : container->Records())
                if (std::find(before.begin(), before.end(), record) == before.end())
                    m_pickedDispatches.insert(record);
    }
    UpdateButtons();
}

void CRZExpenseDlg::RemoveDispatchOrder()
{
    CMyListCtrl* grid = DispatchGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (record == nullptr || !m_removingDispatchId.IsEmpty())
        return;
    // Copied before the question: replies run while it is open.
    const CString id = record->GetValue("id");
    // A picked order has a positive id as well, so the id alone cannot tell the two apart. A row
    // in m_pickedDispatches is dropped locally, without a request.
    const bool stored = m_pickedDispatches.count(record) == 0 && IsPositiveIntString(id.str());
    if (AskYesNo("您确认要删除该条派车单吗?") != 1)
        return;
    // The row may have gone while the question was open. The old pointer is only compared, and not
    // followed until the grid is known to hold it still.
    grid = DispatchGrid();
    if (grid == nullptr || grid->GetItemData(rowId) != record)
        return;
    if (!stored) {
        DropDispatchRow(rowId, record);
        UpdateButtons();
        return;
    }
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", id.str());
    // Set before the post, because OnSaveFinished finds the row by this id. When the post fails at
    // once it is emptied again, or the dispatch buttons would stay off.
    m_removingDispatchId = id;
    if (PostSave("/api/v1/deleteExpenseOrder", kDispatchList, &params, 0) < 0)
        m_removingDispatchId.Empty();
    UpdateButtons();
}

// Takes the record out of the grid, the picked set and the container before freeing it, so that
// none of them keeps a dangling pointer. A stale entry in the set could also match a later record
// at the same address and pass a stored row off as picked. The caller must not use the record
// afterwards.
void CRZExpenseDlg::DropDispatchRow(int rowId, CRZTable* record)
{
    CMyListCtrl* grid = DispatchGrid();
    if (grid == nullptr)
        return;
    grid->DeleteItem(rowId);
    m_pickedDispatches.erase(record);
    if (CRZTableContainer* container = FindTableContainer(kDispatchList))
        container->DetachTable(record);
    delete record;
    grid->RenumberSequence();
    if (CControlItem* list = FindItemIn(m_tableName, kDispatchList))
        list->SetModified(TRUE);
}
