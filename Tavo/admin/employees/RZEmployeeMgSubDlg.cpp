#include "Tavo/admin/employees/RZEmployeeMgSubDlg.h"

#include "Tavo/admin/RowEditorOpening.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

const QueryFieldDef kEmployeeBar[] = {
    {.name = "name", .caption = "姓名:"},
    {.name = "job_number", .caption = "工号:"},
    {.name = "state", .caption = "状态:", .kind = "combo"},
};

const ToolButtonDef kEmployeeTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "employee_new", .sizedBy = "回单"},
    {.id = kCmdDelete, .caption = "删除", .right = "employee_delete", .sizedBy = "回单"},
};

const ApiPathDef kEmployeePaths[] = {
    {kPathMainQuery, "/api/queryEmployee"},
    {kPathImport, "/api/insertEmployee"},
    {kPathDelete, "/api/deleteEmployee"},
};

const char* const kEmployeeEvents[] = {"employee"};

const ListPageDef kEmployeePage{
    .table = "EMPLOYEE",
    .mainList = CRZEmployeeMgSubDlg::kList,
    .uiTable = CRZEmployeeMgSubDlg::kUITable,
    .caption = "员工信息列表:",
    .stateField = "state",
    .profileSection = "/pub/employee_mg",
    .paths = kEmployeePaths,
    .events = kEmployeeEvents,
    .tools = kEmployeeTools,
    .queryFields = kEmployeeBar,
    .excel = {.importKind = "employee", .importUITable = CRZEmployeeMgSubDlg::kUITable},
    .bar = {.captionWidth = 80, .branchCaptionLess = 20},
    .combos = {.branch = true},
    .paged = false,
    .deleteInvalidOnly = false,
    .baseButtonRules = true,
};

} // namespace

CRZEmployeeMgSubDlg::CRZEmployeeMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kEmployeePage)
{
}

void CRZEmployeeMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenEmployeeDlg(3);
}

void CRZEmployeeMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenEmployeeDlg(1);
}

void CRZEmployeeMgSubDlg::OpenEmployeeDlg(int mode)
{
    (void)OpenRowEditor(*this, "CEmployeeInfoDlg", kList, 800, 600, mode, RowHanding::AllFields);
}

template <>
const PageRegistration kPageRegistration<CRZEmployeeMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 221,
                                       .keys = "employee_mg",
                                       .title = "员工管理",
                                       .className = "CRZEmployeeMgSubDlg",
                                       .tile = {.icon = 375, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZEmployeeMgSubDlg>(kRow);
}};
