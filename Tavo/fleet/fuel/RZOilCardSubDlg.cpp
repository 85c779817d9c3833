#include "Tavo/fleet/fuel/RZOilCardSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/fuel/OilCardRules.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

const QueryFieldDef kCardBar[] = {
    {.name = "number", .caption = "卡号:", .halfCaption = true},
    {.name = "origin", .caption = "来源:", .captionLess = 30},
    {.name = "user", .caption = "领用人:", .captionLess = 30},
    {.name = "state",
     .caption = "状态:",
     .kind = "combo",
     .captionLess = 30,
     .constantType = "oil_card_state"},
};

const ToolButtonDef kCardTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "oil_card_new"},
    {.id = kCmdCopyNew, .caption = "再登记", .right = "oil_card_new"},
    {.id = kCmdDisable, .caption = "停用", .right = "oil_card_disable"},
    {.id = kCmdEnable, .caption = "启用", .right = "oil_card_enable"},
    {.id = kCmdDelete, .caption = "删除", .right = "oil_card_delete"},
    {.id = kCmdOilCardRecharge, .caption = "充值", .right = "oil_card_recharge"},
    {.id = kCmdOilCardRefuel, .caption = "加油", .right = "oil_card_fuel"},
    {.id = kCmdOilCardIssue, .caption = "领用", .right = "oil_card_use"},
    {.id = kCmdOilCardTakeBack, .caption = "收回", .right = "oil_card_back"},
    {.id = kCmdOilCardReturn, .caption = "返厂", .right = "oil_card_return"},
    {.id = kCmdOilCardCancelReturn, .caption = "取消返厂", .right = "oil_card_unreturn"},
    {.id = kCmdOilCardReportLost, .caption = "挂失", .right = "oil_card_lost"},
    {.id = kCmdOilCardCancelLost, .caption = "取消挂失", .right = "oil_card_unlost"},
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

const ApiPathDef kCardPaths[] = {
    {kPathMainQuery, "/api/queryOilCard"},
    {kPathImport, "/api/insertOilCard"},
    {kPathUpdate, "/api/updateOilCard"},
    {kPathDelete, "/api/deleteOilCard"},
};

const char* const kCardEvents[] = {"rz_oil_card"};

const ListPageDef kCardPage = FleetMasterListForm({
    .table = "RZ_OIL_CARD",
    .mainList = CRZOilCardSubDlg::kList,
    .uiTable = "ui_table_rz_oil_card",
    .caption = "油卡列表:",
    .stateField = "state",
    .profileSection = "/rz/oil_card_mg",
    .paths = kCardPaths,
    .events = kCardEvents,
    .tools = kCardTools,
    .queryFields = kCardBar,
    .deleteInvalidOnly = false,
    .flatGrid = false,
    .dateCaption = "登记日期从",
});

} // namespace

CRZOilCardSubDlg::CRZOilCardSubDlg(CWnd* pParentWnd) : CRZMainSubDlg(pParentWnd, kCardPage)
{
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
