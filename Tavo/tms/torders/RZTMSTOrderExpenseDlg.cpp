// The T-order expense editor: its form of fifteen rows, the freight by price type and the fee
// total.

#include "Tavo/tms/torders/RZTMSTOrderExpenseDlg.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace
{

// Builds the form of one T-order expense from two row tables and keeps its freight and total in
// step with the user's edits. BuildLayout turns the tables into controls through PlaceExpenseRows
// and then calls ListTotalSummands, which has to come last because it reads the fields already
// placed. The order summary stands in a container of its own for a new expense and inside the
// expense container otherwise, so code that needs an order quantity looks in both. Edits come in
// through OnItemModified and OnItemChanged, which recalculate unless the change lock is held and
// then pass the event on to the base class.
constexpr const char* kExpenseFreightOutOfRange = "计费金额超出范围";
constexpr int kExpenseRow = 32;
constexpr int kExpenseMargin = 22;
constexpr int kExpenseTop = 40;

// The values are positional: the two table names, the expense services for query, insert and
// update, the order query, and the key field. Swapping two strings still compiles.
const OrderExpenseKind kTOrderExpense{CRZTMSTOrderExpenseDlg::kTable,
                                      CRZTMSTOrderExpenseDlg::kOrderTable,
                                      "/api/queryRZTOrderExpense",
                                      "/api/insertRZTOrderExpense",
                                      "/api/updateRZTOrderExpense",
                                      "/api/queryRZTOrder",
                                      "id"};

// A row of the form: fields side by side from the margin, a span a quarter of the row each, or on
// a row of halves a half; a check box stands a little into its quarter, its caption its own.
struct ExpenseRow {
    bool halves;
    // A row with fewer than four fields ends at the first entry whose name is null, so a gap in
    // the middle of a row would hide the fields after it.
    FormField fields[4];
};

// The order's summary, rows 1 to 4.
const ExpenseRow kSummaryRows[] = {
    {true, {{.name = "order_number"}, {.name = "order_type"}}},
    {true, {{.name = "customer_name"}}},
    {true, {{.name = "origin_address"}, {.name = "dest_address"}}},
    {false, {{.name = "goods_name"}, {.name = "piece"}, {.name = "weight"}, {.name = "volume"}}},
};

// The expense, rows 5 to 15.
const ExpenseRow kExpenseRows[] = {
    {true, {{.name = "incurred_date", .kind = "date"}, {.name = "supplier", .kind = "combo"}}},
    {false,
     {{.name = "r_price_type", .kind = "combo"},
      {.name = "r_price"},
      {.name = "r_freight"},
      {.name = "r_pickup_fee"}}},
    {false,
     {{.name = "r_delivery_fee"},
      {.name = "r_point_fee"},
      {.name = "r_unloading_fee"},
      {.name = "r_forklift_fee"}}},
    {false, {{.name = "r_upstairs_fee"}, {.name = "r_enter_door_fee"}, {.name = "r_storage_fee"}}},
    {false,
     {{.name = "r_insurance"}, {.name = "r_customs_fee"}, {.name = "r_pallet_fee"}, {.name = "r_road_fee"}}},
    {false,
     {{.name = "r_unstuffing_fee"}, {.name = "r_in_fee"}, {.name = "r_out_fee"}, {.name = "r_packing_fee"}}},
    {false,
     {{.name = "r_process_fee"},
      {.name = "r_materials_fee"},
      {.name = "r_labeling_fee"},
      {.name = "r_sorting_fee"}}},
    {false, {{.name = "r_palletizing_fee"}, {.name = "r_manage_fee"}, {.name = "r_express_fee"}}},
    {false,
     {{.name = "r_warehouse_in_fee"},
      {.name = "is_r_warehouse_in_fee", .kind = "checkbox"},
      {.name = "r_warehouse_in_fee_rate"}}},
    {false,
     {{.name = "r_advanced_fee"},
      {.name = "is_r_advanced_fee", .kind = "checkbox"},
      {.name = "r_advanced_fee_rate"}}},
    {false, {{.name = "r_other_fee"}, {.name = "r_other_fee_remark", .span = 2}, {.name = "r_total_fee"}}},
};

// The measures the rows share: the captions' width, a half and a quarter of the row.
struct ExpenseMeasures {
    int caption;
    int half;
    int quarter;

    // The caption is taken out of the cell, the value gets the rest. With a half of 378, a quarter
    // of 189 and a caption of 80, the value is 298 wide on a row of halves and 109 on a row of
    // quarters.
    [[nodiscard]] FormGrid RowGrid(bool halves, int y) const
    {
        const int cell = halves ? half : quarter;
        return {.left = kExpenseMargin,
                .top = y,
                .captionWidth = caption,
                .valueWidth = cell - caption,
                .rowHeight = kExpenseRow,
                .fieldHeight = kExpenseRow - 6};
    }
};

// The check box 8 into its cell, its caption the rest of the cell and without a colon.
void PlaceExpenseBox(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                     const FormField& box, int column)
{
    auto* item = new CControlItem;
    item->name = box.name;
    (void)dialog.ApplyColumnDef(item, table, box.kind, grid.CellLeft(column) + 8, grid.top,
                                grid.CellWidth() - 8, 0, grid.FieldHeight(), false);
    // The form takes the item over only when AddChild accepts it; a refused item still belongs to
    // this function and is deleted here.
    if (!form.AddChild(item))
        delete item;
}

// The rows from y, the first followed by a gap; the y under them.
int PlaceExpenseRows(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                     const ExpenseMeasures& measures, std::span<const ExpenseRow> rows, int y,
                     int gapAfterFirst)
{
    for (const ExpenseRow& row : rows) {
        const FormGrid grid = measures.RowGrid(row.halves, y);
        // Counts cells, not fields: a field with a span of 2 moves it on by two, so the next field
        // starts behind the whole span.
        int column = 0;
        for (const FormField& field : row.fields) {
            if (field.name == nullptr)
                break;
            // A check box takes one cell whatever its span says. Other fields go to
            // PlaceFormFields one at a time, so that boxes and plain fields can mix within a row,
            // and its result is the next free column.
            if (std::string(field.kind) == "checkbox")
                PlaceExpenseBox(dialog, form, table, grid, field, column++);
            else
                column = PlaceFormFields(dialog, form, table, grid, {&field, 1}, 0, column);
        }
        // The first row is recognised by its address in the span. With a gap of 32 the second row
        // starts 64 below the first, and later rows follow at steps of 32.
        y += kExpenseRow + (&row == rows.data() ? gapAfterFirst : 0);
    }
    return y;
}

// The exact product is kept with every decimal it has, as the service takes it.
std::string WithAllDecimals(std::string text, int decimals)
{
    // Only pads, never cuts: "12.5" with 10 decimals becomes "12.5000000000", while a text with
    // more decimals stays as it is. A whole number such as "5" first gets its point, so that the
    // count of decimals starts at 0.
    size_t point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text += '.';
    }
    const size_t have = text.size() - point - 1;
    if (have < static_cast<size_t>(decimals))
        text.append(static_cast<size_t>(decimals) - have, '0');
    return text;
}

} // namespace

CRZTMSTOrderExpenseDlg::CRZTMSTOrderExpenseDlg(CWnd* pParentWnd)
    : COrderExpenseEditor(pParentWnd, kTOrderExpense)
{
}

void CRZTMSTOrderExpenseDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int dialogWidth = RequestedWidthOr(*this, 800);
    int textWidth = 0;
    int textHeight = 0;
    MeasureButtonText("edit", "进仓费增加", textWidth, textHeight, nullptr);
    // The longest caption fits.
    const int captionWidth = std::max(80, textWidth + 4);
    // A dialog 800 wide gives a half of 378 and a quarter of 189. Division drops the remainder, so
    // an odd half leaves the quarter rows a little narrower than the row of halves.
    const int half = (dialogWidth - 2 * kExpenseMargin) / 2;
    // A quarter of the row, the same as a quarter of the room.
    const int quarter = half / 2;
    const UITableDef* orderTable = theTableContainer.FindUITable("ui_table_rz_t_order");
    const UITableDef* expenseTable = theTableContainer.FindUITable("ui_table_rz_t_order_expense");
    const bool fresh = m_editNew != 0;
    // Added first, so that the fields get their control ids as they join.
    CControlItem* summary = nullptr;
    // A new expense shows the order in a separate kOrderTable container. SummaryValue and
    // CalcFreightByPriceType rely on this name to find the quantities.
    if (fresh) {
        summary = NewFormItem(kOrderTable, "table");
        AddItem(summary);
        (void)AddHiddenField(*summary, "id", CString(), HiddenOnReset::KeepsValue);
    }
    CControlItem* expense = NewFormItem(kTable, "table");
    AddItem(expense);
    (void)AddHiddenField(*expense, "id", CString(), HiddenOnReset::KeepsValue);
    // From here both pointers may name the same container, which the steps below have to allow
    // for.
    if (!fresh)
        summary = expense;
    (void)AddHiddenField(*expense, "order_id", m_record.GetValue("order_id"), HiddenOnReset::KeepsValue);
    (void)AddHiddenField(*expense, "department_id", DialogEnvironment().GetLoginDepartmentId(),
                         HiddenOnReset::KeepsValue);

    const ExpenseMeasures measures{.caption = captionWidth, .half = half, .quarter = quarter};
    // The read-only loop must stay between the two placements. When summary and expense are one
    // container, running it after the second placement would lock the fee fields too. The four
    // summary rows end at 40 + 4 * 32 = 168, and the expense starts half a row lower, at 184.
    int y = PlaceExpenseRows(*this, *summary, orderTable, measures, kSummaryRows, kExpenseTop, 0);
    // The summary is the order's: it is shown, never typed.
    for (CControlItem* item : summary->GetChildren())
        if (item->type == ControlKind::Edit)
            item->fmt |= kFmtReadOnly;
    // One empty row stands between the supplier and the fees.
    y = PlaceExpenseRows(*this, *expense, expenseTable, measures, kExpenseRows, y + kExpenseRow / 2,
                         kExpenseRow);
    // The first ten characters keep the date and drop any time after it. The default gets the same
    // text as the value.
    if (CControlItem* date = expense->FindItemSz("incurred_date")) {
        date->value = FormatDateOffset(0).substr(0, 10).c_str();
        date->default_value = date->value;
    }
    for (const char* name : {"supplier", "r_price_type"})
        if (const CControlItem* combo = expense->FindItemSz(name))
            GetOrAddTableContainer(*combo);
    // Needs the fee fields in place, because it collects the summands from the form's children.
    ListTotalSummands();
    // A shared container is styled once, by the call below.
    if (summary != expense)
        StyleFormItems(summary);
    StyleFormItems(expense);
    // The buttons go by the record's id and not by m_editNew: an empty id or 0 gets the plain
    // button row.
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        AddEditExitButtons(true, false);
    else
        AddButtonRow(true);
}

void CRZTMSTOrderExpenseDlg::ListTotalSummands()
{
    CControlItem* expense = FindItem(kTable);
    CControlItem* total = expense != nullptr ? expense->FindItemSz("r_total_fee") : nullptr;
    if (total == nullptr)
        return;
    // The filter goes by the value kind, so a money field added to kExpenseRows joins the total
    // without a change here. In a shared container the summary's fields pass through the same
    // test.
    std::vector<CString> names;
    for (const CControlItem* item : expense->GetChildren())
        if (item->db_type == ValueKind::Money && item->name != "r_total_fee" &&
            item->name != "v_r_total_fee" && item->name != "r_collection_fee")
            names.push_back(item->name);
    for (const CString& name : names)
        (void)total->AddItem(name.str().c_str(), nullptr, nullptr, nullptr, nullptr, 0);
}

CString CRZTMSTOrderExpenseDlg::SummaryValue(const char* name) const
{
    // The first container that has the field decides, even if its value is empty; the second is
    // then not asked.
    for (const char* container : {kOrderTable, kTable}) {
        if (const CControlItem* form = FindItem(container))
            if (const CControlItem* field = form->FindItemSz(name)) {
                const CString value = field->GetValue();
                return value.IsEmpty() ? field->value : value;
            }
    }
    return {};
}

void CRZTMSTOrderExpenseDlg::CalcFreightByPriceType()
{
    // The price type doubles as the name of the quantity field: "weight" multiplies by the field
    // weight. Any other type leaves both freight and total untouched.
    const CString type = GetItemValue(kTable, "r_price_type");
    if (type != "weight" && type != "piece" && type != "volume")
        return;
    // The order's quantity wherever its summary stands; a form without it keeps the freight.
    bool shown = false;
    for (const char* container : {kOrderTable, kTable})
        if (const CControlItem* form = FindItem(container))
            shown = shown || form->FindItemSz(type.str().c_str()) != nullptr;
    if (!shown)
        return;
    // The scales add up: 4 decimals of price and 6 of quantity make 10 of product. A price of 2.5
    // is 25000, a quantity of 3 is 3000000, and the product 75000000000 reads as 7.5 with 10
    // decimals.
    const INT64 price = ParseFixedPoint(GetItemValue(kTable, "r_price").str(), 4);
    const INT64 quantity = ParseFixedPoint(SummaryValue(type.str().c_str()).str(), 6);
    const __int128 product = static_cast<__int128>(price) * quantity;
    // The multiplication is done in 128 bits so that this test sees the true product. With 10
    // decimals, 64 bits hold a freight up to about 922337203.68; beyond that the old freight and
    // total stay.
    if (product > INT64_MAX || product < INT64_MIN) {
        ShowWarning(kExpenseFreightOutOfRange);
        return;
    }
    SetItemValue(kTable, "r_freight",
                 WithAllDecimals(FixedToString(static_cast<INT64>(product), 10), 10).c_str());
    // Runs after the freight is set, because the total sums the form's current values.
    CalcTax("r_total_fee");
}

void CRZTMSTOrderExpenseDlg::OnItemModified(int code, int id)
{
    // While the lock is held, as when code fills the form, the item stays null and nothing is
    // recalculated; the base class still gets the event.
    const CControlItem* item = m_changeLock ? nullptr : FindItemById(id);
    if (item != nullptr && (m_editNew || m_editModify)) {
        // A price edit goes through the freight, which brings the total along. The quantities need
        // no branch, being read-only here.
        if (item->name == "r_price") {
            CalcFreightByPriceType();
        } else if (IsTotalSummand(*item)) {
            CalcTax("r_total_fee");
        }
    }
    COrderExpenseEditor::OnItemModified(code, id);
}

void CRZTMSTOrderExpenseDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = m_changeLock ? nullptr : FindItemById(id);
    // The price type is a combo, so its choice is handled here and not with the typed edits.
    if (item != nullptr && (m_editNew || m_editModify) && item->name == "r_price_type")
        CalcFreightByPriceType();
    COrderExpenseEditor::OnItemChanged(code, id);
}
