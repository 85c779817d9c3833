#include "Tavo/print/defaults/RZPolicyBillMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

constexpr int kPolicyX = 10;
constexpr int kPolicyY = 8;
constexpr int kPolicyBarHeight = 32;
constexpr int kPolicyCaptionRow = 28;

// 余额查询 and 充值, beside the balance, for every user.
const ToolButtonDef kBalanceTools[] = {
    {.id = kCmdServiceAccountBalance, .caption = "余额查询"},
    {.id = kCmdOilCardRecharge, .caption = "充值"},
};

const ApiPathDef kPolicyPaths[] = {{kPathMainQuery, "/api/queryPolicyBill"}};

const ListPageDef kPolicyPage{
    .table = "POLICY_BILL",
    .mainList = CRZPolicyBillMgSubDlg::kList,
    .uiTable = "ui_table_policy_bill",
    .caption = "保单列表:",
    .stateField = "policy_bill_state",
    .profileSection = "/tms/policy_bill_mg",
    .paths = kPolicyPaths,
    .tools = kBalanceTools,
    .layout = ListLayout::Own,
    .flatGrid = false,
};

} // namespace

CRZPolicyBillMgSubDlg::CRZPolicyBillMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kPolicyPage)
{
}

void CRZPolicyBillMgSubDlg::OnLayout()
{
    CSize measured;
    MeasureText("对账日期", measured);
    const int W = std::max(80, static_cast<int>(measured.cx) + 4);
    MeasureTextExact("2017-07-21", measured);
    // A larger font needs a wider box for the whole date.
    const int D = FitDateWidth(std::max(100, static_cast<int>(measured.cx) + 24));
    const int h = kPolicyBarHeight;
    const int y = kPolicyY;

    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        AddItem(bar);
    }
    int x = kPolicyX + AddDateRange(bar, "投保日期", W, D, kPolicyX, y, h, false);
    struct BarField {
        const char* name;
        const char* caption;
        const char* kind;
    };
    const BarField fields[] = {
        {"policy_number", "保单单号:", "edit"}, {"order_number", "运输单号:", "edit"}, {"policy_bill_state", "状态:", "combo"}};
    for (const BarField& field : fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        if (item == nullptr) {
            item = bar->AddItem(field.name, field.caption, "", "string", field.kind, 64);
            if (item == nullptr)
                continue;
            if (CString(field.kind) == "combo") {
                item->table_name = "RZ_CONSTANT";
                item->table_code_item_name = "code";
                item->table_descr_item_name = "descr";
                item->table_type_item_name = "type";
                item->table_type_item_value = "policy_bill_state";
            }
        }
        item->name_rc.SetRect(x, y, x + W, y + h);
        item->value_rc.SetRect(x + W, y, x + W + D, y + h);
        x += W + D;
    }
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    const int listY = y + h + 5 + kPolicyCaptionRow;
    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->table_name = m_tableName;
        list->ui_table = kPolicyPage.uiTable;
        list->displayname = kPolicyPage.caption;
        PlaceQueryItem(list, kPolicyX, listY);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kPolicyX, listY);
    AddLayoutButtons(list, true);
    MeasureText(kPolicyPage.caption, measured);
    list->name_rc.SetRect(kPolicyX, listY - kPolicyCaptionRow, kPolicyX + measured.cx + 30, listY);
    AddExcelButtons(list, 1, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    AddBalanceRow(list->value_rc);
    CRZMainClientSubDlg::OnLayout();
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
    (void)PlaceToolButtons(*this, 508, top - 26, kBalanceTools, 24);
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
