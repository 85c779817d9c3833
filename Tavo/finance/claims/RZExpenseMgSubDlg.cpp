// CRZExpenseMgSubDlg: "报销申请", the expense claims listed by date, claimant, approval state and
// closing; claims are created (after their type is chosen) and opened in the claim editor,
// submitted for approval and withdrawn, invalidated while still the claimant's and deleted once
// invalid; the approvers, the expense types and their fee items are reached from here. Here are
// its class, its def (query bar, grid and tool buttons by right) and its registration: the class
// has no header, since nothing else names it but by its registered name.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/charges/FeeListPage.h"
#include "Tavo/finance/claims/ClaimRules.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

class CRZExpenseMgSubDlg : public CFeeListPage
{
  public:
    static constexpr const char* kList = "ui_table_rz_expense_mg";
    static constexpr const char* kLayout = "ui_table_rz_expense";

    explicit CRZExpenseMgSubDlg(CWnd* pParentWnd = nullptr);

    // The expense types, modal.
    void OpenExpenseTypes();
    // The fee items of one expense type, chosen first.
    void OpenFeeItems();
};

namespace
{

using ExpensePage = CRZExpenseMgSubDlg;

const QueryFieldDef kClaimBar[] = {
    {.name = "person", .kind = "combo"},
    {.name = "approve_state", .kind = "combo", .narrow = true},
    // Chosen by code, "2" for 全部.
    {.name = "is_closed",
     .kind = "combo",
     .halfCaption = true,
     .narrow = true,
     .fill = &CMyDialog::FillClosedFilterCombo},
};

// 新建 always, the others by the acting rows.
const ToolButtonDef kClaimTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "expense_insert", .enable = ToolEnable::Always},
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "expense_invalid",
     .handler = PageCommand(&CFeeListPage::InvalidateActing)},
    {.id = kCmdDelete, .caption = "删除", .right = "expense_delete"},
    {.id = kCmdSubmitForApproval, .caption = "提交", .right = "expense_submit"},
    {.id = kCmdCancelSubmission, .caption = "撤回", .right = "expense_unsubmit"},
    {.id = kCmdApprovalSettings, .caption = "审批设置", .right = "approve_auth_set", .gap = 8},
    {.id = kCmdExpenseTypes,
     .caption = "类型管理",
     .right = "expense_type_mg",
     .gap = 8,
     .handler = PageCommand(&ExpensePage::OpenExpenseTypes)},
    {.id = kCmdFeeItems,
     .caption = "费用管理",
     .right = "fee_item_mg",
     .handler = PageCommand(&ExpensePage::OpenFeeItems)},
};

const ApiPathDef kClaimPaths[] = {
    {kPathMainQuery, "/api/v1/queryExpense"},   {kPathInvalidate, "/api/v1/invalidExpense"},
    {kPathDelete, "/api/v1/deleteExpense"},     {kPathSubmit, "/api/v1/submitExpense"},
    {kPathUnsubmit, "/api/v1/unsubmitExpense"},
};

const char* const kClaimEvents[] = {"rz_expense"};

// The bar's hidden condition, sent with every query.
const FixedQueryDef kClaimFixed[] = {{"shipping_order_state", "waiting"}};

const ListPageDef kClaimPage = FeeListDef({
    .table = "RZ_EXPENSE",
    .mainList = ExpensePage::kList,
    .uiTable = ExpensePage::kLayout,
    .caption = "报销申请表:",
    .stateField = "approve_state",
    .paths = kClaimPaths,
    .events = kClaimEvents,
    .tools = kClaimTools,
    .queryFields = kClaimBar,
    .fixedQuery = kClaimFixed,
    .dateCaption = "报销日期从",
});

void EnableByClaims(CRZMainClientSubDlg& page, CControlItem* list)
{
    ClaimCensus census;
    (void)ForEachActingRow(page, list, [&](const CRZTable& record, bool) { CountClaim(census, record); });
    const ClaimListButtons buttons = ClaimListButtonsOf(census);
    SetToolStates(page, {
                            {kCmdSubmitForApproval, buttons.submit},
                            {kCmdInvalidate, buttons.invalidate},
                            {kCmdCancelSubmission, buttons.withdraw},
                            {kCmdDelete, buttons.remove},
                        });
}

const FeeListType kClaims{
    .page = kClaimPage,
    .insertRight = "expense_insert",
    .openEditor = [](CRZMainClientSubDlg& page, int mode) { page.NewExpense(mode); },
    .enableByRows = &EnableByClaims,
    .invalidatable = &IsClaimInvalidatable,
};

} // namespace

CRZExpenseMgSubDlg::CRZExpenseMgSubDlg(CWnd* pParentWnd) : CFeeListPage(pParentWnd, kClaims)
{
}

void CRZExpenseMgSubDlg::OpenExpenseTypes()
{
    DialogOpenArgs args = FittedOpenArgs(*this, 1000, 700);
    (void)OpenDialogModal("CRZExpenseTypeMgDlg", args);
}

void CRZExpenseMgSubDlg::OpenFeeItems()
{
    DialogOpenArgs picker = SizedOpenArgs(this, 480, 400);
    CRZTable chosen;
    if (OpenDialogModal("CSelectExpenseTypeDlg", picker, &chosen) != IDOK)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1000, 700);
    args.SetField("expense_type_id", chosen.GetValue("id"));
    args.SetField("name", chosen.GetValue("name"));
    (void)OpenDialogModal("CRZFeeItemMgDlg", args);
}

template <>
const PageRegistration kPageRegistration<CRZExpenseMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 297,
                                       .keys = "expense_mg",
                                       .title = "报销申请",
                                       .className = "CRZExpenseMgSubDlg",
                                       .tile = {.icon = 480, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZExpenseMgSubDlg>(kRow);
}};
