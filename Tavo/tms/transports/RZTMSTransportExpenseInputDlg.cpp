// The claim form's behaviour: what it asks for at opening, the claimant from the transport's
// driver, fee types added from the global chooser and removed, each line's amount from its price
// and quantity with the header's total, and the save of the qualifying lines as new claims.

#include "Tavo/tms/transports/RZTMSTransportExpenseInputDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/CodePage.h"
#include "src/FixedPoint.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <string>
#include <string_view>

namespace
{

constexpr int kFeeItemChunk = 50;

std::string ClaimCellText(CMyListCtrl& grid, int rowId, const char* column)
{
    return grid.FindColumnByName(column) != nullptr ? std::string(grid.GetItemTextByName(rowId, column).str())
                                                      : std::string();
}

} // namespace

CRZTMSTransportExpenseInputDlg::CRZTMSTransportExpenseInputDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运输报销费用录入";
    m_tableName = kTable;
    m_mainListName = kList;
    m_apiPaths[0] = "/api/v1/transport/query";
    m_apiPaths[2] = "/api/insertTransportExpense";
    m_apiPaths[4] = "/api/updateTransportExpense";
    m_apiPaths[9] = "/api/deleteFeeItem";
    m_pagingMode = 0;
    m_pageSize = kFeeItemChunk;
    m_buttonMargin[3] = 50;
    m_captionStyle = 2;
    m_deleteInvalidOnly = false;
}

std::unique_ptr<CMyDialog> CRZTMSTransportExpenseInputDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto form = std::make_unique<CRZTMSTransportExpenseInputDlg>(args.owner);
    ApplyDialogOpenArgs(*form, args);
    if (args.HasField("id"))
        form->SetRecordId(args.GetField("id"));
    return form;
}

CMyListCtrl* CRZTMSTransportExpenseInputDlg::FeeGrid() const
{
    return ListGridOf(FindItemIn(m_tableName, kList));
}

BOOL CRZTMSTransportExpenseInputDlg::OnInitDialog()
{
    // The claims go to the transport handed at opening, whatever a reply later loads.
    m_transportId = m_record.GetValue("id");
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (m_editNew) {
        CAPPParamItem params;
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        (void)SendQuery("/api/queryFeeItem", kList, &params, 0, kFeeItemChunk, 0);
        ReloadRecord(CString());
        QueryEmployeesByPosition(CString(), "claimant", false);
    }
    UpdateButtons();
    return TRUE;
}

void CRZTMSTransportExpenseInputDlg::OnQueryFinished(int code, const char* tag)
{
    if (code == 0 && tag != nullptr && std::string_view(tag) == kTable)
        SetItemValue(kTable, "claimant", m_record.GetValue("driver_name"));
    UpdateButtons();
}

int CRZTMSTransportExpenseInputDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case 1912:
        OnAdd(code, id);
        return 1;
    case 1903:
        DeleteFeeType();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZTMSTransportExpenseInputDlg::OnAdd(int /*code*/, int /*id*/)
{
    CAPPParamItem chosen;
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(580, 640);
    args.width = size.cx;
    args.height = size.cy;
    args.resultTree = &chosen;
    std::unique_ptr<CMyDialog> chooser = CreateDialogByName("CFleetAddFeeItemDlg", args);
    if (chooser == nullptr)
        return;
    chooser->m_captionStyle = (m_captionStyle + 1) % 5;
    const INT_PTR result = chooser->DoModal();
    if (chooser->GetSafeHwnd() != nullptr)
        chooser->DestroyWindow();
    chooser.reset();
    CControlItem* list = FindItemIn(m_tableName, kList);
    CMyListCtrl* grid = FeeGrid();
    if (result != IDOK || list == nullptr || grid == nullptr)
        return;
    int position = grid->GetItemCount();
    if (const int selected = grid->GetSelectedItem(); selected != 0) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetRowId(pos) == selected) {
                position = pos;
                break;
            }
        }
    }
    CRZTableContainer* container = GetOrAddTableContainer(*list);
    for (const auto& fee : chosen.children) {
        if (fee->GetChildValue("fee_type").empty())
            continue;
        auto* record = new CRZTable;
        for (const char* field : {"fee_type", "fee_name", "unit", "price"})
            record->SetValue(field, fee->GetChildValue(field).c_str());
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
    UpdateButtons();
}

void CRZTMSTransportExpenseInputDlg::DeleteFeeType()
{
    CControlItem* list = FindItemIn(m_tableName, kList);
    CMyListCtrl* grid = FeeGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (record == nullptr)
        return;
    // Copied before the question: replies run while it is open and may refill the grid.
    const CString id = record->GetValue("id");
    if (!IsPositiveIntString(id.str())) {
        // A type added here and never stored goes without a word.
        RemoveRecordFromList(list, record);
        ShowClaimTotal();
        UpdateButtons();
        return;
    }
    const CString number = record->GetValue("number");
    CString question;
    if (number.IsEmpty())
        question = "    您真的要删除该条记录吗?";
    else
        question.Format("    您真的要删除单号为【%s】的记录吗? ", number.GetString());
    if (AskYesNo(question + " 删除后将不能恢复!") != 1)
        return;
    CAPPParamItem params;
    params.AddArray("items")->AddObject("item")->AddChild("id", id.str());
    (void)PostDelete(m_apiPaths[9], kList, &params);
}

void CRZTMSTransportExpenseInputDlg::ShowClaimTotal()
{
    CMyListCtrl* grid = FeeGrid();
    if (grid == nullptr || grid->FindColumnByName("amount") == nullptr)
        return;
    INT64 total = 0;
    if (!ParseFixedPointChecked(grid->GetColumnTotal("amount").c_str(), GetFeeDecimals(), total)) {
        ShowWarning(kAmountOverflowMessage);
        return;
    }
    SetItemValue(kTable, "amount", FormatFixed(total));
}

void CRZTMSTransportExpenseInputDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    if (!m_editNew && !m_editModify)
        return;
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = FeeGrid();
    if (list != nullptr && list->name == kList && grid != nullptr && grid->FindColumnByName("amount") != nullptr) {
        const int rowId = GridParamRowId(lParam);
        const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        const std::string_view name = column != nullptr ? std::string_view(column->Name().str()) : std::string_view();
        if (name == "price" || name == "quantity") {
            const int priceDecimals = DialogEnvironment().GetPriceDecimals();
            INT64 price = 0;
            INT64 quantity = 0;
            INT64 amount = 0;
            // A product beyond 64 bits leaves the amount as it was.
            if (ParseFixedPointChecked(ClaimCellText(*grid, rowId, "price").c_str(), priceDecimals, price) &&
                ParseFixedPointChecked(ClaimCellText(*grid, rowId, "quantity").c_str(), kQuantityDecimals,
                                       quantity) &&
                FixedCheckedMulScaleDown(price, quantity, priceDecimals - GetFeeDecimals() + kQuantityDecimals,
                                         amount))
                (void)grid->SetItemTextByName(rowId, "amount", FormatFixed(amount));
            else
                ShowWarning(kAmountOverflowMessage);
        }
        ShowClaimTotal();
    }
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

std::unique_ptr<CAPPParamItem> CRZTMSTransportExpenseInputDlg::CollectClaimLines(const CString& claimant,
                                                                               const CString& opDate) const
{
    CMyListCtrl* grid = FeeGrid();
    if (grid == nullptr)
        return nullptr;
    auto lines = std::make_unique<CAPPParamItem>();
    lines->name = "items";
    lines->type = "array";
    const std::string department = DialogEnvironment().GetCurrentDepartmentId().str();
    int seq = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || record->GetValue("fee_type").IsEmpty())
            continue;
        const std::string amount = ClaimCellText(*grid, rowId, "amount");
        if (ParseFixedPoint(amount, kQuantityDecimals) == 0)
            continue;
        CAPPParamItem* line = lines->AddObject("item");
        line->AddChild("fee_type", record->GetValue("fee_type").str());
        line->AddChild("amount", amount);
        line->AddChild("price", ClaimCellText(*grid, rowId, "price"));
        line->AddChild("unit", platform::GbkToUtf8String(ClaimCellText(*grid, rowId, "unit")));
        line->AddChild("quantity", ClaimCellText(*grid, rowId, "quantity"));
        line->AddChild("fee_name", platform::GbkToUtf8String(ClaimCellText(*grid, rowId, "fee_name")));
        line->AddChild("accounting_voucher", platform::GbkToUtf8String(ClaimCellText(*grid, rowId, "accounting_voucher")));
        line->AddChild("remark", platform::GbkToUtf8String(ClaimCellText(*grid, rowId, "remark")));
        line->AddChild("claimant", claimant.str());
        line->AddChild("op_date", opDate.str());
        line->AddChild("transport_id", m_transportId.str());
        line->AddChild("department_id", department);
        line->AddChild("iseq", std::to_string(++seq));
    }
    if (seq == 0)
        return nullptr;
    return lines;
}

void CRZTMSTransportExpenseInputDlg::SaveForm(int /*code*/, int id)
{
    CControlItem* form = FindItem(kTable);
    if (m_tableName.IsEmpty() || form == nullptr || !CheckRequiredFields())
        return;
    if (!IsPositiveIntString(m_transportId.str()))
        return;
    CAPPParamItem header;
    form->CollectParams(&header, TRUE);
    const CAPPParamItem* values = header.FindChild(kTable);
    if (values == nullptr)
        values = header.FindChild("item");
    if (values == nullptr)
        values = &header;
    std::unique_ptr<CAPPParamItem> lines =
        CollectClaimLines(CString(values->GetChildValue("claimant").c_str()), CString(values->GetChildValue("op_date").c_str()));
    if (lines == nullptr)
        return;
    EnableItemById(id, FALSE);
    EnableItemById(1470, FALSE);
    CAPPParamItem request;
    request.AppendChild(lines.release());
    (void)PostSave(m_apiPaths[2], kSaveTag, &request, 0);
}

void CRZTMSTransportExpenseInputDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    if (reply == nullptr || GetParamValue(reply, "tag") != kSaveTag)
        return;
    // The claims are stored: the expense list hears of them, and the form stays locked until
    // 修改, so that the same lines are not booked twice by a second click.
    if (CAPPParamItem* items = reply->FindChild("items"))
        AfterRequest(kList, GetParamValue(reply, "api").c_str(), items);
    m_editNew = 0;
    m_editModify = 0;
    if (CControlItem* form = FindItem(kTable)) {
        form->ClearModified();
        item_windows::Enable(*form, FALSE);
    }
    ResetItemStates();
}

void CRZTMSTransportExpenseInputDlg::UpdateButtons()
{
    const CMyListCtrl* grid = FeeGrid();
    const CControlItem* list = FindItemIn(m_tableName, kList);
    EnableItemById(1903, grid != nullptr && grid->GetSelectedItem() != 0 ? TRUE : FALSE);
    EnableItemById(1901, list != nullptr && list->modified_count > 0 ? TRUE : FALSE);
    EnableItemById(1938, m_editModify ? FALSE : TRUE);
    EnableItemById(1912, TRUE);
    EnableItemById(1936, TRUE);
}
