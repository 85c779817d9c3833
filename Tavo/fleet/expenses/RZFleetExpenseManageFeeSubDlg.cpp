#include "Tavo/fleet/expenses/RZFleetExpenseManageFeeSubDlg.h"

#include "Tavo/fleet/expenses/FleetExpenseListForm.h"
#include "Tavo/framework/dialog/Commands.h"
#include "src/params/ParamItem.h"

namespace
{

// 单号, as the operating costs call their number, rather than the dispatch order's 派车单号.
const QueryFieldDef kManageFeeBar[] = {
    {.name = "number", .caption = "单号:", .captionLess = 20},
    kFleetFeeTypeField,
    {.name = "claimant", .kind = "combo", .captionLess = 20},
};

const ToolButtonDef kManageFeeTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "fleet_expense_insert", .sizedBy = "新建"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "fleet_expense_invalid", .sizedBy = "作废"},
    {.id = kCmdDelete, .caption = "删除", .right = "fleet_expense_delete", .sizedBy = "删除"},
};

const ApiPathDef kManageFeePaths[] = {
    {kPathMainQuery, "/api/queryExpense"},
    {kPathInvalidate, "/api/invalidExpense"},
    {kPathDelete, "/api/deleteExpense"},
};

const char* const kManageFeeEvents[] = {"event_department_changed", "dispatch_expense"};

// A bar item without a window: every query of the bar carries it.
const FixedQueryDef kManageFeesOnly[] = {{"is_manage_fee", "1"}};

// The buttons 10 px after the caption, centred in the caption row.
const ListPageDef kManageFeePage = FleetExpenseListForm({
    .table = "DISPATCH_EXPENSE",
    .mainList = CRZFleetExpenseManageFeeSubDlg::kList,
    .uiTable = "ui_table_dispatch_expense",
    .profileSection = "/fleet/fleet_expense_manage_fee_mg",
    .paths = kManageFeePaths,
    .events = kManageFeeEvents,
    .tools = kManageFeeTools,
    .queryFields = kManageFeeBar,
    .fixedQuery = kManageFeesOnly,
    .toolRow = {.centred = true},
    .lookups = {.feeTypes = true},
});

} // namespace

CRZFleetExpenseManageFeeSubDlg::CRZFleetExpenseManageFeeSubDlg(CWnd* pParentWnd)
    : CRZMainSubDlg(pParentWnd, kManageFeePage)
{
}

void CRZFleetExpenseManageFeeSubDlg::AddQueryType(CAPPParamItem* params)
{
    CRZMainSubDlg::AddQueryType(params);
    if (params != nullptr)
        params->SetChildValue("is_manage_fee", "1");
}
