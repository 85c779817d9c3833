// The order expense editor: its form, the total as the costs are typed and the allow-listed save.

#include "Tavo/tms/orders/RZTMSOrderExpensesDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/orders/OrderFeeCells.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <vector>

namespace
{

// The order's summary is shown, never typed, whatever the mode.
constexpr FormField kOrderSummaryFields[] = {
    {.name = "number", .fmt = kFmtReadOnly, .at = {0, 0}},
    {.name = "order_type", .fmt = kFmtReadOnly, .at = {0, 1}},
    {.name = "customer_name", .fmt = kFmtReadOnly, .at = {1, 0}},
    {.name = "origin_station", .fmt = kFmtReadOnly, .at = {2, 0}},
    {.name = "dest_station", .fmt = kFmtReadOnly, .at = {2, 1}},
};

// Six rows of four cells: 23 costs and, in the last cell, the total. BuildLayout names r_total_fee
// once more when it places these rows, so the two names must stay the same.
const char* const kExpenseFeeRows[6][4] = {
    {"r_agent_fee", "r_customs_fee", "r_manage_fee", "r_ferry_fee"},
    {"r_port_fee", "r_labor_fee", "r_storage_fee", "r_lift_fee"},
    {"r_point_fee", "r_terminal_fee", "r_lighterage", "r_check_fee"},
    {"r_sign_fee", "r_forklift_fee", "r_delay_fee", "r_fuel_fee"},
    {"r_bridge_fee", "r_driver_subsidy", "r_hotel_fee", "r_fixed_fee"},
    {"r_subsidy", "r_delivery_fee", "r_freight", "r_total_fee"},
};

// What an expense save sends: the expense's own fields and the order it belongs to.
bool IsExpenseSaveField(const std::string& name)
{
    // The last test is a prefix test: "r_port_fee" passes, while "remark" and "number" do not. A
    // new cost column named with r_ is therefore saved without a change here; a field with another
    // name has to be added to the list.
    return name == "id" || name == "order_id" || name == "department_id" || name == "supplier" ||
           name == "incurred_date" || name.rfind("r_", 0) == 0;
}

// The container is not yet part of the dialog; the caller adds it with AddItem.
CControlItem* MakeExpenseContainer(const char* name, int valueSize)
{
    CControlItem* form = NewFormItem(name, "table");
    UseOrderMoneyFormLook(*form, valueSize);
    return form;
}

// A new expense is sent without an id until the service gave it one.
const OrderExpenseKind kOrderExpense{CRZTMSOrderExpensesDlg::kTable,
                                     CRZTMSOrderExpensesDlg::kOrderTable,
                                     "/api/queryRZOrderExpense",
                                     "/api/insertRZOrderExpense",
                                     "/api/updateRZOrderExpense",
                                     "/api/queryRZOrder",
                                     ""};

} // namespace

CRZTMSOrderExpensesDlg::CRZTMSOrderExpensesDlg(CWnd* pParentWnd)
    : COrderExpenseEditor(pParentWnd, kOrderExpense)
{
}

// Builds the order summary above the expense fields in one of two shapes. A new expense gets two
// containers, RZ_ORDER for the summary and RZ_ORDER_EXPENSE for the costs. An existing one gets a
// single RZ_ORDER_EXPENSE container that holds both, so its summary fields lie among the expense's
// own until OnSaveItems takes them out of the request.
void CRZTMSOrderExpensesDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const OrderFeeCells cells = MeasureOrderFeeCells(*this);
    const int left = OrderFeeCells::kLeft;
    const UITableDef* orderTable = theTableContainer.FindUITable("ui_table_rz_order");
    const UITableDef* expenseTable = theTableContainer.FindUITable("ui_table_rz_order_expense");
    const bool fresh = m_editNew != 0;

    CControlItem* header = MakeExpenseContainer(fresh ? kOrderTable : kTable, 11);
    AddItem(header);
    (void)AddHiddenField(*header, "id", CString(), HiddenOnReset::Cleared);
    const FormGrid summaryGrid{.left = left,
                               .top = 10,
                               .captionWidth = cells.captionWidth,
                               .valueWidth = cells.valueWidth,
                               .rowHeight = OrderFeeCells::kRowHeight};
    PlaceFormCells(*this, *header, orderTable, summaryGrid, kOrderSummaryFields);
    StyleFormItems(header);

    // For an existing expense both names point to the same container, which already has its hidden
    // id; only the separate container of a new expense needs another.
    CControlItem* expense = header;
    if (fresh) {
        expense = MakeExpenseContainer(kTable, 10);
        AddItem(expense);
        // No value kind: a new expense is sent without an id until the service gave it one.
        (void)AddHiddenField(*expense, "id", CString(), HiddenOnReset::Cleared, "");
    }
    (void)AddHiddenField(*expense, "order_id", CString(), HiddenOnReset::Cleared);
    (void)AddHiddenField(*expense, "department_id", DialogEnvironment().GetLoginDepartmentId(),
                         HiddenOnReset::Cleared);
    // The supplier and the day share the row at 132, and the fee rows start 35 lower, at 167. The
    // supplier's table container is requested only if its cell could be placed.
    if (CControlItem* supplier = PlaceOrderFeeCell(*this, *expense, expenseTable, "supplier", "combo", left,
                                                   132, cells.valueWidth, cells))
        GetOrAddTableContainer(*supplier);
    if (CControlItem* date =
            PlaceOrderFeeCell(*this, *expense, expenseTable, "incurred_date", "date",
                              left + cells.captionWidth + cells.valueWidth, 132, cells.valueWidth, cells)) {
        // The first ten characters are the day without the time. The same text is the default, so
        // value and default start equal.
        date->value = GetDateTimeAfter(0, 0).substr(0, 10).c_str();
        date->default_value = date->value;
    }
    PlaceOrderFeeRows(*this, *expense, expenseTable, kExpenseFeeRows, 167, "r_total_fee", cells);
    if (CControlItem* total = expense->FindItemSz("r_total_fee");
        total != nullptr && expenseTable != nullptr) {
        // The money columns of the table become children of the total, which marks them as its
        // parts. The total is a money column too and must be left out, or it would count itself.
        // Since the parts come from the table definition, a new money column joins the sum without
        // a change here.
        for (const CControlItem* column : expenseTable->columns)
            if (column->db_type == ValueKind::Money && column->name != "r_total_fee")
                if (CControlItem* part =
                        total->AddItem(column->name.str().c_str(), "", nullptr, nullptr, nullptr, 0))
                    part->db_type = "money";
    }
    StyleFormItems(expense);
    // The record's id decides, not the edit mode: a positive id gets the edit and exit buttons, an
    // empty or other id the plain button row.
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        AddEditExitButtons(true, false);
    else
        AddButtonRow(true);
}

void CRZTMSOrderExpensesDlg::OnItemModified(int code, int id)
{
    // Changes written under the lock, and changes outside the new and modify modes, do not touch
    // the total.
    if (m_changeLock || (!m_editNew && !m_editModify))
        return;
    const CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    // The total is brought up to date first, so the base handler already sees the new sum.
    if (IsTotalSummand(*item))
        CalcTax("r_total_fee");
    CMyOrderDlg::OnItemModified(code, id);
}

// Trims the request in place just before it is sent. Each child of "items" is one record: from one
// holding id, order_id, number and r_port_fee, only number is removed. A request without "items"
// is left alone.
void CRZTMSOrderExpensesDlg::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    if (items == nullptr)
        return;
    for (const auto& item : items->children) {
        // The names are collected first and removed in a second loop, because removing a child
        // while walking the same list would invalidate the iteration.
        std::vector<std::string> dropped;
        for (const auto& field : item->children)
            if (!IsExpenseSaveField(field->name))
                dropped.push_back(field->name);
        for (const std::string& name : dropped)
            item->RemoveChildren(name);
    }
}
