#include "Tavo/admin/master/routes/RZLineMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/admin/master/routes/LineToolbar.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr const char* const kLineStates[] = {"", "全部", "0", "有效", "1", "停用", nullptr};

const QueryFieldDef kLineBar[] = {
    {.name = "number", .caption = "编号:"},
    {.name = "name", .caption = "名称:", .wide = true},
    {.name = "is_deactive", .caption = "状态:", .kind = "combo", .options = kLineStates, .halfCaption = true},
};

const ApiPathDef kLinePaths[] = {
    {kPathMainQuery, "/api/queryRZLine"}, {kPathImport, "/api/insertRZLine"},
    {kPathEnable, "/api/activeRZLine"},   {kPathDeactivate, "/api/deactiveRZLine"},
    {kPathDelete, "/api/deleteRZLine"},
};

const char* const kLineEvents[] = {"rz_line"};

const ListPageDef kLinePage{
    .table = "RZ_LINE",
    .mainList = CRZLineMgSubDlg::kList,
    .uiTable = CRZLineMgSubDlg::kUITable,
    .caption = "线路记录:",
    .stateField = "is_deactive",
    .paths = kLinePaths,
    .events = kLineEvents,
    .tools = RouteToolButtons(),
    .queryFields = kLineBar,
    .excel = {.importKind = "line", .importUITable = "ui_dest_region"},
    .bar = {.captionWidth = 80},
    .deleteInvalidOnly = false,
    .flatGrid = false,
    .readOnlyList = true,
};

} // namespace

CRZLineMgSubDlg::CRZLineMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kLinePage)
{
}

void CRZLineMgSubDlg::UpdateButtons()
{
    UpdateLineButtons(*this, true);
}

void CRZLineMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenRouteLineDlg(1);
}

void CRZLineMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRouteLineDlg(3);
}

int CRZLineMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdDeliveryAreas) {
        if (const CRZTable* row = GetCurrentRecord(FindItem(kList)))
            OpenLineRegions(*this, row->GetValue("id"));
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZLineMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    DeleteStoppedLines(*this);
}

template <>
const PageRegistration kPageRegistration<CRZLineMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 363,
                                       .keys = "rz_line_mg",
                                       .title = "线路管理",
                                       .className = "CRZLineMgSubDlg",
                                       .tile = {.icon = 407, .iconColor = kPaletteCoral2Tile}};
    RegisterPage<CRZLineMgSubDlg>(kRow);
}};
