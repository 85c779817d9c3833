// The claim list: its def (query bar, grid and tool buttons by right), the claim editor of a new
// or current claim, and the actions over ticked rows.

#include "Tavo/finance/claims/RZExpenseMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/finance/claims/ClaimRules.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

using Page = CRZExpenseMgSubDlg;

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

// By the claims' own rules (UpdateButtons).
const ToolButtonDef kClaimTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "expense_insert"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "expense_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "expense_delete"},
    {.id = kCmdSubmitForApproval, .caption = "提交", .right = "expense_submit"},
    {.id = kCmdCancelSubmission, .caption = "撤回", .right = "expense_unsubmit"},
    {.id = kCmdApprovalSettings, .caption = "审批设置", .right = "approve_auth_set", .gap = 8},
    {.id = kCmdExpenseTypes, .caption = "类型管理", .right = "expense_type_mg", .gap = 8},
    {.id = kCmdFeeItems, .caption = "费用管理", .right = "fee_item_mg"},
};

const ApiPathDef kClaimPaths[] = {
    {kPathMainQuery, "/api/v1/queryExpense"},   {kPathInvalidate, "/api/v1/invalidExpense"},
    {kPathDelete, "/api/v1/deleteExpense"},     {kPathSubmit, "/api/v1/submitExpense"},
    {kPathUnsubmit, "/api/v1/unsubmitExpense"},
};

const char* const kClaimEvents[] = {"rz_expense"};

const ListPageDef kClaimPage{
    .table = "RZ_EXPENSE",
    .mainList = Page::kList,
    .uiTable = Page::kLayout,
    .caption = "报销申请表:",
    .stateField = "approve_state",
    .paths = kClaimPaths,
    .events = kClaimEvents,
    .tools = kClaimTools,
    .queryFields = kClaimBar,
    .excelKind = 1,
    .minCaption = 80,
    .departmentCombo = true,
    .departmentCaptionLess = 20,
    .flatGrid = false,
    .dateCaption = "报销日期从",
    .paletteGridLines = false,
    .band = &kChargeBandForm,
    .listFlags = kFmtFramed,
};

} // namespace

CRZExpenseMgSubDlg::CRZExpenseMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kClaimPage)
{
}

int CRZExpenseMgSubDlg::CollectQueryParams(CAPPParamItem* params)
{
    const int result = CRZMainClientSubDlg::CollectQueryParams(params);
    // The bar's hidden condition, sent with every query.
    if (params != nullptr)
        params->SetChildValue("shipping_order_state", "waiting");
    return result;
}

void CRZExpenseMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    ClaimCensus census;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) { CountClaim(census, record); });
    const ClaimListButtons buttons = ClaimListButtonsOf(census);
    const auto enable = [&](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(1900, true);
    enable(1630, buttons.submit);
    enable(1450, buttons.invalidate);
    enable(1631, buttons.withdraw);
    enable(1903, buttons.remove);
}

void CRZExpenseMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    // F5 without the 新建 button is refused like the missing button.
    if (!HasPermission("expense_insert"))
        return;
    NewExpense(1);
}

void CRZExpenseMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    NewExpense(3);
}

int CRZExpenseMgSubDlg::OnCommandId(int code, int id)
{
    // A command reaches here from its button, a key or a post: the right is checked again.
    if (ToolRefused(kClaimTools, id))
        return 1;
    switch (id) {
    case kCmdInvalidate:
        InvalidateEditable();
        return 1;
    case kCmdExpenseTypes: {
        DialogOpenArgs args;
        args.owner = this;
        const CSize size = FitSizeToScreen(1000, 700);
        args.width = size.cx;
        args.height = size.cy;
        (void)OpenDialogModal("CRZExpenseTypeMgDlg", args);
        return 1;
    }
    case kCmdFeeItems:
        OpenFeeItems();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZExpenseMgSubDlg::InvalidateEditable()
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool) {
        const CString id = record.GetValue("id");
        if (IsClaimInvalidatable(record) && IsPositiveIntString(id.str()))
            items->AddObject("item")->AddChild("id", id.str());
    });
    if (items->children.empty())
        return;
    CString question;
    question.Format("您确认要【作废】所选的%d条记录吗？", static_cast<int>(items->children.size()));
    if (AskYesNo(question) != 1)
        return;
    PostSave(m_apiPaths[kPathInvalidate], kList, &request, 0);
}

void CRZExpenseMgSubDlg::OpenFeeItems()
{
    DialogOpenArgs picker;
    picker.owner = this;
    picker.width = 480;
    picker.height = 400;
    CRZTable chosen;
    if (OpenDialogModal("CSelectExpenseTypeDlg", picker, &chosen) != IDOK)
        return;
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(1000, 700);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("expense_type_id", chosen.GetValue("id"));
    args.SetField("name", chosen.GetValue("name"));
    (void)OpenDialogModal("CRZFeeItemMgDlg", args);
}
