// The T-order expense editor: its form of fifteen rows, the freight by price type and the fee
// total.

#include "Tavo/tms/torders/RZTMSTOrderExpenseDlg.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr const char* kExpenseFreightOutOfRange = "计费金额超出范围";
constexpr int kExpenseRow = 32;
constexpr int kExpenseMargin = 22;
constexpr int kExpenseTop = 40;

const OrderExpenseKind kTOrderExpense{CRZTMSTOrderExpenseDlg::kTable,
                                      CRZTMSTOrderExpenseDlg::kOrderTable,
                                      "/api/queryRZTOrderExpense",
                                      "/api/insertRZTOrderExpense",
                                      "/api/updateRZTOrderExpense",
                                      "/api/queryRZTOrder",
                                      "id"};

enum class Cell { Half, Quarter, Fee, Check, Double };

struct ExpenseField {
    const char* name;
    const char* kind;
    Cell cell;
};

// The order's summary, rows 1 to 4.
const ExpenseField kSummaryRows[4][4] = {
    {{"order_number", "edit", Cell::Half}, {"order_type", "edit", Cell::Half}},
    {{"customer_name", "edit", Cell::Half}},
    {{"origin_address", "edit", Cell::Half}, {"dest_address", "edit", Cell::Half}},
    {{"goods_name", "edit", Cell::Quarter},
     {"piece", "edit", Cell::Quarter},
     {"weight", "edit", Cell::Quarter},
     {"volume", "edit", Cell::Quarter}},
};

// The expense, rows 5 to 15.
const ExpenseField kExpenseRows[11][4] = {
    {{"incurred_date", "date", Cell::Half}, {"supplier", "combo", Cell::Half}},
    {{"r_price_type", "combo", Cell::Fee},
     {"r_price", "edit", Cell::Fee},
     {"r_freight", "edit", Cell::Fee},
     {"r_pickup_fee", "edit", Cell::Fee}},
    {{"r_delivery_fee", "edit", Cell::Fee},
     {"r_point_fee", "edit", Cell::Fee},
     {"r_unloading_fee", "edit", Cell::Fee},
     {"r_forklift_fee", "edit", Cell::Fee}},
    {{"r_upstairs_fee", "edit", Cell::Fee},
     {"r_enter_door_fee", "edit", Cell::Fee},
     {"r_storage_fee", "edit", Cell::Fee}},
    {{"r_insurance", "edit", Cell::Fee},
     {"r_customs_fee", "edit", Cell::Fee},
     {"r_pallet_fee", "edit", Cell::Fee},
     {"r_road_fee", "edit", Cell::Fee}},
    {{"r_unstuffing_fee", "edit", Cell::Fee},
     {"r_in_fee", "edit", Cell::Fee},
     {"r_out_fee", "edit", Cell::Fee},
     {"r_packing_fee", "edit", Cell::Fee}},
    {{"r_process_fee", "edit", Cell::Fee},
     {"r_materials_fee", "edit", Cell::Fee},
     {"r_labeling_fee", "edit", Cell::Fee},
     {"r_sorting_fee", "edit", Cell::Fee}},
    {{"r_palletizing_fee", "edit", Cell::Fee},
     {"r_manage_fee", "edit", Cell::Fee},
     {"r_express_fee", "edit", Cell::Fee}},
    {{"r_warehouse_in_fee", "edit", Cell::Fee},
     {"is_r_warehouse_in_fee", "checkbox", Cell::Check},
     {"r_warehouse_in_fee_rate", "edit", Cell::Fee}},
    {{"r_advanced_fee", "edit", Cell::Fee},
     {"is_r_advanced_fee", "checkbox", Cell::Check},
     {"r_advanced_fee_rate", "edit", Cell::Fee}},
    {{"r_other_fee", "edit", Cell::Fee},
     {"r_other_fee_remark", "edit", Cell::Double},
     {"r_total_fee", "edit", Cell::Fee}},
};

// The cells' widths: a caption, half and a quarter of the row, a fee's quarter of the room.
struct ExpenseCells {
    int caption;
    int half;
    int quarter;
    int fee;

    [[nodiscard]] int Width(Cell cell) const
    {
        return cell == Cell::Half      ? half
               : cell == Cell::Quarter ? quarter
               : cell == Cell::Double  ? 2 * fee
                                       : fee;
    }
};

// The field at x on row y, x moved past it; a check box stands a little in, its caption its own.
void PlaceExpenseField(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                       const ExpenseCells& cells, const ExpenseField& field, int& x, int y)
{
    if (field.name == nullptr)
        return;
    int width = cells.Width(field.cell);
    const bool box = field.cell == Cell::Check;
    if (box) {
        x += 8;
        width = cells.fee - 8;
    }
    auto* item = new CControlItem;
    item->name = field.name;
    (void)dialog.ApplyColumnDef(item, table, field.kind, x, y, box ? width : cells.caption,
                                box ? 0 : width - cells.caption, kExpenseRow - 6, !box);
    if (!form.AddChild(item)) {
        delete item;
        return;
    }
    x += width;
}

// The rows from y, the first followed by a gap; the y under them.
template <size_t Rows>
int PlaceExpenseRows(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                     const ExpenseCells& cells, const ExpenseField (&rows)[Rows][4], int y, int gapAfterFirst)
{
    for (size_t row = 0; row < Rows; ++row) {
        int x = kExpenseMargin;
        for (const ExpenseField& field : rows[row])
            PlaceExpenseField(dialog, form, table, cells, field, x, y);
        y += kExpenseRow + (row == 0 ? gapAfterFirst : 0);
    }
    return y;
}

// The exact product is kept with every decimal it has, as the service takes it.
std::string WithAllDecimals(std::string text, int decimals)
{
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
    const int dialogWidth = m_requestedWidth > 0 ? m_requestedWidth : 800;
    int textWidth = 0;
    int textHeight = 0;
    MeasureButtonText("edit", "进仓费增加", textWidth, textHeight, nullptr);
    // The longest caption fits.
    const int captionWidth = std::max(80, textWidth + 4);
    const int half = (dialogWidth - 2 * kExpenseMargin) / 2;
    const int quarter = half / 2;
    const int fee = (dialogWidth - 2 * kExpenseMargin) / 4;
    const UITableDef* orderTable = theTableContainer.FindUITable("ui_table_rz_t_order");
    const UITableDef* expenseTable = theTableContainer.FindUITable("ui_table_rz_t_order_expense");
    const bool fresh = m_editNew != 0;
    // Added first, so that the fields get their control ids as they join.
    CControlItem* summary = nullptr;
    if (fresh) {
        summary = NewFormItem(kOrderTable, "table");
        AddItem(summary);
        (void)AddHiddenField(*summary, "id", CString(), HiddenOnReset::KeepsValue);
    }
    CControlItem* expense = NewFormItem(kTable, "table");
    AddItem(expense);
    (void)AddHiddenField(*expense, "id", CString(), HiddenOnReset::KeepsValue);
    if (!fresh)
        summary = expense;
    (void)AddHiddenField(*expense, "order_id", m_record.GetValue("order_id"), HiddenOnReset::KeepsValue);
    (void)AddHiddenField(*expense, "department_id", DialogEnvironment().GetLoginDepartmentId(),
                         HiddenOnReset::KeepsValue);

    const ExpenseCells cells{.caption = captionWidth, .half = half, .quarter = quarter, .fee = fee};
    int y = PlaceExpenseRows(*this, *summary, orderTable, cells, kSummaryRows, kExpenseTop, 0);
    // The summary is the order's: it is shown, never typed.
    for (CControlItem* item : summary->GetChildren())
        if (item->type == "edit")
            item->fmt |= kFmtReadOnly;
    // One empty row stands between the supplier and the fees.
    y = PlaceExpenseRows(*this, *expense, expenseTable, cells, kExpenseRows, y + kExpenseRow / 2,
                         kExpenseRow);
    if (CControlItem* date = expense->FindItemSz("incurred_date")) {
        date->value = FormatDateOffset(0).substr(0, 10).c_str();
        date->default_value = date->value;
    }
    for (const char* name : {"supplier", "r_price_type"})
        if (const CControlItem* combo = expense->FindItemSz(name))
            GetOrAddTableContainer(*combo);
    ListTotalSummands();
    if (summary != expense)
        StyleFormItems(summary);
    StyleFormItems(expense);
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
    std::vector<CString> names;
    for (const CControlItem* item : expense->GetChildren())
        if (item->db_type == "money" && item->name != "r_total_fee" && item->name != "v_r_total_fee" &&
            item->name != "r_collection_fee")
            names.push_back(item->name);
    for (const CString& name : names)
        (void)total->AddItem(name.str().c_str(), nullptr, nullptr, nullptr, nullptr, 0);
}

CString CRZTMSTOrderExpenseDlg::SummaryValue(const char* name) const
{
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
    const INT64 price = ParseFixedPoint(GetItemValue(kTable, "r_price").str(), 4);
    const INT64 quantity = ParseFixedPoint(SummaryValue(type.str().c_str()).str(), 6);
    const __int128 product = static_cast<__int128>(price) * quantity;
    if (product > INT64_MAX || product < INT64_MIN) {
        ShowWarning(kExpenseFreightOutOfRange);
        return;
    }
    SetItemValue(kTable, "r_freight",
                 WithAllDecimals(FixedToString(static_cast<INT64>(product), 10), 10).c_str());
    CalcTax("r_total_fee");
}

void CRZTMSTOrderExpenseDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = m_changeLock ? nullptr : FindItemById(id);
    if (item != nullptr && (m_editNew || m_editModify)) {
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
    if (item != nullptr && (m_editNew || m_editModify) && item->name == "r_price_type")
        CalcFreightByPriceType();
    COrderExpenseEditor::OnItemChanged(code, id);
}
