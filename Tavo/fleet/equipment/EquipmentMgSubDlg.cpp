#include "Tavo/fleet/equipment/EquipmentMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/equipment/EquipmentDlg.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

const QueryFieldDef kEquipmentBar[] = {
    {.name = "eq_name"},
    {.name = "eq_type"},
    {.name = "eq_model"},
};

// 新建 and 删除 by the user's rights, on the row above the grid.
const ToolButtonDef kEquipmentTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "equipment_insert", .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "equipment_delete", .padded = true},
};

const ApiPathDef kEquipmentPaths[] = {
    {kPathMainQuery, "/api/queryEquipment"},
    {kPathDelete, "/api/deleteEquipment"},
};

// Every query of the page carries the waiting state, whatever the fields say.
const FixedQueryDef kWaitingOnly[] = {{"shipping_order_state", "waiting"}};

// Any piece may be deleted, ticked or current; none is invalidated first.
const ListPageDef kEquipmentPage = FleetRaisedGridListForm({
    .table = "EQUIPMENT",
    .mainList = CEquipmentMgSubDlg::kList,
    .uiTable = CEquipmentMgSubDlg::kUiTable,
    .caption = "设备列表:",
    .paths = kEquipmentPaths,
    .tools = kEquipmentTools,
    .queryFields = kEquipmentBar,
    .fixedQuery = kWaitingOnly,
    .excel = {.kind = 1},
    .bar = {.branchCaptionLess = 20},
    .combos = {.branch = true},
    .deleteInvalidOnly = false,
    .baseButtonRules = true,
});

} // namespace

CEquipmentMgSubDlg::CEquipmentMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kEquipmentPage)
{
}

void CEquipmentMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenEquipmentDlg(3);
}

void CEquipmentMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenEquipmentDlg(1);
}

void CEquipmentMgSubDlg::OpenEquipmentDlg(int mode)
{
    CEquipmentDlg editor(this);
    const CSize size = FitSizeToScreen(400, 400);
    editor.SetDialogSize(size.cx, size.cy);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else {
        const CRZTable* current = GetCurrentRecord(FindItem(kList));
        if (current == nullptr)
            return;
        editor.SetRecordId(current->GetValue("id"));
    }
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}

template <>
const PageRegistration kPageRegistration<CEquipmentMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 368,
                                       .keys = "equipment_mg",
                                       .title = "特种设备管理",
                                       .className = "CEquipmentMgSubDlg",
                                       .tile = {.icon = 377, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CEquipmentMgSubDlg>(kRow);
}};
