// The claim list: query bar, grid and tool buttons by right, the claim editor of a new or
// current claim, and the actions over ticked rows.

#include "Tavo/finance/claims/RZExpenseMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/finance/claims/ClaimRules.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kClaimPageX = 10;
constexpr int kClaimPageY = 8;
constexpr int kClaimCaptionBand = 30;

const CaptionRowButton kClaimButtons[] = {
    {kCmdNew, "新建", "expense_insert", 0},
    {kCmdInvalidate, "作废", "expense_invalid", 0},
    {kCmdDelete, "删除", "expense_delete", 0},
    {kCmdSubmitForApproval, "提交", "expense_submit", 0},
    {kCmdCancelSubmission, "撤回", "expense_unsubmit", 0},
    {kCmdApprovalSettings, "审批设置", "approve_auth_set", 8},
    {kCmdExpenseTypes, "类型管理", "expense_type_mg", 8},
    {kCmdFeeItems, "费用管理", "fee_item_mg", 0},
};

const CaptionRowButton* ClaimButtonOf(int id)
{
    for (const CaptionRowButton& button : kClaimButtons)
        if (button.id == id)
            return &button;
    return nullptr;
}

} // namespace

CRZExpenseMgSubDlg::CRZExpenseMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_EXPENSE";
    m_mainListName = kList;
    m_stateField = "approve_state";
    m_apiPaths[kPathMainQuery] = "/api/v1/queryExpense";
    m_apiPaths[kPathInvalidate] = "/api/v1/invalidExpense";
    m_apiPaths[kPathDelete] = "/api/v1/deleteExpense";
    m_apiPaths[kPathSubmit] = "/api/v1/submitExpense";
    m_apiPaths[kPathUnsubmit] = "/api/v1/unsubmitExpense";
}

BOOL CRZExpenseMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_expense", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZExpenseMgSubDlg::OnLayout()
{
    TakeClientSizeAsRequested();
    const int c = FitLabelWidth(80);
    const int f = FitDateWidth(100);
    const int h = m_queryItemHeight > 0 ? std::min(m_queryItemHeight, 32) : 32;
    AddQueryBar(c, f, h);

    const int listY = kClaimPageY + h + kClaimCaptionBand;
    // Check boxes in the sequence cells and the filter row.
    CControlItem* list = PlaceListItem(kList, kLayout, m_tableName,
                                       "报销申请表:", kFmtFramed | kFmtListCheckBoxes, kClaimPageX, listY);
    list->name_rc.SetRect(kClaimPageX, listY - kClaimCaptionBand, kClaimPageX + 100, listY);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddToolButtons();
    AddExcelButtons(list, 1, listY - kClaimCaptionBand, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZExpenseMgSubDlg::AddQueryBar(int c, int f, int h)
{
    const int y = kClaimPageY;
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "table";
        bar->db_type = "table";
        AddItem(bar);
    }
    int x = kClaimPageX;
    x += AddDateRange(bar, "报销日期从", c, f, x, y, h, false);
    const bool firstPass = bar->FindItemSz("person") == nullptr;
    const auto field = [&](const char* name, const char* kind, int captionWidth, int valueWidth) -> CControlItem* {
        CControlItem* item = bar->FindItemSz(name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = name;
        }
        x = ApplyColumnDef(item, layout, kind, x, y, captionWidth, valueWidth, h, true);
        ItemFaceColor(*item) = kPaletteFace;
        if (made && !bar->AddChild(item)) {
            delete item;
            return nullptr;
        }
        return item;
    };
    (void)field("person", "combo", c, f);
    (void)field("approve_state", "combo", c, f / 2 + 16);
    CControlItem* closed = field("is_closed", "combo", c / 2, f / 2 + 16);
    if (closed != nullptr && firstPass) {
        // Chosen by code, "2" for 全部, whatever lookup the layout gives the column.
        closed->db_type = "string";
        closed->table_name.Empty();
        closed->fmt = (closed->fmt & ~0x9u) | 0x2;
        closed->RemoveAllChildren();
        FillClosedFilterCombo(closed);
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (closed != nullptr && firstPass)
        item_windows::FillComboFromLookup(*closed);
    if (CControlItem* department = AddDepartmentCombo(x, y, c - 20, f, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);
}

int CRZExpenseMgSubDlg::CollectQueryParams(CAPPParamItem* params)
{
    const int result = CRZMainClientSubDlg::CollectQueryParams(params);
    // The bar's hidden condition, sent with every query.
    if (params != nullptr)
        params->SetChildValue("shipping_order_state", "waiting");
    return result;
}

void CRZExpenseMgSubDlg::AddToolButtons()
{
    const CControlItem* list = FindItem(kList);
    if (list == nullptr)
        return;
    const CSize size = CaptionRowButtonSize(*this, false);
    const int top = list->name_rc.top + (list->name_rc.Height() - static_cast<int>(size.cy)) / 2;
    (void)PlaceCaptionRowButtons(*this, list->value_rc.left + 10 + 100, top, size, 6, kClaimButtons,
                                 std::size(kClaimButtons));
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
    if (const CaptionRowButton* button = ClaimButtonOf(id); button != nullptr && !HasPermission(button->right))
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
