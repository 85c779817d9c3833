/*
 * Sets up the list of expense records of both kinds, with the commands to verify, write off,
 * settle, invalidate and delete them. The tables describe the page to the write-off base class,
 * which gets every command except the two type-management ones handled here. The page also
 * registers itself, so it can be opened on its own as well as inside a tab sheet.
 */
#include "Tavo/fleet/expenses/RZFleetExpenseSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/expenses/FleetExpenseListForm.h"
#include "Tavo/fleet/expenses/FleetExpenseTypeCommands.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

namespace
{

// The expense kind filter: every expense, operating fees or management fees.
void FillManageFeeFilter(CControlItem* item)
{
    (void)item->AddItem("-1", "全部", "-1", nullptr, nullptr, 0);
    (void)item->AddItem("0", "运营费", "0", nullptr, nullptr, 0);
    (void)item->AddItem("1", "管理费", "1", nullptr, nullptr, 0);
    // The codes are the filter's values: 全部 is "-1" and is chosen at the start, while 管理费 gives
    // "1", the same value the management-fee page fixes for its own queries.
    item->value = "-1";
}

// The claimant combo names its lookup columns here, id as the key and name as the text shown. The
// kind filter gets its entries from FillManageFeeFilter rather than from a lookup.
const QueryFieldDef kExpenseBar[] = {
    {.name = "is_manage_fee", .kind = "combo", .captionLess = 20, .fill = FillManageFeeFilter},
    kFleetFeeTypeField,
    {.name = "claimant", .kind = "combo", .captionLess = 20, .lookupKey = "id", .lookupShown = "name"},
};

// The write-off commands and 类型管理 stand a little apart from the record commands.
const ToolButtonDef kExpenseTools[] = {
    {.id = kCmdInvalidate, .caption = "作废", .right = "fleet_expense_invalid", .sizedBy = "作废"},
    {.id = kCmdDelete, .caption = "删除", .right = "fleet_expense_delete", .sizedBy = "删除"},
    {.id = kCmdVerify, .caption = "审核", .right = "fleet_expense_verify", .sizedBy = "审核"},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "fleet_expense_unverify",
     .sizedBy = "取消审核",
     .roomAfter = 8},
    {.id = kCmdBatchWriteOff,
     .caption = "批量核销",
     .right = "fleet_expense_verification",
     .sizedBy = "批量核销",
     .padded = true},
    {.id = kCmdWriteOff,
     .caption = "核销",
     .right = "fleet_expense_verification",
     .sizedBy = "核销",
     .roomAfter = 16},
    {.id = kCmdSettle, .caption = "结清", .right = "fleet_expense_close", .sizedBy = "结清"},
    {.id = kCmdUnsettle,
     .caption = "取消结清",
     .right = "fleet_expense_unclose",
     .sizedBy = "取消结清",
     .roomAfter = 8},
    kFleetExpenseTypesTool,
    kFleetFeeItemsTool,
};

// Verifying and settling each have a path for the way back, matching the paired buttons above.
// 批量核销 and 核销 have no path in this table; OnCommandId passes them to the write-off base class.
const ApiPathDef kExpensePaths[] = {
    {kPathMainQuery, "/api/queryExpense"},   {kPathInvalidate, "/api/invalidExpense"},
    {kPathDelete, "/api/deleteExpense"},     {kPathVerify, "/api/verifyExpense"},
    {kPathUnverify, "/api/unverifyExpense"}, {kPathClose, "/api/closeExpense"},
    {kPathUnclose, "/api/uncloseExpense"},
};

// "dispatch_expense" is also listened to by the management-fee page, which queries the same
// service for the same table.
const char* const kExpenseEvents[] = {"event_department_changed", "dispatch_expense"};

// 只显选中 close after the caption, the buttons centred in the caption row.
const ListPageDef kExpensePage = FleetExpenseListForm({
    .table = "DISPATCH_EXPENSE",
    .mainList = CRZFleetExpenseSubDlg::kList,
    .uiTable = "ui_table_dispatch_expense",
    .profileSection = "/fleet/fleet_expense_mg",
    .paths = kExpensePaths,
    .events = kExpenseEvents,
    .tools = kExpenseTools,
    .queryFields = kExpenseBar,
    .toolRow = {.gap = 4, .centred = true, .showSelectedCheck = true},
    .lookups = {.feeTypes = true},
});

} // namespace

CRZFleetExpenseSubDlg::CRZFleetExpenseSubDlg(CWnd* pParentWnd)
    : CRZFinanceVerificationSubDlg(pParentWnd, kExpensePage)
{
}

// The base version is deliberately not called, so nothing it would add reaches the query. With an
// empty m_queryType the parameters stay as they came, and a null params is accepted.
void CRZFleetExpenseSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params != nullptr && !m_queryType.IsEmpty())
        params->SetChildValue("rz_query_type", m_queryType.str());
}

int CRZFleetExpenseSubDlg::OnCommandId(int code, int id)
{
    // A refused or cancelled type command counts as handled too, and ends here.
    if (RunFleetExpenseTypeCommand(*this, id))
        return 1;
    return CRZFinanceVerificationSubDlg::OnCommandId(code, id);
}

template <>
const PageRegistration kPageRegistration<CRZFleetExpenseSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 308,
                                       .keys = "fleet_expense_mg",
                                       .title = "报销管理",
                                       .className = "CRZFleetExpenseSubDlg",
                                       .tile = {.icon = 397, .iconColor = kPaletteSandyBrownTile}};
    // The row is static, so it stays valid after this lambda returns.
    RegisterPage<CRZFleetExpenseSubDlg>(kRow);
}};
