#include "Tavo/fleet/fuel/RZOilCardSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/fuel/OilCardRules.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <iterator>

namespace
{

const FleetMasterBarField kCardBar[] = {
    {"number", "edit", "卡号:", true},
    {"origin", "edit", "来源:", false, false, nullptr, nullptr, nullptr, false, 30},
    {"user", "edit", "领用人:", false, false, nullptr, nullptr, nullptr, false, 30},
    {"state", "combo", "状态:", false, true, "oil_card_state", nullptr, nullptr, false, 30},
};

const FleetListButton kCardButtons[] = {
    {kCmdNew, "新建", "oil_card_new", nullptr, 0, "回单管理", false},
    {kCmdCopyNew, "再登记", "oil_card_new", nullptr, 0, "回单管理", false},
    {kCmdDisable, "停用", "oil_card_disable", nullptr, 0, "回单管理", false},
    {kCmdEnable, "启用", "oil_card_enable", nullptr, 0, "回单管理", false},
    {kCmdDelete, "删除", "oil_card_delete", nullptr, 0, "回单管理", false},
    {kCmdOilCardRecharge, "充值", "oil_card_recharge", nullptr, 0, "回单管理", false},
    {kCmdOilCardRefuel, "加油", "oil_card_fuel", nullptr, 0, "回单管理", false},
    {kCmdOilCardIssue, "领用", "oil_card_use", nullptr, 0, "回单管理", false},
    {kCmdOilCardTakeBack, "收回", "oil_card_back", nullptr, 0, "回单管理", false},
    {kCmdOilCardReturn, "返厂", "oil_card_return", nullptr, 0, "回单管理", false},
    {kCmdOilCardCancelReturn, "取消返厂", "oil_card_unreturn", nullptr, 0, "回单管理", false},
    {kCmdOilCardReportLost, "挂失", "oil_card_lost", nullptr, 0, "回单管理", false},
    {kCmdOilCardCancelLost, "取消挂失", "oil_card_unlost", nullptr, 0, "回单管理", false},
};

constexpr int kRowCommands[] = {kCmdDelete,
                                kCmdCopyNew,
                                kCmdDisable,
                                kCmdEnable,
                                kCmdOilCardRecharge,
                                kCmdOilCardRefuel,
                                kCmdOilCardIssue,
                                kCmdOilCardTakeBack,
                                kCmdOilCardReturn,
                                kCmdOilCardCancelReturn,
                                kCmdOilCardReportLost,
                                kCmdOilCardCancelLost};

FleetMasterListShape CardListShape()
{
    FleetMasterListShape shape = {CRZOilCardSubDlg::kList, "ui_table_rz_oil_card", "油卡列表:", kCardBar,
                                  std::size(kCardBar), kCardButtons, std::size(kCardButtons)};
    shape.dateCaption = "登记日期从";
    return shape;
}

} // namespace

CRZOilCardSubDlg::CRZOilCardSubDlg(CWnd* pParentWnd) : CRZMainSubDlg(pParentWnd)
{
    m_tableName = "RZ_OIL_CARD";
    m_mainListName = kList;
    m_stateField = "state";
    m_apiPaths[kPathMainQuery] = "/api/queryOilCard";
    m_apiPaths[kPathImport] = "/api/insertOilCard";
    m_apiPaths[kPathUpdate] = "/api/updateOilCard";
    m_apiPaths[kPathDelete] = "/api/deleteOilCard";
    m_profileSection = "/rz/oil_card_mg";
    m_deleteInvalidOnly = false;
}

BOOL CRZOilCardSubDlg::OnInitDialog()
{
    CRZMainSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_oil_card", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZOilCardSubDlg::OnLayout()
{
    (void)LayoutFleetMasterList(*this, CardListShape());
    CRZMainSubDlg::OnLayout();
}

int CRZOilCardSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        OpenCardDialog(1);
        return 1;
    case kCmdCopyNew:
        OpenCardDialog(12);
        return 1;
    case kCmdModify:
        OpenCardDialog(6);
        return 1;
    case kCmdOilCardRecharge:
        OpenCardDialog(9);
        return 1;
    case kCmdOilCardIssue:
        OpenCardDialog(2);
        return 1;
    case kCmdOilCardTakeBack:
        OpenCardDialog(7);
        return 1;
    case kCmdOilCardReturn:
        OpenCardDialog(4);
        return 1;
    case kCmdOilCardReportLost:
        OpenCardDialog(3);
        return 1;
    case kCmdOilCardCancelLost:
        OpenCardDialog(8);
        return 1;
    case kCmdOilCardCancelReturn:
        OpenCardDialog(11);
        return 1;
    case kCmdOilCardRefuel:
        OpenFuelEditor(1);
        return 1;
    case kCmdDisable:
        m_apiPaths[kPathUpdate] = "/api/disableOilCard";
        PostRowsInStates(m_apiPaths[kPathUpdate], "hold|take_back", "state", CString(), CString());
        return 1;
    case kCmdEnable:
        m_apiPaths[kPathUpdate] = "/api/enableOilCard";
        PostRowsInStates(m_apiPaths[kPathUpdate], "disabled", "state", CString(), CString());
        return 1;
    default:
        return CRZMainSubDlg::OnCommandId(code, id);
    }
}

void CRZOilCardSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenCardDialog(5);
}

void CRZOilCardSubDlg::UpdateButtons()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    for (const int id : kRowCommands)
        EnableItemById(id, OilCardCommandOn(id, row) ? TRUE : FALSE);
}

void CRZOilCardSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    m_painter.Paint(*grid, rowId, OilCardRowColorsFor(*record));
}

void CRZOilCardSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    if (CAPPParamItem* password = row->FindChild("password"); password != nullptr && !password->value.empty())
        password->value = kOilCardPasswordMask;
}

void CRZOilCardSubDlg::OpenCardDialog(int mode)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (mode != 1 && row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = mode;
    const bool editor = mode == 1 || mode == 5 || mode == 6 || mode == 12;
    const CSize size = editor ? FitSizeToScreen(600, 500) : FitSizeToScreen(600, 480);
    args.width = size.cx;
    args.height = size.cy;
    if (mode == 12) {
        // The whole card, copied before the editor runs: the row may change meanwhile.
        args.newRecord = true;
        // The masked password stays behind: the editor reads the card again from the service.
        for (const auto& [name, value] : row->Fields())
            if (name != "password")
                args.SetField(name.c_str(), value);
    } else if (mode == 1) {
        args.newRecord = true;
    } else {
        args.SetField("id", row->GetValue("id"));
    }
    (void)OpenDialogModal(editor ? "COilCardInfoDlg" : "COilCardOpDlg", args);
}
