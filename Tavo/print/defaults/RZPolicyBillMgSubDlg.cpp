#include "Tavo/print/defaults/RZPolicyBillMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <algorithm>

namespace
{

// 余额查询 and 充值, beside the balance, for every user.
const ToolButtonDef kBalanceTools[] = {
    {.id = kCmdServiceAccountBalance, .caption = "余额查询"},
    {.id = kCmdOilCardRecharge, .caption = "充值"},
};

const ApiPathDef kPolicyPaths[] = {{kPathMainQuery, "/api/queryPolicyBill"}};

// After the insurance period; the state is picked from the service's constants and sent by code.
const QueryFieldDef kPolicyBar[] = {
    {.name = "policy_number", .caption = "保单单号:", .ownField = true, .length = 64},
    {.name = "order_number", .caption = "运输单号:", .ownField = true, .length = 64},
    {.name = "policy_bill_state",
     .caption = "状态:",
     .kind = "combo",
     .constantType = "policy_bill_state",
     .ownField = true,
     .length = 64},
};

const ListPageDef kPolicyPage{
    .table = "POLICY_BILL",
    .mainList = CRZPolicyBillMgSubDlg::kList,
    .uiTable = "ui_table_policy_bill",
    .caption = "保单列表:",
    .stateField = "policy_bill_state",
    .profileSection = "/tms/policy_bill_mg",
    .paths = kPolicyPaths,
    .tools = kBalanceTools,
    .queryFields = kPolicyBar,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80, .plain = true},
    .flatGrid = false,
    .dateCaption = "投保日期",
    .captionRow = {.listGap = 5, .textRoom = 30, .excelOnRow = true},
    .ticks = false,
    .paletteGridLines = false,
    // The balance row places them (AddBalanceRow).
    .ownToolRow = true,
};

} // namespace

CRZPolicyBillMgSubDlg::CRZPolicyBillMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kPolicyPage)
{
}

void CRZPolicyBillMgSubDlg::OnLayout()
{
    CRZMainClientSubDlg::OnLayout();
    if (const CControlItem* list = FindItem(kList))
        AddBalanceRow(list->value_rc);
}

void CRZPolicyBillMgSubDlg::AddBalanceRow(const CRect& gridRect)
{
    const int top = gridRect.top;
    CControlItem* account = FindItem("SERVICE_ACCOUNT");
    if (account == nullptr) {
        account = new CControlItem;
        account->name = "SERVICE_ACCOUNT";
        account->type = "container";
        account->db_type = "table";
        if (CControlItem* balance = account->AddItem("balance", "保险余额:", "", "money", "edit", 20))
            balance->fmt |= kFmtReadOnly;
        AddItem(account);
    }
    if (CControlItem* balance = account->FindItemSz("balance")) {
        balance->name_rc.SetRect(300, top - 24, 380, top - 4);
        balance->value_rc.SetRect(380, top - 24, 500, top - 4);
    }
    MakeItemWindow(account);
    // 2 px above the list, or as far as the buttons have grown with the font setting.
    const int toolsHeight = static_cast<int>(CaptionRowButtonSize(*this, false).cy);
    (void)PlaceToolButtons(*this, 508, top - std::max(26, toolsHeight), kBalanceTools, 24);
}

void CRZPolicyBillMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CRZTable* record = GetCurrentRecord(FindItem(kList));
    if (record == nullptr || record->GetValue("id").IsEmpty())
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.SetField("id", record->GetValue("id"));
    const CSize size = FitSizeToScreen(800, 760);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CPolicyBillDlg", args);
}

template <>
const PageRegistration kPageRegistration<CRZPolicyBillMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 285,
                                       .keys = "policy_order_mg",
                                       .title = "保单管理",
                                       .className = "CRZPolicyBillMgSubDlg",
                                       .tile = {.icon = 448, .iconColor = kPaletteDarkOrangeTile}};
    RegisterPageWithOpenArgs<CRZPolicyBillMgSubDlg>(kRow);
}};
