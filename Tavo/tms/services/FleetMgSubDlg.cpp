#include "Tavo/tms/services/FleetMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/ModalEditor.h"
#include "Tavo/tms/services/FleetDlg.h"

namespace
{

const ToolButtonDef kFleetTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "fleet_insert"},
    // The ticked fleets, or the current one.
    {.id = kCmdDelete, .caption = "删除", .right = "fleet_delete", .enable = ToolEnable::WithActingRow},
};

// The name's box on the bar's face, as the bar itself.
const QueryFieldDef kFleetBar[] = {{.name = "fleet_name", .onFace = true}};

// Every query of the page carries it.
const FixedQueryDef kFleetConditions[] = {{"shipping_order_state", "waiting"}};

const ApiPathDef kFleetPaths[] = {{kPathMainQuery, "/api/queryFleet"}, {kPathDelete, "/api/deleteFleet"}};

// The buttons stand on the row above the grid from its left edge; the grid shows no caption. Any
// fleet may be deleted; none is invalidated first.
const ListPageDef kFleetPage{.table = "FLEET",
                             .mainList = CFleetMgSubDlg::kFleetList,
                             .uiTable = "ui_fleet",
                             .caption = "车队信息表:",
                             .paths = kFleetPaths,
                             .tools = kFleetTools,
                             .queryFields = kFleetBar,
                             .fixedQuery = kFleetConditions,
                             .excel = {.kind = 1},
                             .bar = {.captionWidth = 80, .branchCaptionLess = 20},
                             .combos = {.branch = true},
                             .deleteInvalidOnly = false,
                             .flatGrid = false,
                             .captionRow = {.listGap = 13, .captionless = true, .excelOnRow = true},
                             .toolRow = {.centred = true},
                             .paletteGridLines = false};

} // namespace

CFleetMgSubDlg::CFleetMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kFleetPage)
{
}

void CFleetMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenFleetDlg(3);
}

void CFleetMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenFleetDlg(1);
}

void CFleetMgSubDlg::OpenFleetDlg(int mode)
{
    CFleetDlg editor(this);
    const CSize size = FitSizeToScreen(400, 320);
    editor.SetDialogSize(size.cx, size.cy);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else {
        const CRZTable* current = GetCurrentRecord(FindItem(kFleetList));
        if (current == nullptr)
            return;
        editor.SetRecordId(current->GetValue("id"));
    }
    RunModal(editor);
}

template <>
const PageRegistration kPageRegistration<CFleetMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 367,
                                       .keys = "rz_fleet_mg",
                                       .title = "车队管理",
                                       .className = "CFleetMgSubDlg",
                                       .tile = {.icon = 377, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CFleetMgSubDlg>(kRow);
}};
