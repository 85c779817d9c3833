// The transport expense list: configuration, the query bar, the list with its buttons by right,
// the opening look-ups, and the commands held to their buttons' rights.

#include "Tavo/tms/transports/RZTMSTransportExpenseMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/ChildPageTemplate.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>

namespace
{

constexpr int kClaimPageX = 10;
constexpr int kClaimPageY = 8;
constexpr int kClaimButtonGap = 6;
// Row ticks in the sequence cells and the totals band; the columns are the UI table's.
constexpr UINT kClaimListFormat = kFmtListCheckBoxes | kFmtNumeric;

struct ClaimButton {
    int id;
    const char* caption;
    const char* right;
    int roomBefore;
    bool wider; // a fifth wider than the common size
};

constexpr ClaimButton kClaimButtons[] = {
    {kCmdInvalidate, "作废", "transport_expense_invalid", 0, false},
    {kCmdDelete, "删除", "transport_expense_delete", 0, false},
    {kCmdVerify, "审核", "transport_expense_verify", 8, false},
    {kCmdUnverify, "取消审核", "transport_expense_unverify", 0, true},
    {kCmdBatchWriteOff, "批量核销", "transport_expense_verification", 0, true},
    {kCmdWriteOff, "核销", "transport_expense_verification", 0, false}};

constexpr const char* const kClaimValidity[] = {"", "全部", "0", "有效", "1", "作废"};

} // namespace

CRZTMSTransportExpenseMgSubDlg::CRZTMSTransportExpenseMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceVerificationSubDlg(pParentWnd)
{
    m_tableName = kTable;
    m_mainListName = kList;
    m_profileSection = "/transport_expense_mg";
    m_apiPaths[kPathMainQuery] = "/api/queryTransportExpense";
    m_apiPaths[kPathInvalidate] = "/api/invalidTransportExpense";
    m_apiPaths[kPathDelete] = "/api/deleteTransportExpense";
    m_apiPaths[kPathVerify] = "/api/verifyTransportExpense";
    m_apiPaths[kPathUnverify] = "/api/unverifyTransportExpense";
    m_pagingMode = 1;
    event_name = "rz_transport_expense";
}

std::unique_ptr<CMyDialog> CRZTMSTransportExpenseMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZTMSTransportExpenseMgSubDlg>(args.owner);
    ApplyDialogOpenArgs(*page, args);
    if (args.HasField("transport_id"))
        page->ScopeToTransport(args.GetField("transport_id"), args.GetField("t_number"));
    return page;
}

void CRZTMSTransportExpenseMgSubDlg::ScopeToTransport(const CString& transportId, const CString& transportNumber)
{
    m_transportId = transportId;
    // A window of its own: the page's template made a pop-up, under the detail dialogs' caption
    // band with its close button.
    RegisterChildPageTemplate();
    m_captionHeight = 30;
    m_captionStyle = 2;
    m_captionButtonFlags = 0x1;
    m_hasFrame = 1;
    // The band pushes the page down: the list ends that much higher, above the page bar.
    m_buttonMargin[2] = m_captionHeight + 4;
    m_captionText = "运输报销记录";
    if (!transportNumber.IsEmpty())
        m_captionText += CString("【") + transportNumber + CString("】");
}

BOOL CRZTMSTransportExpenseMgSubDlg::OnInitDialog()
{
    CRZFinanceVerificationSubDlg::OnInitDialog();
    if (IsTransportScoped()) {
        // The window is known by its caption, as the detail dialogs are.
        SetWindowText(m_captionText);
        CenterWindow();
    }
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("rz_transport_expense", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    FillDepartmentCombo(FindItemIn(m_queryContainerName, "department_id"));
    UpdateButtons();
    QueryFeeItems("fee_type", CString(), CString());
    QueryDriverNameCondition();
    QueryEmployeesByPosition(CString(), "claimant", false);
    return TRUE;
}

void CRZTMSTransportExpenseMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params != nullptr && !m_queryType.IsEmpty())
        params->SetChildValue("rz_query_type", m_queryType.str());
}

int CRZTMSTransportExpenseMgSubDlg::CollectQueryParams(CAPPParamItem* params)
{
    if (CRZFinanceVerificationSubDlg::CollectQueryParams(params) == 0)
        return 0;
    if (IsTransportScoped() && params != nullptr)
        params->SetChildValue("transport_id", m_transportId.str());
    return 1;
}

void CRZTMSTransportExpenseMgSubDlg::OnLayout()
{
    const int W = FitLabelWidth(80);
    const int F = FitDateWidth(100);
    const int h = m_queryItemHeight - 8;
    const int y = kClaimPageY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("fee_type") == nullptr;
    // A transport's claims are all listed, whenever they were made: that view has no dates.
    int x = kClaimPageX;
    if (!IsTransportScoped())
        x += AddDateRange(bar, "报销日期从:", W, F, kClaimPageX, y, h, false);
    const UITableDef* fields = theTableContainer.FindUITable(kLayout);
    const struct {
        const char* name;
        int captionWidth;
    } items[] = {{"fee_type", W}, {"claimant", W - 20}, {"is_invalid", W - 20}};
    for (const auto& spec : items) {
        CControlItem* item = bar->FindItemSz(spec.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = spec.name;
        }
        const int next = ApplyColumnDef(item, fields, "combo", x, y, spec.captionWidth, F, h, true);
        if (made) {
            const std::string name = spec.name;
            if (name == "fee_type") {
                item->displayname = "费用类型";
                item->db_type = "string";
                item->table_code_item_name = "fee_type";
                item->table_descr_item_name = "fee_name";
            } else if (name == "claimant") {
                item->table_code_item_name = "id";
                item->table_descr_item_name = "name";
            } else {
                item->displayname = "状态:";
                // A text value, so that 全部 sends no condition where a flag would send "0".
                item->db_type = "string";
                item->table_name.Empty();
                item->fmt |= (kFmtReadOnly | kFmtCoded);
                for (size_t n = 0; n + 1 < std::size(kClaimValidity); n += 2)
                    (void)item->AddItem(kClaimValidity[n], kClaimValidity[n + 1], kClaimValidity[n], nullptr,
                                        nullptr, 0);
            }
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
        }
        x = next;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* validity = bar->FindItemSz("is_invalid"); firstPass && validity != nullptr)
        item_windows::FillComboFromLookup(*validity);
    if (CControlItem* department = AddDepartmentCombo(x, y, W - 20, F, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);

    const int listY = y + m_queryItemHeight + kListCaptionHeight;
    CControlItem* list =
        PlaceTmsPageGrid(*this, {kList, kTable, kLayout, "报销记录:", kClaimListFormat}, kClaimPageX, listY);
    list->name_rc.SetRect(kClaimPageX, listY - kListCaptionHeight, kClaimPageX + 90, listY);
    const int after = AddExpenseButtons(list->value_rc.left + 100, listY - kListCaptionHeight);
    (void)AddShowSelectedOnlyCheck(after + 16, listY - kListCaptionHeight + 2);
    MakeItemWindow(FindItem("show_select_only"));
    AddExcelButtons(list, 1, listY - kListCaptionHeight, list->value_rc.right, kCmdExportWorkbook,
                    kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZFinanceVerificationSubDlg::OnLayout();
}

int CRZTMSTransportExpenseMgSubDlg::AddExpenseButtons(int x, int top)
{
    int w = 40;
    int h = 22;
    (void)MeasureButtonText("small_button", "作废", w, h, nullptr);
    w = std::max(PadTextWidth(w), 40);
    h = std::max(h, 22);
    const int y = top + (kListCaptionHeight - h) / 2;
    for (const ClaimButton& button : kClaimButtons) {
        if (!HasPermission(button.right))
            continue;
        x += button.roomBefore;
        // A caption wider than the common size widens its button rather than being cut.
        int own = 0;
        int ownHeight = 0;
        (void)MeasureButtonText("small_button", button.caption, own, ownHeight, nullptr);
        const int width = std::max(button.wider ? w + w / 5 : w, PadTextWidth(own));
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem("small_button", button.caption, button.id, x, y, width, h);
        item->name_rc.SetRect(x, y, x + width, y + h);
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->MoveWindow(x, y, width, h, TRUE);
        MakeItemWindow(item);
        x += width + kClaimButtonGap;
    }
    return x;
}

int CRZTMSTransportExpenseMgSubDlg::OnCommandId(int code, int id)
{
    // A command arriving by key or posted message is held to its button's right.
    for (const ClaimButton& button : kClaimButtons) {
        if (button.id == id && !HasPermission(button.right))
            return 1;
    }
    // Verification asks first, naming how many claims it takes.
    if (id == kCmdVerify) {
        VerifyChecked(code, id);
        return 1;
    }
    if (id == kCmdUnverify) {
        UnverifyChecked(code, id);
        return 1;
    }
    return CRZFinanceVerificationSubDlg::OnCommandId(code, id);
}
