/*
 * Builds the pallet record page almost wholly from data: the static tables of tool buttons, query
 * fields, columns, paths and events are gathered in one page definition, which the constructor
 * hands to the base page class. A single rule on a row's op_type and is_invalid both enables the
 * invalidate button and guards its command, so the two cannot disagree. The registration at the
 * end ties the class to its tab and menu tile.
 */
#include "Tavo/wms/pallets/RZWMSPalletOpMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

bool InvalidatableRow(const CRZTable* row)
{
    return row != nullptr &&
           CRZWMSPalletOpMgSubDlg::MayInvalidate(row->GetValue("op_type"), row->GetValue("is_invalid"));
}

// The invalidate button asks a rule function, because its condition spans two fields. For the
// delete button one field test is enough, so a record has to be invalidated before that button
// comes alive.
const ToolButtonDef kPalletTools[] = {
    {.id = kCmdInvalidateEntry,
     .caption = "作废",
     .right = "wms_pallet_op_invalid",
     .handler = PageCommand(&CRZWMSPalletOpMgSubDlg::InvalidateIfAllowed),
     .enable = ToolEnable::ByRule,
     .rule = &InvalidatableRow,
     .sizedBy = "作废"},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "wms_pallet_op_delete",
     .enable = ToolEnable::WhenField,
     .field = "is_invalid",
     .value = "1",
     .sizedBy = "作废"},
};

const QueryFieldDef kPalletBar[] = {
    // Chosen by the warehouse's id, shown by its name.
    {.name = "warehouse_name",
     .wide = true,
     .kind = "combo",
     .lookupKey = "id",
     .lookupShown = "name",
     .readOnly = true},
    {.name = "op_type", .kind = "combo", .readOnly = true},
    // The number has no column of its own: a plain box without caption.
    {.name = "number", .ownField = true, .length = 32, .bareGap = 8},
};

// The page's own columns; the layout's second 制单人 ("op") is left to a saved layout.
const char* const kPalletColumns[] = {"op_date",  "warehouse_name", "order_number", "op_type",
                                      "quantity", "op_name",        "remark",       "created_time"};

const ApiPathDef kPalletPaths[] = {
    {kPathMainQuery, "/api/queryWMSPalletOp"},
    {kPathInvalidate, "/api/invalidWMSPalletOp"},
    {kPathDelete, "/api/deleteWMSPalletOp"},
};

const char* const kPalletEvents[] = {"event_department_changed"};

const ListPageDef kPalletPage{
    .table = "WMS_PALLET_OP",
    .mainList = CRZWMSPalletOpMgSubDlg::kList,
    .uiTable = CRZWMSPalletOpMgSubDlg::kUITable,
    .caption = "托盘操作记录：",
    .profileSection = "/wms/pallet_op_mg",
    .paths = kPalletPaths,
    .events = kPalletEvents,
    .tools = kPalletTools,
    .queryFields = kPalletBar,
    .columns = kPalletColumns,
    .excel = {.kind = 1},
    .deleteInvalidOnly = false,
    .dateCaption = "操作日期从:",
    .captionRow = {.listGap = 8, .width = 110, .excelOnRow = true},
    .ownColumns = true,
};

} // namespace

CRZWMSPalletOpMgSubDlg::CRZWMSPalletOpMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kPalletPage)
{
}

// A missing list control is treated as no current row, and the rule refuses a null row, so the
// command then does nothing.
void CRZWMSPalletOpMgSubDlg::InvalidateIfAllowed()
{
    // The same rule as the button's, however the command arrives.
    if (InvalidatableRow(GetMainListControl() != nullptr ? GetCurrentRecord(FindItem(kList)) : nullptr))
        InvalidateCurrent(0, kCmdInvalidateEntry);
}

bool CRZWMSPalletOpMgSubDlg::MayInvalidate(const CString& opType, const CString& invalid)
{
    // The values are compared as text and only "1" counts as invalid: op_type "3" with an empty
    // is_invalid passes, "3" with "1" does not, and "1" or "2" (in and out) are refused in either
    // state.
    return invalid != "1" && (opType == "3" || opType == "4" || opType == "5");
}

void CRZWMSPalletOpMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
}

template <>
const PageRegistration kPageRegistration<CRZWMSPalletOpMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 117,
                                       .keys = "wms_pallet_mg",
                                       .title = "托盘记录",
                                       .className = "CRZWMSPalletOpMgSubDlg",
                                       .tile = {.icon = 408, .iconColor = kPaletteSandyBrownTile}};
    RegisterPage<CRZWMSPalletOpMgSubDlg>(kRow);
}};
