#include "Tavo/admin/approvals/RZApproveMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

const QueryFieldDef kApproveBar[] = {
    {.name = "approve_type", .kind = "combo"},
    {.name = "approve_state", .kind = "combo"},
    {.name = "name"},
};

// A decision's button, enabled while an acting request stands in the user's state for it.
constexpr ToolButtonDef DecisionTool(int id, const char* caption, const char* right, const char* state)
{
    return {.id = id,
            .caption = caption,
            .right = right,
            .enable = ToolEnable::WhenActingField,
            .field = "my_state",
            .value = state};
}

// 批准 and 驳回 for the requests the user is to decide on (1), 撤回 for those the user approved (3).
const ToolButtonDef kApproveTools[] = {
    DecisionTool(kCmdApprove, "批准", "approve_approve", "1"),
    DecisionTool(kCmdReject, "驳回", "approve_reject", "1"),
    DecisionTool(kCmdRetract, "撤回", "approve_retract", "3"),
};

const ApiPathDef kApprovePaths[] = {
    {kPathMainQuery, "/api/queryApproveList"},
    {kPathApprove, "/api/approveApprove"},
    {kPathRetract, "/api/retractApprove"},
    {kPathReject, "/api/rejectApprove"},
};

const char* const kApproveEvents[] = {"rz_approve_list"};

// Row colours by the approver's state.
constexpr RowColorDef kApproveRowColors[] = {
    {"rejected", kPaletteGrey128RowText, kPaletteGrey250RowBack},
    {"doing", kPaletteText, kPaletteWorkingRowBack},
    {"1", kPaletteText, kPalettePinkRowBack},
    {"3", kPaletteText, kPalettePowderBlueRowBack},
    {"arrived", kPaletteText, kPaletteLemonChiffonRowBack},
    {"delivery", kPaletteText, kPaletteLemonChiffonRowBack},
    {"in", kPaletteText, kPaletteLemonChiffonRowBack},
};

const ListPageDef kApprovePage{
    .table = "RZ_APPROVE_LIST",
    .mainList = CRZApproveMgSubDlg::kList,
    .uiTable = CRZApproveMgSubDlg::kUITable,
    .caption = "审批列表：",
    .stateField = "my_state",
    .profileSection = "/approve_mg",
    .paths = kApprovePaths,
    .events = kApproveEvents,
    .tools = kApproveTools,
    .queryFields = kApproveBar,
    .colors = {.rows = kApproveRowColors},
    .deleteInvalidOnly = false,
    .flatGrid = false,
};

} // namespace

CRZApproveMgSubDlg::CRZApproveMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kApprovePage)
{
}

void CRZApproveMgSubDlg::OnLayout()
{
    CRZMainClientSubDlg::OnLayout();
    // Every query names the signed-in user: the page lists that user's requests.
    if (CControlItem* bar = FindItem(m_queryContainerName);
        bar != nullptr && bar->FindItemSz("username") == nullptr) {
        CControlItem* user = bar->AddItem("username", "", "", "string", "", 0);
        if (user != nullptr)
            user->value = DialogEnvironment().GetLoginName();
    }
}

void CRZApproveMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    // The row by the user's state, as the page's def colours it; then the state's own cell.
    CRZMainClientSubDlg::FormatRow(grid, rowId, record);
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff() ||
        record->GetValue("my_state") == "invalid")
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (const ColumnInfo* column = grid->GetColumn(index);
            column != nullptr && column->Name() == "my_state") {
            grid->SetItemTextColor(rowId, index, kPaletteText);
            grid->SetItemBkColor(rowId, index, kPaletteStateCell);
        }
}

void CRZApproveMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenApprovalInfo();
}

void CRZApproveMgSubDlg::OpenApprovalInfo()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 600, 480);
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZApprovalInfoDlg", args);
}

template <>
const PageRegistration kPageRegistration<CRZApproveMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 296,
                                       .keys = "approve_mg",
                                       .title = "审批管理",
                                       .className = "CRZApproveMgSubDlg",
                                       .tile = {.icon = 480, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZApproveMgSubDlg>(kRow);
}};
