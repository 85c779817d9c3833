// The other fees' list: its def (one query row, the grid with its filter row, the action buttons
// by right), alternate row shading, the row colours and the detail dialog of a row.

#include "Tavo/finance/otherfees/RZOtherFeeMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

using OtherFeePage = CRZOtherFeeMgSubDlg;

// The drop-downs are picked from, never typed in.
const QueryFieldDef kOtherFeeBar[] = {
    {.name = "order_type", .kind = "combo", .readOnly = true},
    {.name = "number", .caption = "单号", .halfValue = true},
    {.name = "fee_type", .kind = "combo", .readOnly = true},
    {.name = "fee_name", .kind = "combo", .readOnly = true},
};

// 删除 would never be enabled and 核销 has no action: neither is made.
const ToolButtonDef kOtherFeeTools[] = {
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "rz_other_fee_invalid"},
    {.id = kCmdVerify, .caption = "审核", .right = "rz_other_fee_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "rz_other_fee_unverify"},
};

// FormatRow finds its tinted cells by comparing these names as text. Renaming is_lost, amount,
// balance or other_fee_type here without changing it there drops that cell's colour with no error.
const char* const kOtherFeeColumns[] = {
    "op_date",       "order_type",     "number",  "fee_type",        "fee_name",    "amount",
    "balance",       "other_fee_type", "is_lost", "department_name", "is_verified", "verifier",
    "verified_date", "is_invalid",     "op_name", "remark",
};

// Update and delete have paths here although kOtherFeeTools offers no button for either. The path
// keys, not the order of the entries, tie a command to its address.
const ApiPathDef kOtherFeePaths[] = {
    {kPathMainQuery, "/api/queryOtherFee"},    {kPathUpdate, "/api/updateOtherFee"},
    {kPathInvalidate, "/api/invalidOtherFee"}, {kPathDelete, "/api/deleteOtherFee"},
    {kPathVerify, "/api/verifyOtherFee"},      {kPathUnverify, "/api/unverifyOtherFee"},
};

const char* const kOtherFeeEvents[] = {"rz_other_fee"};

// The grid's filter row; the page builds its columns.
const ListPageDef kOtherFeePage{
    .table = "RZ_OTHER_FEE",
    .mainList = OtherFeePage::kList,
    .uiTable = OtherFeePage::kLayout,
    .caption = "增减款列表:",
    .paths = kOtherFeePaths,
    .events = kOtherFeeEvents,
    .tools = kOtherFeeTools,
    .queryFields = kOtherFeeBar,
    .columns = kOtherFeeColumns,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80, .branchCaptionLess = 20},
    .combos = {.branch = true},
    .flatGrid = false,
    .dateCaption = "发生日期从:",
    .ownColumns = true,
    .paletteGridLines = false,
    .band = &kReceiptBandForm,
    .listFlags = kFmtListFilterRow,
};

} // namespace

CRZOtherFeeMgSubDlg::CRZOtherFeeMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kOtherFeePage)
{
}

BOOL CRZOtherFeeMgSubDlg::OnInitDialog()
{
    // The base runs first, so that the grid made from kOtherFeePage can be fetched and switched to
    // alternate shading. Without a grid the page still opens, only unshaded.
    CRZMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_zebra = 1;
        grid->Invalidate();
    }
    // TRUE leaves the initial focus to the dialog manager.
    return TRUE;
}

// The states are tested in order of weight. A row with is_lost "1" gets its grey and returns at
// once, so is_invalid is not looked at and no cell is tinted. A row with only is_invalid "1" turns
// grey but goes on to the loop, where its four marked cells still get their own backgrounds.
void CRZOtherFeeMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    if (record->GetValue("is_lost") == "1") {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, kPaletteGrey192RowBack);
        return;
    }
    // Both colours are set back before the is_invalid test, so a row formatted again after its
    // record changed does not keep the grey of its former state.
    grid->SetRowTextColor(rowId, kPaletteBlackRowText);
    grid->SetRowBkColor(rowId, 0);
    if (record->GetValue("is_invalid") == "1") {
        grid->SetRowTextColor(rowId, kPaletteGrey128RowText);
        grid->SetRowBkColor(rowId, kPaletteGrey250RowBack);
    }
    const struct {
        const char* column;
        COLORREF background;
    } cells[] = {{"is_lost", kPaletteLightSkyBlueCell},
                 {"amount", kPalettePaleGoldenrodCell},
                 {"balance", kPalettePinkCell},
                 {"other_fee_type", kPaletteLemonChiffonCell}};
    // Cells are looked up by column name and not by a fixed position, so the tints follow their
    // columns when these are rearranged or some are absent.
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const auto& cell : cells) {
            if (column->Name() == cell.column)
                grid->SetItemBkColor(rowId, index, cell.background);
        }
    }
}

void CRZOtherFeeMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    // The id must belong to a list control that already has its window; an activation from
    // anything else is ignored. The 3 passed on is the value kCmdModify uses too, so both open the
    // dialog alike.
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->type == ControlKind::List && list->window != nullptr)
        OpenOtherFeeDialog(3);
}

int CRZOtherFeeMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        OpenOtherFeeDialog(1);
        return 1;
    case kCmdModify:
        OpenOtherFeeDialog(3);
        return 1;
    default:
        // The commands of the page's own buttons, kCmdInvalidateEntry, kCmdVerify and
        // kCmdUnverify, are not handled above and reach the base through here.
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}
