// The bill's form: three rows of header fields from the bill's layout, the write-off buttons,
// the item grid of the bill's kind and its columns, and the bottom buttons.

#include "Tavo/finance/wmsbills/RZWMSBillListDlg.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <span>

namespace
{

// Serves the header fields for bills of every type; the item grid takes its own layout from the
// bill's kind instead.
constexpr const char* kBillFormLayout = "ui_table_wms_bill";
// Three of these rows make the form's height, 3 * 32 = 96, and one of them separates the last row
// from the grid.
constexpr int kBillRow = 32;

// The fee bills' columns, in their order.
const char* const kFeeBillColumns[] = {"op_time",
                                       "note_number",
                                       "o_type",
                                       "wms_order_state",
                                       "number",
                                       "name",
                                       "spec",
                                       "model",
                                       "package_quantity",
                                       "bulk_quantity",
                                       "quantity",
                                       "piece",
                                       "weight",
                                       "volume",
                                       "unit",
                                       "total_fee",
                                       "prepay",
                                       "monthly",
                                       "in_fee",
                                       "out_fee",
                                       "sorting_fee",
                                       "manage_fee",
                                       "express_fee",
                                       "process_fee",
                                       "other_fee",
                                       "v_unloading_rate",
                                       "w_unloading_rate",
                                       "v_unloading",
                                       "w_unloading",
                                       "unloading_fee",
                                       "v_forklift_rate",
                                       "w_forklift_rate",
                                       "v_forklift",
                                       "w_forklift",
                                       "forklift_fee",
                                       "b_40",
                                       "b_20",
                                       "b_40_rate",
                                       "b_20_rate",
                                       "unstuffing_fee",
                                       "pallet_b",
                                       "pallet_s",
                                       "pallet_b_rate",
                                       "pallet_s_rate",
                                       "palletizing_fee",
                                       "label_count",
                                       "labeling_fee",
                                       "packing_count",
                                       "packing_fee",
                                       "stevedore",
                                       "remark"};

// The storage bills' columns: the goods, the storage item and its location.
const char* const kStorageBillColumns[] = {
    "number",         "name",           "model",         "spec",
    "batch",          "in_time",        "empty_time",    "warehouse_location_code",
    "begin_date",     "end_date",       "incurred_date", "d_type",
    "i_quantity",     "o_quantity",     "stock",         "unit",
    "b_stock",        "c_stock",        "c_quantity",    "charge_unit",
    "rate",           "days",           "free_days",     "fee",
    "stock_unit",     "s_piece",        "piece_unit",    "s_weight",
    "s_gross_weight", "weight_unit",    "s_volume",      "volume_unit",
    "i_piece",        "i_weight",       "i_volume",      "o_piece",
    "o_weight",       "o_gross_weight", "o_volume",      "starting_value",
    "starting_price", "over_quantity",  "over_fee"};

// The header's three rows: the bill, its money, its taxes. A value 100 wide where the row does not
// say.
const FormField kBillFirstRow[] = {
    {.name = "customer_name", .fmt = kFmtReadOnly, .valueWidth = 280},
    {.name = "begin_date", .fmt = kFmtReadOnly},
    {.name = "end_date", .fmt = kFmtReadOnly},
    {.name = "bill_type", .fmt = kFmtReadOnly},
    {.name = "remark", .valueWidth = 180},
    {.name = "order_number", .fmt = kFmtReadOnly},
};
// The write-off buttons are placed right after this row, so a field added here pushes them to the
// right when they are first made.
const FormField kBillSecondRow[] = {
    {.name = "prepay"},
    {.name = "total_fee", .fmt = kFmtReadOnly},
    {.name = "receivable", .fmt = kFmtReadOnly},
    {.name = "v_total_fee", .fmt = kFmtReadOnly},
};
const FormField kBillThirdRow[] = {
    {.name = "tax_rate", .kind = "combo"},
    {.name = "taxes"},
    {.name = "v_taxes", .fmt = kFmtReadOnly},
};

// The row's fields from the cursor, each found in the form or made; the cursor then stands on the
// next row.
void PlaceBillRow(FormCursor& cursor, std::span<const FormField> fields)
{
    // A field without a width of its own takes the cursor's: with valueWidth 100, customer_name
    // stays at 280 and begin_date gets 100. NextRow is not called here; BuildForm calls it between
    // rows, which lets it put buttons behind the second row first.
    for (const FormField& field : fields)
        (void)cursor.Field(field.name, field.caption, field.kind, cursor.captionWidth,
                           field.valueWidth > 0 ? field.valueWidth : cursor.valueWidth, field.fmt);
}

} // namespace

// Lays the dialog out from top to bottom with one cursor: three header rows, then the item grid
// under them, then the bottom buttons. The form and the two write-off buttons are looked up before
// they are made, so a second run uses the existing ones again. The record must hold bill_type by
// then, because the grid's kind is read from it.
void CRZWMSBillListDlg::BuildForm()
{
    // Comes before any geometry: the right edges below and the grid's bottom are worked out from
    // the requested width and height.
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const UITableDef* layout = theTableContainer.FindUITable(kBillFormLayout);

    // The form carries the table's name, by which it is found again. Fonts are set just when it is
    // made; a form already there keeps its own.
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->type = "table";
        form->db_type = "table";
        UseDocumentFormFonts(*form);
        AddItem(form);
    }
    (void)form->AddItem("department_id", "", "", "string", nullptr, 0);
    (void)form->AddItem("id", "", "", "string", nullptr, 0);
    const int top = m_buttonMargin[1];
    // With a left margin of 10 and a requested width of 1400 the form runs from 10 to 1390, and
    // its bottom lies 96 under its top.
    form->value_rc.SetRect(left, top, m_requestedWidth - left, top + 3 * kBillRow);

    // The same cursor serves all three rows, so its x and y carry over from one step to the next;
    // the widths here are the defaults that PlaceBillRow falls back on.
    FormCursor cursor{.dialog = this,
                      .form = form,
                      .layout = layout,
                      .left = left,
                      .x = left,
                      .y = top,
                      .rowHeight = kBillRow,
                      .captionWidth = 80,
                      .valueWidth = 100};
    PlaceBillRow(cursor, kBillFirstRow);
    // Has to follow the first row, which is what puts customer_name into the form. The field shows
    // what the record holds at this moment.
    if (CControlItem* customer = form->FindItemSz("customer_name"))
        customer->value = m_record.GetValue("customer_name");
    cursor.NextRow();
    PlaceBillRow(cursor, kBillSecondRow);
    // Both buttons must be placed before NextRow, while the cursor still stands behind the second
    // row's last field. In a row of 32 a button 22 high, set 5 down, leaves 5 below it. The second
    // starts 78 after the first, which is 70 wide, so the gap is 8. A button that already exists
    // keeps its place.
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, cursor.x + 20, cursor.y + 5, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, cursor.x + 20 + 78, cursor.y + 5, 80,
                      22);
    cursor.NextRow();
    PlaceBillRow(cursor, kBillThirdRow);
    // The cursor is still on the third row, so the grid's caption starts one row height below it.
    PlaceBillItems(cursor.y + kBillRow);
    // Runs after the rows are placed, so that the fields just made are in the form when it is
    // styled.
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

// Sets the grid's rectangles on each call, but makes its window and buttons once, when the dialog
// has a window and the grid has none yet. An earlier call therefore does the geometry alone, and a
// later one does not add the buttons twice.
void CRZWMSBillListDlg::PlaceBillItems(int y)
{
    const int left = m_buttonMargin[0];
    // The type decides which layout the grid gets, so the opener has to put bill_type into the
    // record before the dialog is built, as the bills page does ahead of DoModal.
    const WmsBillKind kind = WmsBillKindOf(m_record.GetValue("bill_type"));
    CControlItem* list = FindOrAddLinesList(kind.uiTable, ":");
    // A caption strip 24 high, with the grid directly beneath. For a requested height of 760, a
    // caption of 30 and a bottom margin of 50, the grid ends at 760 - 30 - 50 - 10 = 670.
    list->name_rc.SetRect(left, y, left + 200, y + 24);
    list->value_rc.SetRect(left, y + 24, m_requestedWidth - left,
                           m_requestedHeight - m_captionHeight - m_buttonMargin[3] - 10);
    if (GetSafeHwnd() != nullptr && list->window == nullptr) {
        CreateItem(list);
        GetOrAddTableContainer(*list);
        // The right governs the layout buttons alone; the Excel buttons below are added for every
        // user.
        if (HasPermission("ui_table_adjust"))
            AddLayoutButtons(list, true);
        AlignListColumns(list);
        AddExcelButtons(list, 1, list->name_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, true);
    }
}

// Picks one of the two column lists by bill type and adds those columns that the grid's layout
// also defines. The order on screen thus follows the arrays above, not the layout, and a new
// column needs both an array entry and a layout definition to appear.
void CRZWMSBillListDlg::BuildListColumns(CControlItem* list)
{
    // A missing list and a layout that is not registered end the same way: no columns are added.
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (table == nullptr)
        return;
    const CString billType = m_record.GetValue("bill_type");
    // Any other value, an empty one included, takes the storage columns. Type "3" begins with
    // op_time and note_number, type "1" with number and name.
    const bool feeBill = billType == "2" || billType == "3" || billType == "4";
    const auto add = [&](const char* name) {
        if (table->HasColumn(name))
            (void)AddTableItem(list, table, name);
    };
    if (feeBill) {
        for (const char* name : kFeeBillColumns)
            add(name);
    } else {
        for (const char* name : kStorageBillColumns)
            add(name);
    }
}
