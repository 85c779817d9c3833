// The other fees' list: one query row, the grid with its filter row and alternate row shading,
// the action buttons by right, the row colours and the detail dialog of a row.

#include "Tavo/finance/otherfees/RZOtherFeeMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kOtherFeeX = 10;
constexpr int kOtherFeeY = 8;
constexpr int kOtherFeeRow = 30;
constexpr int kOtherFeeCaptionBand = 30;
// The grid's filter row; the flags every list of this kind carries.
constexpr UINT kOtherFeeListFlags = kFmtListFilterRow | kFmtOwnColumns | kFmtListCheckBoxes;

// 删除 would never be enabled and 核销 has no action: neither is made.
const CaptionRowButton kOtherFeeButtons[] = {
    {kCmdInvalidateEntry, "作废", "rz_other_fee_invalid"},
    {kCmdVerify, "审核", "rz_other_fee_verify"},
    {kCmdUnverify, "取消审核", "rz_other_fee_unverify"},
};

const char* const kOtherFeeColumns[] = {
    "op_date",     "order_type", "number",          "fee_type",    "fee_name",      "amount",
    "balance",     "other_fee_type", "is_lost",     "department_name", "is_verified", "verifier",
    "verified_date", "is_invalid", "op_name",       "remark",
};

} // namespace

CRZOtherFeeMgSubDlg::CRZOtherFeeMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_OTHER_FEE";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryOtherFee";
    m_apiPaths[kPathUpdate] = "/api/updateOtherFee";
    m_apiPaths[kPathInvalidate] = "/api/invalidOtherFee";
    m_apiPaths[kPathDelete] = "/api/deleteOtherFee";
    m_apiPaths[kPathVerify] = "/api/verifyOtherFee";
    m_apiPaths[kPathUnverify] = "/api/unverifyOtherFee";
}

BOOL CRZOtherFeeMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_other_fee", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_zebra = 1;
        grid->Invalidate();
    }
    return TRUE;
}

void CRZOtherFeeMgSubDlg::OnLayout()
{
    TakeClientSizeAsRequested();
    const int c = FitLabelWidth(80);
    const int f = FitDateWidth(100);
    AddQueryBar(c, f, kOtherFeeRow);

    const int listY = kOtherFeeY + kOtherFeeRow + 7 + kOtherFeeCaptionBand;
    CControlItem* list =
        PlaceListItem(kList, kLayout, m_tableName, "增减款列表:", kOtherFeeListFlags, kOtherFeeX, listY);
    list->name_rc.SetRect(kOtherFeeX, listY - kOtherFeeCaptionBand, kOtherFeeX + 100, listY);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddActionButtons(list);
    AddExcelButtons(list, 1, listY - kOtherFeeCaptionBand, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZOtherFeeMgSubDlg::AddQueryBar(int c, int f, int h)
{
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "table";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        AddItem(bar);
    }
    const int y = kOtherFeeY;
    int x = kOtherFeeX;
    x += AddDateRange(bar, "发生日期从:", c, f, x, y, h, false);
    const bool firstPass = bar->FindItemSz("order_type") == nullptr;
    const struct {
        const char* name;
        const char* kind;
        const char* caption; // null keeps the layout's
        bool half;
    } fields[] = {
        {"order_type", "combo", nullptr, false},
        {"number", "edit", "单号", true},
        {"fee_type", "combo", nullptr, false},
        {"fee_name", "combo", nullptr, false},
    };
    for (const auto& field : fields) {
        const int width = field.half ? f / 2 : f;
        CControlItem* item = bar->FindItemSz(field.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = field.name;
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
            (void)ApplyColumnDef(item, layout, field.kind, x, y, c, width, h, true);
            if (field.caption != nullptr)
                item->displayname = field.caption;
            item->namealign = kAlignRight;
            // The drop-downs are picked from, never typed in.
            if (std::string(field.kind) == "combo")
                item->fmt |= kFmtReadOnly;
        }
        item->name_rc.SetRect(x, y, x + c, y + h);
        item->value_rc.SetRect(x + c, y, x + c + width, y + h);
        x += c + width;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, c - 20, f, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);
}

void CRZOtherFeeMgSubDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    for (const char* name : kOtherFeeColumns)
        (void)AddTableItem(list, layout, name);
}

void CRZOtherFeeMgSubDlg::AddActionButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    const CSize size = CaptionRowButtonSize(*this, false);
    const int top = list->name_rc.top + (list->name_rc.Height() - static_cast<int>(size.cy)) / 2;
    (void)PlaceCaptionRowButtons(*this, list->value_rc.left + 10 + 100, top, size, 6, kOtherFeeButtons,
                                 std::size(kOtherFeeButtons));
}

void CRZOtherFeeMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    if (record->GetValue("is_lost") == "1") {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, kPaletteGrey192RowBack);
        return;
    }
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
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->type == "list" && list->window != nullptr)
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
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}
