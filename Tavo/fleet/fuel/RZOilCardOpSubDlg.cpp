#include "Tavo/fleet/fuel/RZOilCardOpSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/fuel/OilCardRules.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

const QueryFieldDef kCardOperationBar[] = {
    {.name = "number", .caption = "卡号:", .halfCaption = true},
    {.name = "oil_card_op_type", .caption = "操作类型:", .kind = "combo", .constantType = "oil_card_op_type"},
    {.name = "oil_card_type", .caption = "油卡类型:", .kind = "combo", .constantType = "oil_card_type"},
};

const ToolButtonDef kCardOperationTools[] = {
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "oil_card_invalid"},
    {.id = kCmdRebate, .caption = "返款", .right = "oil_card_refund"},
    {.id = kCmdClose, .caption = "结清", .right = "oil_card_close"},
    {.id = kCmdUnclose, .caption = "取消结清", .right = "oil_card_unclose"},
};

constexpr int kOperationCommands[] = {kCmdInvalidateEntry, kCmdRebate, kCmdClose, kCmdUnclose};

const ApiPathDef kCardOperationPaths[] = {
    {kPathMainQuery, "/api/queryOilCardOp"},
    {kPathInvalidate, "/api/invalidOilCardOp"},
    {kPathClose, "/api/closeOilCard"},
    {kPathUnclose, "/api/uncloseOilCard"},
};

const ListPageDef kCardOperationPage = FleetMasterListForm({
    .table = "RZ_OIL_CARD_OP",
    .mainList = CRZOilCardOpSubDlg::kList,
    .uiTable = "ui_table_rz_oil_card_op",
    .caption = "油卡操作列表:",
    .stateField = "state",
    .profileSection = "/rz/oil_card_op_mg",
    .paths = kCardOperationPaths,
    .tools = kCardOperationTools,
    .queryFields = kCardOperationBar,
    .flatGrid = false,
    .dateCaption = "操作日期从",
});

} // namespace

CRZOilCardOpSubDlg::CRZOilCardOpSubDlg(CWnd* pParentWnd) : CRZMainSubDlg(pParentWnd, kCardOperationPage)
{
}

int CRZOilCardOpSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdRebate:
        Refund();
        return 1;
    case kCmdClose:
        CloseSelected();
        return 1;
    case kCmdUnclose:
        UncloseSelected();
        return 1;
    default:
        return CRZMainSubDlg::OnCommandId(code, id);
    }
}

void CRZOilCardOpSubDlg::UpdateButtons()
{
    CRZMainSubDlg::UpdateButtons();
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    for (const int id : kOperationCommands)
        EnableItemById(id, OilCardOpCommandOn(id, row) ? TRUE : FALSE);
}

void CRZOilCardOpSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    m_painter.Paint(*grid, rowId, OilCardOpRowColorsFor(*record));
}

void CRZOilCardOpSubDlg::Refund()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    // Copied before the dialog runs: the list may be refreshed while it is open.
    const CString operationId = row->GetValue("id");
    DialogOpenArgs args;
    args.owner = this;
    args.width = 400;
    args.height = 380;
    CRZTable entered;
    if (OpenDialogModal("CRZOilCardIncomeDlg", args, &entered) != IDOK)
        return;
    const CString amount = entered.GetValue("amount");
    if (!IsPlainAmount(amount) || ParseFixedPoint(amount.str(), 2) <= 0) {
        ShowWarning("输入金额错误！");
        return;
    }
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("id", operationId.str());
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("refund", amount.str());
    item->AddChild("account_set_id", entered.GetValue("account_set_id").str());
    item->AddChild("payment_type", entered.GetValue("payment_type").str());
    item->AddChild("op_date", entered.GetValue("op_date").str());
    (void)PostSave(kRefundPath, kList, &params, 0);
}
