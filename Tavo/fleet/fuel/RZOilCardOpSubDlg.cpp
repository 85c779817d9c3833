#include "Tavo/fleet/fuel/RZOilCardOpSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/fuel/OilCardRules.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <iterator>

namespace
{

const FleetMasterBarField kOperationBar[] = {
    {"number", "edit", "卡号:", true},
    {"oil_card_op_type", "combo", "操作类型:", false, true, "oil_card_op_type"},
    {"oil_card_type", "combo", "油卡类型:", false, true, "oil_card_type"},
};

const FleetListButton kOperationButtons[] = {
    {kCmdInvalidateEntry, "作废", "oil_card_invalid", nullptr, 0, "回单管理", false},
    {kCmdRebate, "返款", "oil_card_refund", nullptr, 0, "回单管理", false},
    {kCmdClose, "结清", "oil_card_close", nullptr, 0, "回单管理", false},
    {kCmdUnclose, "取消结清", "oil_card_unclose", nullptr, 0, "回单管理", false},
};

constexpr int kOperationCommands[] = {kCmdInvalidateEntry, kCmdRebate, kCmdClose, kCmdUnclose};

FleetMasterListShape OperationListShape()
{
    FleetMasterListShape shape = {CRZOilCardOpSubDlg::kList, "ui_table_rz_oil_card_op", "油卡操作列表:", kOperationBar,
                                  std::size(kOperationBar), kOperationButtons, std::size(kOperationButtons)};
    shape.dateCaption = "操作日期从";
    return shape;
}

} // namespace

CRZOilCardOpSubDlg::CRZOilCardOpSubDlg(CWnd* pParentWnd) : CRZMainSubDlg(pParentWnd)
{
    m_tableName = "RZ_OIL_CARD_OP";
    m_mainListName = kList;
    m_stateField = "state";
    m_apiPaths[kPathMainQuery] = "/api/queryOilCardOp";
    m_apiPaths[kPathInvalidate] = "/api/invalidOilCardOp";
    m_apiPaths[kPathClose] = "/api/closeOilCard";
    m_apiPaths[kPathUnclose] = "/api/uncloseOilCard";
    m_profileSection = "/rz/oil_card_op_mg";
}

void CRZOilCardOpSubDlg::OnLayout()
{
    (void)LayoutFleetMasterList(*this, OperationListShape());
    CRZMainSubDlg::OnLayout();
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
