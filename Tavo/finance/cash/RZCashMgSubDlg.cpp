// CRZCashMgSubDlg: "收款记录", the cash receipts filtered by date, consignor, fee, payment and
// state; ticked receipts are invalidated or deleted, 交账 starts a cash hand-over sheet and a row
// opens its receipt. Here are its class, its def (one query row, the read-only grid with its
// filter row, the action buttons by right) and its registration: the class has no header, since
// nothing else names it but by its registered name.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/cash/CashListPage.h"
#include "Tavo/finance/cash/CashReceiptButtons.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"

class CRZCashMgSubDlg : public CCashListPage
{
  public:
    static constexpr const char* kList = "ui_table_cash_list_mg";

    explicit CRZCashMgSubDlg(CWnd* pParentWnd = nullptr);

    void UpdateButtons() override;
};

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

const ListPageDef kCashPage = CashListDef({
    .table = "RZ_CASH",
    .mainList = Page::kList,
    .uiTable = "ui_cash_s_order",
    .stateField = "cash_status",
    .paths = kCashPaths,
    .tools = kCashTools,
    .queryFields = kCashBar,
    .dateCaption = "收款日期从:",
});

const CashListType kCashList{
    .page = kCashPage,
    .openRow = [](CRZMainClientSubDlg& page) { page.OpenCashReceipt(3); },
};

} // namespace

CRZCashMgSubDlg::CRZCashMgSubDlg(CWnd* pParentWnd) : CCashListPage(pParentWnd, kCashList)
{
}

void CRZCashMgSubDlg::UpdateButtons()
{
    UpdateCashReceiptButtons(*this);
    EnableToolButtons(*this, kCashTools);
}

template <>
const PageRegistration kPageRegistration<CRZCashMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 181,
                                       .keys = "rz_cash_mg",
                                       .title = "收款记录",
                                       .className = "CRZCashMgSubDlg",
                                       .tile = {.icon = 397, .iconColor = kPaletteSandyBrownTile}};
    RegisterPageWithOpenArgs<CRZCashMgSubDlg>(kRow);
}};
