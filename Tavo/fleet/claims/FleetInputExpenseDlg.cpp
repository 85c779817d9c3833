#include "Tavo/fleet/claims/FleetInputExpenseDlg.h"
#include "Tavo/fleet/FleetRecordForm.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/claims/FleetAddFeeItemDlg.h"
#include "Tavo/fleet/claims/FleetFeeAmount.h"
#include "Tavo/fleet/claims/FleetSelectDispatchDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/PickedRecords.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <string_view>
#include <vector>

namespace
{

// The fields of a fee item that a claim's line keeps; its id and other keys are the fee item's.
constexpr const char* kFeeLineFields[] = {"fee_type", "fee_name", "unit", "price", "amount"};
// The quantity's decimals in a claim's line.
constexpr int kClaimQuantityDecimals = 4;

} // namespace

CFleetInputExpenseDlg::CFleetInputExpenseDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运营费用";
    m_tableName = kTable;
    m_mainListName = kExpenseList;
    m_apiPaths[kPathMainQuery] = "/api/queryOperation";
    m_apiPaths[kPathInsert] = "/api/insertOperation";
    m_apiPaths[kPathUpdate] = "/api/updateOperation";
    m_apiPaths[kPathDelete] = "/api/deleteExpense";
    m_pagingMode = 0;
    m_pageSize = 40;
    m_buttonMargin[3] = 50;
    m_captionStyle = 2;
}

std::unique_ptr<CMyDialog> CFleetInputExpenseDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto claim = std::make_unique<CFleetInputExpenseDlg>(args.owner);
    ApplyDialogOpenArgs(*claim, args);
    claim->m_dispatchMode = args.mode == 1;
    if (args.HasField("id"))
        claim->SetRecordId(args.GetField("id"));
    return claim;
}

CMyListCtrl* CFleetInputExpenseDlg::ListGrid(const char* listName) const
{
    return ListGridOf(FindItemIn(m_tableName, listName));
}

bool CFleetInputExpenseDlg::IsStoredClaim() const
{
    return IsPositiveIntString(m_record.GetValue("id").str());
}

bool CFleetInputExpenseDlg::IsClosed() const
{
    return GetItemValue(kTable, "is_closed") == "1";
}

BOOL CFleetInputExpenseDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // The loading chain does not refresh the caption, so it is set once here.
    UpdateCaption();
    if (m_editNew) {
        CAPPParamItem params;
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        params.AddChild("expense_type", "3");
        (void)SendQuery("/api/queryFeeItem", kExpenseList, &params, 0, 50, 0);
        if (!m_dispatchMode) {
            QueryVehicles("vehicle_number", "line", CString(), CString());
            QueryEmployeesByPosition(CString(), "claimant", false);
        }
    } else {
        OpenStoredRecordLocked(*this, kTable);
    }
    UpdateButtons();
    return TRUE;
}

void CFleetInputExpenseDlg::OnQueryData(CAPPParamItem* reply)
{
    // A new claim's grid is filled from fee items: the lines are not stored, so they carry none
    // of the fee item's keys (an id would make them look like stored lines of some other claim).
    if (reply != nullptr && !IsStoredClaim() && GetParamValue(reply, "tag") == kExpenseList)
        if (CAPPParamItem* items = reply->FindChild("items"))
            for (const auto& row : items->children) {
                CAPPParamItem kept;
                for (const char* field : kFeeLineFields)
                    if (const CAPPParamItem* value = row->FindChild(field))
                        kept.AddChild(field, value->value);
                row->Clear();
                row->name = "item";
                while (CAPPParamItem* child = kept.PopFirstChild())
                    row->AppendChild(child);
            }
    CRZBaseDlg::OnQueryData(reply);
    if (reply != nullptr && GetParamValue(reply, "tag") == kExpenseList)
        ShowClaimTotal();
}

void CFleetInputExpenseDlg::QueryExpenseItems()
{
    if (!IsStoredClaim())
        return;
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("fleet_operation_id", m_record.GetValue("id").str());
    (void)SendQuery("/api/queryExpense", kExpenseList, &params, 0, GetPageSize(), 0);
}

void CFleetInputExpenseDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || tag == nullptr)
        return;
    const std::string_view name = tag;
    if (name == kTable) {
        QueryExpenseItems();
    } else if (name == kExpenseList && IsStoredClaim() && !m_dispatchMode) {
        CAPPParamItem params;
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        params.AddChild("fleet_operation_id", m_record.GetValue("id").str());
        (void)SendQuery("/api/queryDispatch", kDispatchList, &params, 0, GetPageSize(), 0);
    }
    UpdateButtons();
}

void CFleetInputExpenseDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    if (!m_dispatchMode) {
        CRZBaseDlg::OnSaveItemsReply(reply);
        return;
    }
    // The reply holds expense lines, not a claim: nothing of it belongs in the header. The
    // dispatch list hears of the new lines through their table's event.
    if (CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr)
        AfterRequest("DISPATCH_EXPENSE", GetParamValue(reply, "api").c_str(), items);
}

void CFleetInputExpenseDlg::OnSaveFinished(int code, const char* tag, const char* /*api*/)
{
    if (code != 0 || tag == nullptr || std::string_view(tag) != kTable)
        return;
    if (m_dispatchMode) {
        // The lines are booked against the order; a second save would book them twice.
        CDialog::OnOK();
        return;
    }
    QueryExpenseItems();
}

int CFleetInputExpenseDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdAdd:
        OnAdd(code, id);
        return 1;
    case kCmdDelete:
        DeleteExpenseLine();
        return 1;
    case kCmdAddDispatchOrders:
        if (!m_dispatchMode)
            AddDispatchOrders();
        return 1;
    case kCmdRemoveDispatchOrder:
        if (!m_dispatchMode)
            RemoveDispatchOrder();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CFleetInputExpenseDlg::OnAdd(int /*code*/, int /*id*/)
{
    CFleetAddFeeItemDlg chooser(this);
    chooser.m_captionStyle = (m_captionStyle + 1) % 5;
    chooser.UseExpenseType("3");
    const CSize size = FitSizeToScreen(380, 500);
    chooser.SetDialogSize(size.cx, size.cy);
    if (chooser.DoModal() != IDOK)
        return;
    CControlItem* list = FindItemIn(m_tableName, kExpenseList);
    CMyListCtrl* grid = ListGrid(kExpenseList);
    if (list == nullptr || grid == nullptr)
        return;
    int position = grid->GetItemCount();
    if (const int selected = grid->GetSelectedItem(); selected != 0)
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetRowId(pos) == selected) {
                position = pos;
                break;
            }
    CRZTableContainer* container = GetOrAddTableContainer(*list);
    for (const CRZTable* fee : chooser.m_result.Records()) {
        if (fee->GetValue("fee_name").IsEmpty())
            continue;
        auto* record = new CRZTable;
        for (const char* field : {"fee_type", "fee_name", "unit", "price"})
            record->SetValue(field, fee->GetValue(field));
        const int rowId = item_windows::InsertListRow(*list, record, position);
        if (rowId == 0) {
            delete record;
            continue;
        }
        FormatRow(grid, rowId, record);
        grid->SetItemData(rowId, record);
        container->AddTable(record);
        ++position;
    }
    if (chooser.GetSafeHwnd() != nullptr)
        chooser.DestroyWindow();
    UpdateButtons();
}

void CFleetInputExpenseDlg::DeleteExpenseLine()
{
    CControlItem* list = FindItemIn(m_tableName, kExpenseList);
    CMyListCtrl* grid = ListGrid(kExpenseList);
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (record == nullptr)
        return;
    // The id is copied before the question: replies run while it is open and may refill the grid.
    const CString id = record->GetValue("id");
    if (!IsPositiveIntString(id.str())) {
        RemoveRecordFromList(list, record);
        ShowClaimTotal();
        UpdateButtons();
        return;
    }
    if (AskYesNo(CString("    您真的要删除该条记录吗?") + " 删除后将不能恢复!") != 1)
        return;
    CAPPParamItem params;
    params.AddArray("items")->AddObject("item")->AddChild("id", id.str());
    (void)PostDelete(m_apiPaths[kPathDelete], kExpenseList, &params);
}

void CFleetInputExpenseDlg::AddDispatchOrders()
{
    CFleetSelectDispatchDlg picker(this);
    picker.SetExistingRows(
        FindItemIn(m_tableName, kDispatchList) != nullptr ? FindTableContainer(kDispatchList) : nullptr, "id",
        0);
    picker.m_captionStyle = (m_captionStyle + 1) % 5;
    const CSize size = FitSizeToScreen(1200, 700);
    picker.SetDialogSize(size.cx, size.cy);
    const INT_PTR result = picker.DoModal();
    if (TakePickedRecords(*this, picker, result, m_tableName.str().c_str(), kDispatchList) > 0)
        UpdateButtons();
}

void CFleetInputExpenseDlg::RemoveDispatchOrder()
{
    CControlItem* list = FindItemIn(m_tableName, kDispatchList);
    CMyListCtrl* grid = ListGrid(kDispatchList);
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    if (rowId == 0)
        return;
    CRZTable* record = grid->GetItemData(rowId);
    if (IsStoredClaim()) {
        const CString claimId = m_record.GetValue("id");
        const CString dispatchId = record != nullptr ? record->GetValue("id") : CString();
        if (AskYesNo("您确认要把该条派车记录从报销单里删除吗？") != 1)
            return;
        CAPPParamItem params;
        CAPPParamItem* item = params.AddArray("items")->AddObject("item");
        item->AddChild("fleet_operation_id", claimId.str());
        item->AddChild("id", dispatchId.str());
        item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        (void)PostDelete("/api/deleteOperationDispatch", kDispatchList, &params);
        return;
    }
    grid->DeleteItem(rowId);
    if (record != nullptr) {
        if (CRZTableContainer* container = FindTableContainer(kDispatchList))
            container->DetachTable(record);
        delete record;
    }
    grid->RenumberSequence();
    if (list != nullptr)
        list->SetModified(TRUE);
    UpdateButtons();
}

void CFleetInputExpenseDlg::ShowClaimTotal()
{
    CMyListCtrl* grid = ListGrid(kExpenseList);
    if (grid == nullptr || grid->FindColumnByName("amount") == nullptr ||
        FindItemIn(kTable, "amount") == nullptr)
        return;
    INT64 total = 0;
    if (!ParseFixedPointChecked(grid->GetColumnTotal("amount").c_str(), GetFeeDecimals(), total)) {
        ShowWarning(kAmountOverflowMessage);
        return;
    }
    SetItemValue(kTable, "amount", FormatFixed(total));
}

void CFleetInputExpenseDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    if (!m_editNew && !m_editModify)
        return;
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = ListGrid(kExpenseList);
    if (list != nullptr && list->name == kExpenseList && grid != nullptr &&
        grid->FindColumnByName("amount") != nullptr) {
        const int rowId = GridParamRowId(lParam);
        const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        const std::string_view name =
            column != nullptr ? std::string_view(column->Name().str()) : std::string_view();
        if (name == "price" || name == "quantity") {
            const FleetFactor price{grid->GetItemTextByName(rowId, "price").str(),
                                    DialogEnvironment().GetPriceDecimals()};
            const FleetFactor quantity{grid->GetItemTextByName(rowId, "quantity").str(),
                                       kClaimQuantityDecimals};
            INT64 amount = 0;
            if (FleetFeeAmount(price, quantity, GetFeeDecimals(), amount))
                (void)grid->SetItemTextByName(rowId, "amount", FormatFixed(amount));
            else
                ShowWarning(kAmountOverflowMessage);
        }
        ShowClaimTotal();
    }
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CFleetInputExpenseDlg::UpdateButtons()
{
    const bool closed = IsClosed();
    const CMyListCtrl* expenses = ListGrid(kExpenseList);
    const CMyListCtrl* dispatches = ListGrid(kDispatchList);
    EnableItemById(kCmdDelete,
                   expenses != nullptr && !closed && expenses->GetSelectedItem() != 0 ? TRUE : FALSE);
    EnableItemById(kCmdRemoveDispatchOrder,
                   dispatches != nullptr && !closed && dispatches->GetSelectedItem() != 0 ? TRUE : FALSE);
    const CControlItem* form = FindItem(kTable);
    EnableItemById(kCmdSave, form != nullptr && !closed && form->modified_count > 0 ? TRUE : FALSE);
    EnableItemById(kCmdModify, m_editModify ? FALSE : TRUE);
}
