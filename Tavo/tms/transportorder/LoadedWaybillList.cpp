/*
 * Sets up the grid of loaded waybills together with the gauges beside it, and offers small helpers
 * on its rows. NewLoadedWaybillList lays out the item, and ShowLoadedWaybillList then adds it to a
 * dialog and derives the gauges' place from the list's rectangle. The other functions work on a
 * grid, a record or a reply row passed in, and keep no state.
 */
#include "Tavo/tms/transportorder/LoadedWaybillList.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/transportorder/LoadGauges.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kWaybillParties[] = {"consignor_name",    "consignor_contact", "consignor_phone",
                                           "consignor_address", "consignee_name",    "consignee_contact",
                                           "consignee_phone",   "consignee_address"};

} // namespace

CControlItem* NewLoadedWaybillList(const char* name, const CRect& area)
{
    CControlItem* list = NewListItem(name, name, "uk_table_rz_transport_order_relate_goods", "");
    list->fmt = kFmtNumeric | kFmtListCheckBoxes | kFmtOwnColumns | kFmtFramed | kFmtColumnList |
                kFmtListFilterRow | kFmtSequenceName;
    list->namealign = kAlignLeft;
    list->value_font_name = "微软雅黑";
    list->name_rc.SetRect(area.left, area.top, area.left, area.top);
    // Leaves 2 * 32 + 3 = 67 units free at the right. ShowLoadedWaybillList puts the gauge labels
    // into that strip, so the two widths have to change together.
    list->value_rc.SetRect(area.left, area.top, area.right - 2 * LoadGauges::kColumn - 3, area.bottom);
    return list;
}

void ShowLoadedWaybillList(CMyDialog& dialog, CControlItem* list, LoadGauges& gauges, int excelTop)
{
    dialog.AddItem(list);
    dialog.CreateItem(list);
    (void)dialog.GetOrAddTableContainer(*list);
    if (HasPermission("rz_ui_table_mg"))
        dialog.AddLayoutButtons(list, true);
    dialog.AlignListColumns(list);
    dialog.AddExcelButtons(list, 1, excelTop, 0, kCmdExportWorkbook, kCmdImportWorkbook, 0, true);
    const CRect& grid = list->value_rc;
    // Starts 3 units right of the grid and is 64 wide, which ends it exactly at the right edge of
    // the area the list was laid out in.
    gauges.AddLabels(dialog,
                     CRect(grid.right + 3, grid.top, grid.right + 3 + 2 * LoadGauges::kColumn, grid.bottom));
}

void RefillLoadedRows(CControlItem* list)
{
    // A list without a grid has no rows to draw, so the call does nothing.
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (const CRZTable* record = grid->GetItemData(rowId))
            item_windows::FillRowCells(*list, grid, rowId, record, TRUE);
    }
}

CRZTable* SelectedWaybill(CMyListCtrl* grid)
{
    // Row id 0 stands for no selection here, and a missing grid is treated the same way.
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    return rowId != 0 ? grid->GetItemData(rowId) : nullptr;
}

DialogOpenArgs WaybillOpenArgs(CMyDialog& owner, int dcMode, const CRZTable& waybill)
{
    DialogOpenArgs args = FittedOpenArgs(owner, 1024, 748);
    args.dcMode = dcMode;
    args.SetField("id", waybill.GetValue("shipping_order_id"));
    return args;
}

void TakeWaybillParties(CMyDialog& dialog, const char* form, const CRZTable& waybill)
{
    for (const char* name : kWaybillParties) {
        CControlItem* field = dialog.FindItemIn(form, name);
        const CString value = waybill.GetValue(name);
        // A field that already holds text keeps it, and an empty value of the waybill is not
        // written. With several waybills taken in turn, the first one that has a value fills the
        // field.
        if (field != nullptr && !value.IsEmpty() && field->GetValue().IsEmpty())
            field->SetValue(value);
    }
}

std::unique_ptr<CAPPParamItem> DetachGoodsRows(CAPPParamItem& row, const char* listName)
{
    std::unique_ptr<CAPPParamItem> goods;
    if (CAPPParamItem* held = row.FindChild(listName)) {
        // The child leaves the row before the unique_ptr takes it, so that it does not end up with
        // two owners.
        row.DetachChild(held);
        goods.reset(held);
    }
    return goods;
}
