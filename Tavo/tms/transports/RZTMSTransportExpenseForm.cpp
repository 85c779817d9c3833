// The operating-expense sheet's items: the header in two rows, the expense grid and the
// dispatch grid side by side with their buttons, and the edit row.

#include "Tavo/controls/Palette.h"
#include "Tavo/tms/transports/RZTMSTransportExpenseDlg.h"

#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/transports/ExpenseGridLines.h"
#include "src/dates/DateTime.h"

#include <span>
#include <string_view>

namespace
{

// Builds the sheet's items: a header placed from two constant field tables, two grids side by side
// and the buttons above and below them. BuildLayout drives it: it makes the form, has
// PlaceSheetHeader fill in the fields, and adds the grids through expense_grid::AddGrid, which
// calls back into BuildListColumns and SetupEditableColumns. Those two choose by the list's name.
// The finished form is then handed to the dialog, and record containers, styling and buttons
// follow. m_editNew must be settled beforehand, since it decides whether v_amount is placed.
constexpr int kSheetLeft = 20;
constexpr int kSheetItemHeight = 30;
constexpr int kSheetFirstCaption = 35;
constexpr int kSheetCaption = 70;
constexpr int kSheetValue = 120;
constexpr int kSheetExpenseRight = 660;
// Leaves a gap of 8 after the expense grid's right edge at 660.
constexpr int kSheetDispatchLeft = 668;

// Captions for the sheet's own fields, which the expense records' layout does not carry.
const char* SheetCaption(std::string_view name)
{
    if (name == "number")
        return "单号:";
    if (name == "litre")
        return "油量:";
    if (name == "mileage")
        return "里程:";
    if (name == "oil_wear")
        return "油耗:";
    if (name == "wages")
        return "工资:";
    // Null means the field has no caption of its own here, and the item keeps what its layout gave
    // it.
    return nullptr;
}

// The sheet's header, two rows; a row's first caption is narrower.
constexpr FormField kSheetRowOne[] = {
    {.name = "number", .fmt = kFmtReadOnly, .captionWidth = kSheetFirstCaption},
    {.name = "claimant", .kind = "combo", .length = 255},
    {.name = "vehicle_number", .kind = "combo"},
    {.name = "op_date", .kind = "datetime"},
    {.name = "amount", .fmt = kFmtReadOnly},
    {.name = "v_amount", .fmt = kFmtReadOnly},
};
// Both rows begin with the same narrow caption, so their later fields line up in columns. A field
// without a captionWidth has 0 and takes the cursor's 70.
constexpr FormField kSheetRowTwo[] = {
    {.name = "litre", .captionWidth = kSheetFirstCaption},
    {.name = "mileage"},
    {.name = "oil_wear"},
    {.name = "wages"},
};
// Items are 30 high, so the rows cover 10 to 40 and 50 to 80, ending above the caption band at
// 104.
constexpr int kSheetRowTops[] = {10, 50};

} // namespace

void CRZTMSTransportExpenseDlg::PlaceSheetHeader(CControlItem& form)
{
    FormCursor cursor{.dialog = this,
                      .form = &form,
                      .layout = theTableContainer.FindUITable("ui_table_rz_transport_expense"),
                      .left = kSheetLeft,
                      .rowHeight = kSheetItemHeight,
                      .captionWidth = kSheetCaption,
                      .valueWidth = kSheetValue};
    const std::span<const FormField> rows[] = {kSheetRowOne, kSheetRowTwo};
    for (int row = 0; row < 2; ++row) {
        // Each row starts again at the left edge; without this the second row would carry on where
        // the first ended.
        cursor.x = cursor.left;
        cursor.y = kSheetRowTops[row];
        for (const FormField& field : rows[row]) {
            const std::string_view name = field.name;
            // What has been written off shows only on a stored sheet.
            if (name == "v_amount" && m_editNew)
                continue;
            // "number" gets its own caption width of 35, while "claimant" has none and gets 70.
            CControlItem* item =
                cursor.Field(field.name, nullptr, field.kind,
                             field.captionWidth > 0 ? field.captionWidth : cursor.captionWidth,
                             cursor.valueWidth, field.fmt);
            if (item == nullptr)
                continue;
            // Captions are drawn in the program's code page, as the UI table's are.
            if (const char* caption = SheetCaption(name); caption != nullptr && item->displayname.IsEmpty())
                item->displayname = caption;
            // Only claimant sets a length, 255; 0 leaves the item's own length alone.
            if (field.length > 0)
                item->length = field.length;
        }
    }
    // Code and description name the same column, so the combo's value is the text it shows and not
    // a separate id. The vehicle combo below works the same way.
    if (CControlItem* claimant = form.FindItemSz("claimant")) {
        claimant->table_code_item_name = "name";
        claimant->table_descr_item_name = "name";
    }
    if (CControlItem* vehicle = form.FindItemSz("vehicle_number")) {
        vehicle->table_code_item_name = "vehicle_number";
        vehicle->table_descr_item_name = "vehicle_number";
    }
    // The date starts at the present moment, and CollectSheet later copies the header's date onto
    // each line.
    if (CControlItem* opDate = form.FindItemSz("op_date"))
        opDate->value = GetNowString().c_str();
}

void CRZTMSTransportExpenseDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);

    // The record's id goes into a hidden field, from which CollectSheet and SaveForm later tell a
    // stored sheet from a new one.
    CControlItem* form = expense_grid::MakeForm(kTable, m_record.GetValue("id"));

    PlaceSheetHeader(*form);
    // Leaves 50 below the grids for the edit row. With a height of 700 and a caption height of 30,
    // they end at 620 and are 490 high.
    const int gridBottom = height - 50 - m_captionHeight;
    CControlItem* expenses =
        expense_grid::AddGrid(*this, *form, kExpenseList, "ui_table_dispatch_expense",
                              "费用录入:", CRect(kSheetLeft, 130, kSheetExpenseRight, gridBottom), true);
    // The right edge follows the dialog's width: at 1200 it is 1176, which makes this grid 508
    // wide, while the expense grid keeps its fixed 640.
    CControlItem* dispatches =
        expense_grid::AddGrid(*this, *form, kDispatchList, "ui_table_fleet_dispatch",
                              "派车记录:", CRect(kSheetDispatchLeft, 130, width - 20 - 4, gridBottom), false);
    // The form goes to the dialog complete with its children; the list pointers from above stay in
    // use because the lists are part of it.
    AddItem(form);
    // The combos and grids get their record containers here, before OnInitDialog sends the queries
    // for them.
    for (const char* combo : {"claimant", "vehicle_number"}) {
        if (CControlItem* item = form->FindItemSz(combo))
            GetOrAddTableContainer(*item);
    }
    if (expenses != nullptr) {
        GetOrAddTableContainer(*expenses);
        AddLayoutButtons(expenses, true);
    }
    if (dispatches != nullptr)
        GetOrAddTableContainer(*dispatches);
    StyleFormItems(form);
    // Set after StyleFormItems, so that the general styling does not replace this colour.
    for (const char* name : {"claimant", "vehicle_number"}) {
        if (CControlItem* item = form->FindItemSz(name))
            item->value_color = kPaletteExpenseKeyText;
    }
    // Each grid's buttons stand in its caption's band, after the caption.
    const int expenseButtons = expense_grid::ButtonsAfterCaption(kSheetLeft);
    (void)AddButtonItem("small_button", "添加", kCmdAdd, expenseButtons, 104, 60, 22);
    (void)AddButtonItem("small_button", "删除", kCmdDelete, expenseButtons + 70, 104, 60, 22);
    // For the grid at 668 the buttons start at 788 and 858: each is 60 wide, and the step of 70
    // leaves 10 between them.
    const int dispatchButtons = expense_grid::ButtonsAfterCaption(kSheetDispatchLeft);
    (void)AddButtonItem("small_button", "添加", kCmdAddDispatchOrders, dispatchButtons, 104, 60, 22);
    (void)AddButtonItem("small_button", "删除", kCmdRemoveDispatchOrder, dispatchButtons + 70, 104, 60, 22);
    AddEditExitButtons(true, false);
}

void CRZTMSTransportExpenseDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    // AddGrid calls this for both grids, and the name tells them apart. The expense list takes the
    // shared fixed set of columns.
    if (list->name == kExpenseList) {
        expense_grid::AddColumns(*this, *list);
        return;
    }
    // The dispatch records show every captioned column of their layout.
    if (const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str())) {
        // A column without a caption is not shown, but its value can still be in the record:
        // CollectSheet reads id and fleet_operation_id from the records, not from the cells.
        for (const CControlItem* column : layout->columns) {
            if (!column->displayname.IsEmpty())
                (void)AddTableItem(list, layout, column->name.str().c_str());
        }
    }
}

void CRZTMSTransportExpenseDlg::SetupEditableColumns(CControlItem* list)
{
    // The dispatch list is left alone, so its columns get no in-place editors from here.
    if (list != nullptr && list->name == kExpenseList)
        expense_grid::SetEditors(*list);
}
