#include "Tavo/fleet/violations/RZFleetViolationMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

#include <iterator>

namespace
{

const QueryFieldDef kViolationBar[] = {
    {.name = "driver_name", .caption = "司机:", .kind = "combo", .halfCaption = true},
    {.name = "vehicle_number",
     .caption = "车牌:",
     .kind = "combo",
     .halfCaption = true,
     .lookupKey = "vehicle_number",
     .lookupShown = "vehicle_number"},
};

// By the base's rules over the acting rows' states.
const ToolButtonDef kViolationTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "fleet_violation_insert", .sizedBy = "回单"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "fleet_violation_invalid", .sizedBy = "回单"},
    {.id = kCmdDelete, .caption = "删除", .right = "fleet_violation_delete", .sizedBy = "回单"},
    {.id = kCmdVerify, .caption = "审核", .right = "fleet_violation_verify", .sizedBy = "回单"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "fleet_violation_unverify", .sizedBy = "回单"},
};

const ApiPathDef kViolationPaths[] = {
    {kPathMainQuery, "/api/queryViolation"},   {kPathInvalidate, "/api/invalidViolation"},
    {kPathDelete, "/api/deleteViolation"},     {kPathVerify, "/api/verifyViolation"},
    {kPathUnverify, "/api/unverifyViolation"},
};

const char* const kViolationEvents[] = {"violation"};

const ListPageDef kViolationPage{
    .table = "VIOLATION",
    .mainList = CRZFleetViolationMgSubDlg::kList,
    .uiTable = "ui_table_violation",
    .caption = "违章记录:",
    .profileSection = "/fleet/violation_mg",
    .paths = kViolationPaths,
    .events = kViolationEvents,
    .tools = kViolationTools,
    .queryFields = kViolationBar,
    .excelKind = 1,
    .minCaption = 80,
    .flatGrid = false,
    .baseButtonRules = true,
    .dateCaption = "派车日期从:",
    .listGap = 20,
    .toolsDrop = 2,
    .showSelectedCheck = true,
    .paletteGridLines = false,
};

// The cells of a valid, unverified violation that stand out on their own background.
const OilCardCellColor kViolationCells[] = {
    {"vehicle_number", kPaletteLightSkyBlueCell}, {"points", kPaletteLightPinkCell},
    {"fine", kPalettePaleGoldenrodCell},          {"is_paied", kPalettePinkCell},
    {"is_verified", kPaletteDarkSeaGreenCell},
};

OilCardRowColors ViolationRowColors(const CRZTable& row)
{
    OilCardRowColors colors;
    colors.paintRow = true;
    if (row.GetValue("is_invalid") == "1") {
        colors.text = kPaletteGrey128Text;
        colors.background = kPaletteBackground;
    } else if (row.GetValue("is_verified") == "1") {
        colors.text = kPaletteText;
        colors.background = kPaletteGrey204Back;
    } else {
        colors.text = kPaletteText;
        colors.background = kPaletteWhiteBack;
        colors.cells = kViolationCells;
        colors.cellCount = std::size(kViolationCells);
    }
    return colors;
}

} // namespace

CRZFleetViolationMgSubDlg::CRZFleetViolationMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kViolationPage)
{
}

BOOL CRZFleetViolationMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    QueryVehicles("vehicle_number", "line", CString(), CString());
    return TRUE;
}

void CRZFleetViolationMgSubDlg::OnLayout()
{
    CRZMainClientSubDlg::OnLayout();
    if (CControlItem* list = FindItem(kList))
        list->grid_color = kPaletteLightBlueGridLine;
}

void CRZFleetViolationMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    m_painter.Paint(*grid, rowId, ViolationRowColors(*record));
}

void CRZFleetViolationMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenViolationDlg(3);
}

void CRZFleetViolationMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    // F5 without the 新建 button is refused like the missing button.
    if (!HasPermission("fleet_violation_insert"))
        return;
    OpenViolationDlg(1);
}

void CRZFleetViolationMgSubDlg::OpenViolationDlg(int kind)
{
    DialogOpenArgs args;
    args.owner = this;
    if (kind == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
        if (row == nullptr || row->GetValue("id").IsEmpty())
            return;
        args.SetField("id", row->GetValue("id"));
    }
    const CSize size = FitSizeToScreen(680, 500);
    args.width = size.cx;
    args.height = size.cy;
    // The editor's save announces "violation", which refreshes the row here.
    (void)OpenDialogModal("CFleetViolationDlg", args);
}
