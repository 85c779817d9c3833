// The claim's form: the header in two rows, the lines grid with its buttons and, for a
// dispatch expense, the dispatch orders' grid below it; the bottom buttons.

#include "Tavo/finance/claims/RZExpenseDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"

#include <string_view>

namespace
{

constexpr int kClaimMargin = 10;
constexpr int kClaimLeft = 20;
constexpr int kClaimFieldHeight = 40;
// The band above the grid holds the caption from 110 to 130 and the line buttons from 104 to 126.
constexpr int kClaimLinesTop = 130;
// The gap between the two grids. The dispatch buttons start 26 px above the lower grid and are 22
// px high, which leaves 6 px over them and 4 px under them.
constexpr int kClaimStrip = 32;

// The header's two rows; a row's first caption is narrower. A value spanning cells takes the
// captions between them too.
const FormField kClaimHeader[] = {
    {.name = "title", .captionWidth = 35},
    {.name = "person"},
    {.name = "s_date", .kind = "date"},
    {.name = "expense_type_name", .fmt = kFmtReadOnly},
    {.name = "remark", .span = 3, .at = {.row = 1}, .captionWidth = 35},
    {.name = "amount", .fmt = kFmtReadOnly, .at = {.row = 1}},
};

// Carries a value in the form without giving it a caption or a position. The form owns the field
// once AddChild accepts it; a refused one is freed here.
void AddClaimHidden(CControlItem& form, const char* name, const char* kind, const CString& value)
{
    auto* field = new CControlItem;
    field->name = name;
    field->type = "id";
    field->db_type = kind;
    field->value = value;
    if (!form.AddChild(field))
        delete field;
}

CString ClaimUserName()
{
    const CSession& session = SessionOrDefaults();
    // Without an employee name the user name stands in, for the claimant shown and for op_name
    // alike.
    return session.employeeName.IsEmpty() ? session.userName : session.employeeName;
}

CString ClaimNow()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString text;
    text.Format("%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                now.wSecond);
    return text;
}

// Returns null when the form refuses the list, which the callers test before adding columns. A
// refused caption costs only the label, and the grid is still returned.
CControlItem* AddClaimGrid(CControlItem& form, const char* name, const char* caption, const char* table,
                           const char* uiTable, const CRect& area, UINT fmt, COLORREF gridColor)
{
    auto* list = NewListItem(name, table, uiTable, caption);
    // Added to the flags NewListItem has set, which stay in force.
    list->fmt |= fmt;
    list->namealign = kAlignLeft;
    list->grid_color = gridColor;
    list->name_rc.SetRect(area.left, area.top - 20, area.left + 100, area.top);
    list->value_rc = area;
    if (!form.AddChild(list)) {
        delete list;
        return nullptr;
    }
    // The caption in the 20 px band above the grid.
    auto* label = new CControlItem;
    label->name = CString(name) + "_caption";
    label->type = "text";
    label->value = platform::GbkToUtf8String(caption).c_str();
    label->displayname = label->value;
    label->name_rc.SetRect(area.left, area.top - 20, area.left + 100, area.top);
    label->value_rc = label->name_rc;
    if (!form.AddChild(label))
        delete label;
    return list;
}

// The header's rows: each field of the claim layout's column at the grid's cells along its row.
void AddClaimHeader(CMyDialog& dialog, CControlItem& form, const UITableDef* layout, const FormGrid& grid,
                    const CString& expenseTypeName)
{
    // x runs along one row: ApplyColumnDef returns where the next field starts, and a change of
    // row number puts it back at the left edge. The fields of one row therefore have to stand
    // together in kClaimHeader.
    int x = grid.left;
    int row = 0;
    for (const FormField& field : kClaimHeader) {
        if (field.at.row != row) {
            row = field.at.row;
            x = grid.left;
        }
        const std::string_view name = field.name;
        auto* item = new CControlItem;
        item->name = field.name;
        x = dialog.ApplyColumnDef(item, layout, field.kind, x, grid.RowTop(row),
                                  field.captionWidth > 0 ? field.captionWidth : grid.captionWidth,
                                  grid.ValueWidth(field.span), grid.FieldHeight(), true);
        item->fmt |= field.fmt;
        if (name == "person")
            item->value = ClaimUserName();
        else if (name == "s_date")
            item->value = ClaimNow();
        else if (name == "expense_type_name")
            item->value = expenseTypeName;
        if (!form.AddChild(item))
            delete item;
    }
}

// 添加 and 删除 over the lines as the user may change them, and over a dispatch claim's orders.
void AddClaimGridButtons(CMyDialog& dialog, bool tmsDispatch, int dispatchTop)
{
    // Either permission is enough to add lines. Without it the delete button moves from 210 to
    // 140, so that no gap is left. OnCommandId looks these items up, so a button left out here
    // also turns its command off.
    const bool adds = HasPermission("fee_item_update") || HasPermission("fee_item_insert");
    if (adds)
        (void)dialog.AddButtonItem("small_button", "添加", kCmdAdd, 140, 104, 60, 22);
    if (HasPermission("fee_item_delete"))
        (void)dialog.AddButtonItem("small_button", "删除", kCmdDelete, adds ? 210 : 140, 104, 60, 22);
    if (tmsDispatch) {
        // In the caption strip above the dispatch orders, placed as the lines' buttons are.
        (void)dialog.AddButtonItem("small_button", "添加", kCmdAddDispatchOrders, 140, dispatchTop - 26, 60,
                                   22);
        (void)dialog.AddButtonItem("small_button", "删除", kCmdRemoveDispatchOrder, 210, dispatchTop - 26, 60,
                                   22);
    }
}

} // namespace

// Builds the claim as one form item that has the hidden fields, the header and both grids as
// children. It runs before the base's OnInitDialog and reads m_record, so the opener's expense
// type and bill type must already be in there.
void CRZExpenseDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1000, 640);
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_expense");

    auto* form = new CControlItem;
    form->name = kTable;
    form->table_name = kTable;
    form->displayname = "报销申请表";
    form->type = "table";
    form->db_type = "table";
    AddClaimHidden(*form, "id", "id", m_record.GetValue("id"));
    AddClaimHidden(*form, "department_id", "id", SessionOrDefaults().departmentId);
    AddClaimHidden(*form, "bill_type", "string", m_record.GetValue("bill_type"));
    AddClaimHidden(*form, "expense_type_id", "id", m_record.GetValue("expense_type_id"));
    AddClaimHidden(*form, "is_closed", "bool", CString());
    AddClaimHidden(*form, "op_name", "string", ClaimUserName());

    // Four cells of caption and value fill the width: at 1000 px, (1000 - 20) / 4 - 70 leaves 175
    // px for a value beside its 70 px caption.
    AddClaimHeader(*this, *form, layout,
                   {.left = kClaimLeft,
                    .top = kClaimMargin,
                    .captionWidth = 70,
                    .valueWidth = (width - 2 * kClaimMargin) / 4 - 70,
                    .rowHeight = 40,
                    .fieldHeight = kClaimFieldHeight},
                   m_record.GetValue("expense_type_name"));

    // The layout follows the type the opener named; a claim opened by its id alone has one grid.
    m_dispatchLayout = m_record.GetValue("expense_type") == "3";
    const int right = width - kClaimMargin;
    const int bottom = height - m_buttonMargin[3] - m_captionHeight - kClaimMargin;
    // The lines get two thirds of the height left after the top (130) and the strip (32); 324 is
    // twice their sum. With a height of 640, a button margin of 50 and a caption of 30, bottom is
    // 550: the lines take (1100 - 324) / 3 = 258 px and end at 388, and the orders run from 420 to
    // 550, 130 px.
    const int linesBottom = m_dispatchLayout ? kClaimLinesTop + (2 * bottom - 324) / 3 : bottom;
    if (CControlItem* lines = AddClaimGrid(*form, kLineList, "费用录入:", kTable, "ui_table_rz_expense_item",
                                           CRect(kClaimLeft, kClaimLinesTop, right, linesBottom), kFmtNumeric,
                                           m_itemFrameColor)) {
        // SetupEditableColumns walks the columns already in the list, so it has to follow
        // BuildListColumns.
        AddSequenceColumn(lines);
        BuildListColumns(lines);
        SetupEditableColumns(lines);
        AlignListColumns(lines);
    }
    // Decides whether the second grid is bound to the dispatch table at all;
    // MayChangeDispatchOrders later tests that table name.
    const bool tmsDispatch = m_dispatchLayout && m_record.GetValue("bill_type") == "tms_dispatch";
    // The dispatch grid is created in both layouts. In the one-grid layout its top equals its
    // bottom, so it has no height, yet a lookup of kDispatchList still finds an item.
    const int dispatchTop = m_dispatchLayout ? linesBottom + kClaimStrip : bottom;
    if (CControlItem* orders =
            AddClaimGrid(*form, kDispatchList, "派车单列表:", tmsDispatch ? "RZ_TMS_DISPATCH" : "",
                         tmsDispatch ? "ui_table_rz_tms_dispatch" : "",
                         CRect(kClaimLeft, dispatchTop, right, m_dispatchLayout ? bottom : dispatchTop), 0,
                         m_itemFrameColor)) {
        AddSequenceColumn(orders);
        BuildListColumns(orders);
        AlignListColumns(orders);
    }
    AddItem(form);
    for (const char* name : {kLineList, kDispatchList})
        if (CControlItem* list = form->FindItemSz(name)) {
            // The container has to exist before records arrive: picking and removing dispatch
            // orders both reach the records through it.
            GetOrAddTableContainer(*list);
            AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
        }
    // Comes after the header and the grids, since only items already in the form can be styled.
    StyleFormItems(form);

    AddClaimGridButtons(*this, tmsDispatch, dispatchTop);
    AddEditButtons(true, false);
}

// Adds the columns in the order of the names below and skips one that the layout table does not
// define. Without a layout table, or for another list, no column is added.
void CRZExpenseDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    if (list->name == kLineList) {
        for (const char* column : {"fee_name", "price", "quantity", "unit", "amount", "accounting_voucher",
                                   "c_date", "remark", "accounting_item_code"})
            if (layout->FindColumn(column) != nullptr)
                (void)AddTableItem(list, layout, column);
        return;
    }
    if (list->name == kDispatchList) {
        for (const char* column :
             {"loading_time", "dispatch_time", "number", "dispatch_station_name", "dest_station_name",
              "transport_state", "vehicle_number", "driver_name", "driver_phone", "total_piece",
              "total_weight", "total_volume", "total_orders", "settlement_type", "total_fee", "remark"})
            if (layout->FindColumn(column) != nullptr)
                (void)AddTableItem(list, layout, column);
    }
}

// The fee name is not editable, as it comes from the chosen fee or the fee item. The amount is, so
// a figure can be entered without price and quantity; OnListRowChanged then updates only the
// claim's total. Columns not named here get an empty type, and the dispatch grid is left alone.
void CRZExpenseDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kLineList)
        return;
    for (CControlItem* column : list->GetChildren()) {
        const std::string_view name = column->name.str();
        const bool editable = name == "price" || name == "quantity" || name == "unit" || name == "amount" ||
                              name == "accounting_voucher" || name == "remark";
        column->type = editable ? "edit" : "";
    }
}
