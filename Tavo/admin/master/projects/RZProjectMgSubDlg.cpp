#include "Tavo/admin/master/projects/RZProjectMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/admin/master/projects/RZProjectSupplierMgDlg.h"
#include "Tavo/admin/master/projects/RZProjectUserMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr const char* const kProjectStates[] = {"", "全部", "0", "启用", "1", "停用", "2", "作废", nullptr};

const QueryFieldDef kProjectBar[] = {
    {.name = "project_name", .caption = "项目名称:", .wide = true},
    {.name = "project_state", .caption = "状态:", .wide = true, .kind = "combo", .options = kProjectStates},
};

// 服务商管理 takes 16 px more than the measured width.
const ToolButtonDef kProjectTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "project_new"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "project_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "project_delete"},
    {.id = kCmdDisable, .caption = "停用", .right = "project_disable", .gap = 8},
    {.id = kCmdEnable, .caption = "启用", .right = "project_enable"},
    {.id = kCmdTransportTariffs, .caption = "设置费率", .right = "tms_rate_mg"},
    {.id = kCmdProjectStaff, .caption = "人员管理"},
    {.id = kCmdSuppliers, .caption = "服务商管理", .extraWidth = 16},
};

const ApiPathDef kProjectPaths[] = {
    {kPathMainQuery, "/api/queryProject"}, {kPathInvalidate, "/api/invalidProject"},
    {kPathDelete, "/api/deleteProject"},   {kPathEnableUsed, "/api/enableProject"},
    {kPathDisable, "/api/disableProject"},
};

const char* const kProjectEvents[] = {"event_department_changed", "rz_project"};

const ListPageDef kProjectPage{
    .table = "RZ_PROJECT",
    .mainList = CRZProjectMgSubDlg::kList,
    .uiTable = CRZProjectMgSubDlg::kUITable,
    .caption = "项目信息表:",
    .stateField = "is_disabled",
    .profileSection = "/tms/project_mg",
    .paths = kProjectPaths,
    .events = kProjectEvents,
    .tools = kProjectTools,
    .queryFields = kProjectBar,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80},
    .combos = {.branch = true},
    .baseButtonRules = true,
};

} // namespace

CRZProjectMgSubDlg::CRZProjectMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kProjectPage)
{
}

int CRZProjectMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdProjectStaff || id == kCmdSuppliers || id == kCmdTransportTariffs) {
        OpenProjectRelation(id);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZProjectMgSubDlg::OpenProjectRelation(int id)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    const CString project = row->GetValue("id");
    if (id == kCmdTransportTariffs) {
        DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
        args.SetField("table_name", "PROJECT_R_TMS_RATE");
        args.SetField("project_id", project);
        (void)OpenDialogModal("CRZTMSRateMgDlg", args);
        return;
    }
    if (id == kCmdProjectStaff) {
        CRZProjectUserMgDlg users(this);
        users.SetDialogSize(800, 600);
        users.SetFieldValue("project_id", project);
        (void)users.DoModal();
        if (users.GetSafeHwnd())
            users.DestroyWindow();
        return;
    }
    CRZProjectSupplierMgDlg suppliers(this);
    suppliers.SetDialogSize(720, 600);
    suppliers.SetFieldValue("project_id", project);
    (void)suppliers.DoModal();
    if (suppliers.GetSafeHwnd())
        suppliers.DestroyWindow();
}

void CRZProjectMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenProjectDlg(1);
}

void CRZProjectMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenProjectDlg(3);
}

void CRZProjectMgSubDlg::OpenProjectDlg(int mode)
{
    OpenPlainEditor("CRZProjectDlg", mode, CSize(400, 520));
}

template <>
const PageRegistration kPageRegistration<CRZProjectMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 142,
                                       .keys = "project_mg",
                                       .title = "项目管理",
                                       .className = "CRZProjectMgSubDlg",
                                       .tile = {.icon = 467, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZProjectMgSubDlg>(kRow);
}};
