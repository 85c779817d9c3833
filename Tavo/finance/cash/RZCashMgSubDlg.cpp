// The cash receipt page: its def (one query row, the read-only grid with its filter row, the
// action buttons by right) and the receipt editor of a row.

#include "Tavo/finance/cash/RZCashMgSubDlg.h"

#include "Tavo/finance/cash/CashReceiptButtons.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

namespace
{

using Page = CRZCashMgSubDlg;

const QueryFieldDef kCashBar[] = {
    {.name = "consignor_name", .kind = "combo", .lookupTable = true},
    {.name = "fee_code", .kind = "combo", .pickOnly = true, .emptyEntry = true},
    {.name = "payment_type", .kind = "combo", .pickOnly = true, .emptyEntry = true},
    {.name = "cash_status", .kind = "combo", .narrow = true, .emptyEntry = true},
};

// By the receipts' own rules (UpdateButtons); 交账 starts a hand-over sheet.
const ToolButtonDef kCashTools[] = {
    {.id = kCmdInvalidate, .caption = "作废", .right = "rz_cash_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_cash_delete"},
    {.id = kCmdNew, .caption = "交账", .right = "rz_handover_insert", .gap = 8, .enable = ToolEnable::Always},
};

const ApiPathDef kCashPaths[] = {
    {kPathMainQuery, "/api/queryRZCash"},
    {kPathInvalidate, "/api/invalidRZCash"},
    {kPathDelete, "/api/deleteRZCash"},
};

const ListPageDef kCashPage{
    .table = "RZ_CASH",
    .mainList = Page::kList,
    .uiTable = "ui_cash_s_order",
    .caption = "费用表:",
    .stateField = "cash_status",
    .paths = kCashPaths,
    .tools = kCashTools,
    .queryFields = kCashBar,
    .excelKind = 1,
    .minCaption = 80,
    .flatGrid = false,
    .dateCaption = "收款日期从:",
    .paletteGridLines = false,
    .band = &kReceiptBandForm,
    .listFlags = kFmtListFilterRow,
    .uneditableGrid = true,
};

} // namespace

CRZCashMgSubDlg::CRZCashMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kCashPage)
{
}

void CRZCashMgSubDlg::UpdateButtons()
{
    UpdateCashReceiptButtons(*this);
    EnableToolButtons(*this, kCashTools);
}

void CRZCashMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->name == kList && list->window != nullptr)
        OpenCashReceipt(3);
}

int CRZCashMgSubDlg::OnCommandId(int code, int id)
{
    if (id != kCmdNew)
        return CRZMainClientSubDlg::OnCommandId(code, id);
    if (HasPermission("rz_handover_insert"))
        OpenHandoverDlg(1);
    return 1;
}
