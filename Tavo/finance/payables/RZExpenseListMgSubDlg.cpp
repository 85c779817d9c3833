// CRZExpenseListMgSubDlg: the payables "应付管理": listed by booking date, supplier, fee and
// verification, verified and unverified, invalidated while unverified and entered by hand,
// deleted once invalid, and opened in the payable editor. Here are its class, its def (query
// bar, grid and tool buttons by right) and its registration: the class has no header, since
// nothing else names it but by its registered name.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/charges/FeeListPage.h"
#include "Tavo/finance/payables/PayableRules.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"

class CRZExpenseListMgSubDlg : public CFeeListPage
{
  public:
    static constexpr const char* kList = "ui_table_expense_list_mg";
    static constexpr const char* kLayout = "ui_expense_list";

    explicit CRZExpenseListMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
};

namespace
{

using ExpenseListPage = CRZExpenseListMgSubDlg;

const QueryFieldDef kPayableBar[] = {
    {.name = "supplier_name",
     .kind = "combo",
     .lookupKey = "name",
     .lookupShown = "name",
     .lookupTable = true},
    {.name = "fee_code"},
    // Chosen by code, "2" for 全部.
    {.name = "is_verified", .kind = "combo", .narrow = true, .fill = &CMyDialog::FillVerifiedFilterCombo},
};

// By the acting rows; 作废 takes the current row alone, only one that may still be invalidated.
const ToolButtonDef kPayableTools[] = {
    {.id = kCmdVerify, .caption = "审核", .right = "v2_expense_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "v2_expense_unverify"},
    {.id = kCmdInvalidateEntry,
     .caption = "作废",
     .right = "v2_expense_invalid",
     .handler = PageCommand(&CFeeListPage::InvalidateCurrentRow)},
    {.id = kCmdDelete, .caption = "删除", .right = "v2_expense_delete"},
};

const ApiPathDef kPayablePaths[] = {
    {kPathMainQuery, "/api/v2/queryExpense"},   {kPathInvalidate, "/api/v2/invalidExpense"},
    {kPathDelete, "/api/v2/deleteExpense"},     {kPathVerify, "/api/v2/verifyExpense"},
    {kPathUnverify, "/api/v2/unverifyExpense"},
};

const char* const kPayableEvents[] = {"expense_list"};

const ListPageDef kPayablePage = FeeListDef({
    .table = "EXPENSE_LIST",
    .mainList = ExpenseListPage::kList,
    .uiTable = ExpenseListPage::kLayout,
    .caption = "费用表:",
    .paths = kPayablePaths,
    .events = kPayableEvents,
    .tools = kPayableTools,
    .queryFields = kPayableBar,
    .dateCaption = "记账日期:",
    .captionRow = {.bandWidth = 80},
});

void EnableByPayables(CRZMainClientSubDlg& page, CControlItem* list)
{
    PayableCensus census;
    (void)ForEachActingRow(page, list, [&](const CRZTable& record, bool) { CountPayable(census, record); });
    const PayableButtons buttons = PayableButtonsOf(census);
    SetToolStates(page, {
                            {kCmdVerify, buttons.verify},
                            {kCmdUnverify, buttons.unverify},
                            {kCmdInvalidateEntry, buttons.invalidate},
                            {kCmdDelete, buttons.remove},
                        });
}

// Payables are made from their orders, never on this list.
const FeeListType kPayables{
    .page = kPayablePage,
    .insertRight = nullptr,
    .openEditor = [](CRZMainClientSubDlg& page, int mode) { page.OpenWmsOrderExpenseItem(mode, nullptr); },
    .enableByRows = &EnableByPayables,
    .invalidatable = &IsInvalidatablePayable,
};

} // namespace

CRZExpenseListMgSubDlg::CRZExpenseListMgSubDlg(CWnd* pParentWnd) : CFeeListPage(pParentWnd, kPayables)
{
}

int CRZExpenseListMgSubDlg::OnCommandId(int code, int id)
{
    // No recalculation or adjustment is defined for payables; the list's freight recalculation
    // must not run in their place.
    if (id == kCmdCalculateFees || id == kCmdAdjustFees)
        return 1;
    return CFeeListPage::OnCommandId(code, id);
}

template <>
const PageRegistration kPageRegistration<CRZExpenseListMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 173,
                                       .keys = "v2_expense_mg",
                                       .title = "应付管理",
                                       .width = 100,
                                       .className = "CRZExpenseListMgSubDlg",
                                       .tile = {.icon = 363, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZExpenseListMgSubDlg>(kRow);
}};
