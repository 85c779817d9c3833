#include "Tavo/fleet/accidents/RZFleetAccidentMgSubDlg.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

const QueryFieldDef kAccidentBar[] = {
    {.name = "driver_name", .caption = "司机:", .kind = "combo", .halfCaption = true},
    {.name = "vehicle_number",
     .caption = "车牌:",
     .kind = "combo",
     .halfCaption = true,
     .lookupKey = "vehicle_number",
     .lookupShown = "vehicle_number"},
};

// By the base's rules over the acting rows' states.
const ToolButtonDef kAccidentTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "fleet_accident_insert"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "fleet_accident_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "fleet_accident_delete"},
    {.id = kCmdVerify, .caption = "审核", .right = "fleet_accident_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "fleet_accident_unverify", .padded = true},
    {.id = kCmdDone, .caption = "完成", .right = "fleet_accident_done"},
    {.id = kCmdUndone, .caption = "取消完成", .right = "fleet_accident_undone", .padded = true},
};

const ApiPathDef kAccidentPaths[] = {
    {kPathMainQuery, "/api/queryAccident"},   {kPathInvalidate, "/api/invalidAccident"},
    {kPathDelete, "/api/deleteAccident"},     {kPathVerify, "/api/verifyAccident"},
    {kPathUnverify, "/api/unverifyAccident"}, {kPathDone, "/api/doneAccident"},
    {kPathUndone, "/api/undoneAccident"},
};

const char* const kAccidentEvents[] = {"accident"};

const ListPageDef kAccidentPage{
    .table = "ACCIDENT",
    .mainList = CRZFleetAccidentMgSubDlg::kList,
    .uiTable = "ui_table_accident",
    .caption = "事故记录:",
    .profileSection = "/fleet/accident_mg",
    .paths = kAccidentPaths,
    .events = kAccidentEvents,
    .tools = kAccidentTools,
    .queryFields = kAccidentBar,
    .excelKind = 1,
    .minCaption = 80,
    .flatGrid = false,
    .baseButtonRules = true,
    .dateCaption = "发生时间",
    .listGap = 20,
    .toolsDrop = 2,
    .showSelectedCheck = true,
    .paletteGridLines = false,
};

// An accident 完成 takes: verified, not yet done, not invalid; 取消完成: done.
bool TakesForCompletion(const CRZTable& row, bool done)
{
    if (row.GetValue("is_invalid") == "1")
        return false;
    if (done)
        return row.GetValue("is_verified") == "1" && row.GetValue("is_done") != "1";
    return row.GetValue("is_done") == "1";
}

} // namespace

CRZFleetAccidentMgSubDlg::CRZFleetAccidentMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kAccidentPage)
{
}

BOOL CRZFleetAccidentMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    QueryVehicles("vehicle_number", "line", CString(), CString());
    return TRUE;
}

int CRZFleetAccidentMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdDone || id == kCmdUndone) {
        PostCompletion(id == kCmdDone);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZFleetAccidentMgSubDlg::PostCompletion(bool done)
{
    const int pathIndex = done ? kPathDone : kPathUndone;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& row, bool) {
        const CString rowId = row.GetValue("id");
        if (TakesForCompletion(row, done) && IsPositiveIntString(rowId.str()))
            items->AddObject("item")->AddChild("id", rowId.str());
    });
    if (!items->children.empty())
        (void)PostSave(m_apiPaths[pathIndex], m_mainListName, &params, 0);
}

void CRZFleetAccidentMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenAccidentDlg(3);
}

void CRZFleetAccidentMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    // F5 without the 新建 button is refused like the missing button.
    if (!HasPermission("fleet_accident_insert"))
        return;
    OpenAccidentDlg(1);
}

void CRZFleetAccidentMgSubDlg::OpenAccidentDlg(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    if (mode == 1) {
        args.newRecord = true;
    } else {
        CControlItem* list = FindItem(m_mainListName);
        const CRZTable* row = list != nullptr ? GetCurrentRecord(list) : nullptr;
        if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.SetField("id", row->GetValue("id"));
    }
    const CSize size = FitSizeToScreen(600, 500);
    args.width = size.cx;
    args.height = size.cy;
    // The editor's save announces "accident", which refreshes the list here.
    (void)OpenDialogModal("CFleetAccidentDlg", args);
}
