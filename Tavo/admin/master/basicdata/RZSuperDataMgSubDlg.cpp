#include "Tavo/admin/master/basicdata/RZSuperDataMgSubDlg.h"

#include "Tavo/admin/master/basicdata/RZSuperDataDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr const char* const kSuperDataStates[] = {"", "全部", "0", "启用", "1", "停用", nullptr};

const QueryFieldDef kSuperDataBar[] = {
    {.name = "sdt_descr"},
    {.name = "is_deactive", .caption = "状态:", .kind = "combo", .options = kSuperDataStates},
};

// 启用 for a stopped current row, 停用 for an active one; neither without a row.
const ToolButtonDef kSuperDataTools[] = {
    {.id = kCmdModify, .caption = "修改", .right = "super_data_update", .padded = true},
    {.id = kCmdEnable,
     .caption = "启用",
     .right = "super_data_active",
     .enable = ToolEnable::WhenField,
     .field = "is_deactive",
     .value = "1"},
    {.id = kCmdDisable,
     .caption = "停用",
     .right = "super_data_deactive",
     .enable = ToolEnable::WhenField,
     .field = "is_deactive",
     .value = "0"},
};

const ApiPathDef kSuperDataPaths[] = {
    {kPathMainQuery, "/api/querySuperData"},
    {kPathUpdate, "/api/updateSuperData"},
    {kPathEnableUsed, "/api/activeSuperData"},
    {kPathDisable, "/api/deactiveSuperData"},
};

// No data event: a saved description shows after the next query. Export only: the page has no
// import layout or path.
const ListPageDef kSuperDataPage{
    .table = "SUPER_DATA",
    .mainList = CRZSuperDataMgSubDlg::kList,
    .uiTable = CRZSuperDataMgSubDlg::kUITable,
    .caption = "基础数据信息:",
    .stateField = "is_deactive",
    .profileSection = "/pub/super_data_mg",
    .paths = kSuperDataPaths,
    .tools = kSuperDataTools,
    .queryFields = kSuperDataBar,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80},
};

} // namespace

CRZSuperDataMgSubDlg::CRZSuperDataMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kSuperDataPage)
{
}

void CRZSuperDataMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenSuperDataDlg(3);
}

void CRZSuperDataMgSubDlg::OnModify(int /*code*/, int /*id*/)
{
    if (GetCurrentRecord(FindItem(kList)) != nullptr)
        OpenSuperDataDlg(2);
}

void CRZSuperDataMgSubDlg::OpenSuperDataDlg(int mode)
{
    CRZSuperDataDlg editor(this);
    const CSize size = FitSizeToScreen(780, 600);
    editor.SetDialogSize(size.cx, size.cy);
    if (const CRZTable* row = GetCurrentRecord(FindItem(kList))) {
        editor.SetRecordId(row->GetValue("id"));
        if (mode == 2)
            editor.m_editModify = 1;
    }
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}

template <>
const PageRegistration kPageRegistration<CRZSuperDataMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 166,
                                       .keys = "super_data_mg",
                                       .title = "基础数据",
                                       .className = "CRZSuperDataMgSubDlg",
                                       .tile = {.icon = 389, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZSuperDataMgSubDlg>(kRow);
}};
