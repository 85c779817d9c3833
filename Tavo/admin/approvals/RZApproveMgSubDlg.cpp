#include "Tavo/admin/approvals/RZApproveMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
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

const ToolButtonDef kApproveTools[] = {
    {.id = kCmdApprove, .caption = "批准", .right = "approve_approve"},
    {.id = kCmdReject, .caption = "驳回", .right = "approve_reject"},
    {.id = kCmdRetract, .caption = "撤回", .right = "approve_retract"},
};

const ApiPathDef kApprovePaths[] = {
    {kPathMainQuery, "/api/queryApproveList"},
    {kPathApprove, "/api/approveApprove"},
    {kPathRetract, "/api/retractApprove"},
    {kPathReject, "/api/rejectApprove"},
};

const char* const kApproveEvents[] = {"rz_approve_list"};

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
    .deleteInvalidOnly = false,
    .flatGrid = false,
};

struct ApproveRowColor {
    const char* state;
    COLORREF text;
    COLORREF background;
};

// Row colours by the approver's state.
constexpr ApproveRowColor kApproveRowColors[] = {
    {"rejected", kPaletteGrey128RowText, kPaletteGrey250RowBack},
    {"doing", kPaletteText, kPaletteWorkingRowBack},
    {"1", kPaletteText, kPalettePinkRowBack},
    {"3", kPaletteText, kPalettePowderBlueRowBack},
    {"arrived", kPaletteText, kPaletteLemonChiffonRowBack},
    {"delivery", kPaletteText, kPaletteLemonChiffonRowBack},
    {"in", kPaletteText, kPaletteLemonChiffonRowBack},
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

void CRZApproveMgSubDlg::UpdateButtons()
{
    const CMyListCtrl* grid = GetMainListControl();
    int deciding = 0;
    int retracting = 0;
    if (grid != nullptr && grid->GetCheckedCount() > 0) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (record == nullptr || grid->GetCheck(rowId, 0) == 0)
                continue;
            deciding += record->GetValue("my_state") == "1" ? 1 : 0;
            retracting += record->GetValue("my_state") == "3" ? 1 : 0;
        }
    } else if (const CRZTable* row = GetCurrentRecord(FindItem(kList))) {
        deciding = row->GetValue("my_state") == "1" ? 1 : 0;
        retracting = row->GetValue("my_state") == "3" ? 1 : 0;
    }
    EnableItemById(kCmdApprove, deciding > 0 ? TRUE : FALSE);
    EnableItemById(kCmdReject, deciding > 0 ? TRUE : FALSE);
    EnableItemById(kCmdRetract, retracting > 0 ? TRUE : FALSE);
}

void CRZApproveMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = record->GetValue("my_state");
    COLORREF text = kPaletteText;
    COLORREF background = 0;
    for (const ApproveRowColor& color : kApproveRowColors)
        if (state == color.state) {
            text = color.text;
            background = color.background;
        }
    grid->SetRowTextColor(rowId, text);
    grid->SetRowBkColor(rowId, background);
    if (state == "invalid")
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
    DialogOpenArgs args;
    args.owner = this;
    args.width = 600;
    args.height = 480;
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZApprovalInfoDlg", args);
}
