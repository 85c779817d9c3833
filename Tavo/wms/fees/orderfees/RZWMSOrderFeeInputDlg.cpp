// The batch fee entry of a warehouse order: the fee links of its type as rows, the row
// arithmetic of a typed rate and quantity, and one insert of every filled row.

#include "Tavo/wms/fees/orderfees/RZWMSOrderFeeInputDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <string>

namespace
{

// Quantities are parsed as integers with four implied decimals, so 2.5 becomes 25000; RecalcRow
// has to take this scale out of its product again.
constexpr int kQtyDecimals = 4;
// Amounts are compared with zero at this precision.
constexpr int kZeroTestDecimals = 4;
// total_fee shows at least two decimals.
constexpr int kTotalMinDecimals = 2;
constexpr UINT kFormItemFlags = kFmtFramed;
constexpr UINT kFeeListFlags = kFmtSequenceName | kFmtFramed | kFmtOwnColumns | kFmtNumeric;
constexpr const char* kOverflow = "计费金额超出范围";

constexpr const char* kFeeColumns[] = {"fee_name",  "fee_code", "rate",      "qty",   "base_charge",
                                       "surcharge", "amount",   "total_fee", "remark"};
// Columns named here become edit cells. total_fee is left out because RecalcRow writes it from the
// other cells.
constexpr const char* kTypedColumns[] = {"rate",   "qty",  "base_charge", "surcharge",
                                         "amount", "cash", "remark"};

// The amount with exactly that many decimals ("8.00").
std::string WithDecimals(INT64 value, int decimals)
{
    // Pads but never cuts. With two decimals, "8" has no point, so one is added and two zeros
    // follow: "8.00"; "8.5" has one digit after the point and gets one zero: "8.50".
    std::string text = FixedToString(value, decimals);
    if (decimals <= 0)
        return text;
    size_t dot = text.find('.');
    if (dot == std::string::npos) {
        text += '.';
        dot = text.size() - 1;
    }
    const size_t have = text.size() - dot - 1;
    if (have < static_cast<size_t>(decimals))
        text.append(static_cast<size_t>(decimals) - have, '0');
    return text;
}

} // namespace

// Starts out as the receivable variant. The payable flag is still 0 here, since a caller can only
// set it on the finished object, so OnInitDialog makes the switch.
CRZWMSOrderFeeInputDlg::CRZWMSOrderFeeInputDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "应收费用录入";
    m_tableName = "CHARGE_LIST";
    m_mainListName = "input_charge_list";
    m_apiPaths[kPathInsert] = "/api/insertCharge";
    m_editNew = 1;
    m_buttonMargin[3] = 50;
    m_pageSize = 50;
}

CRZWMSOrderFeeInputDlg::~CRZWMSOrderFeeInputDlg()
{
    // The grid's rows point at the list's records; they go before the records do.
    if (CMyListCtrl* grid = GetMainListControl(); grid && grid->GetSafeHwnd())
        grid->DeleteAllItems();
}

const char* CRZWMSOrderFeeInputDlg::OrderNameFor(const CString& orderType)
{
    if (orderType == "in")
        return "WMS_ORDER_IN";
    // A sorting order offers the fees its own type is linked with, as its fee editor does.
    if (orderType == "sort")
        return "WMS_SORTING";
    // Every other type ends here, an empty one and "transfer" included.
    return "WMS_ORDER_OUT";
}

BOOL CRZWMSOrderFeeInputDlg::OnInitDialog()
{
    // The table and list names have to change before BuildLayout, which names the form and the
    // list after them, and before the query, which is sent under the list's name.
    if (payable) {
        m_captionText = "应付费用录入";
        m_tableName = "EXPENSE_LIST";
        m_mainListName = "input_expense_list";
        m_apiPaths[kPathInsert] = "/api/v2/insertExpense";
    }
    m_editNew = 1;
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    // The caller must have put order_type into the record before the dialog is shown; without it
    // the stock-out fee links are requested.
    params.AddChild("order_name", OrderNameFor(m_record.GetValue("order_type")));
    params.AddChild("fee_type", "3");
    (void)SendQuery("/api/queryOrderRFee", m_mainListName.str().c_str(), &params, 0, m_pageSize, 1);
    if (payable)
        QuerySuppliers("supplier_name");
    return TRUE;
}

// Builds a form container with the values shared by all rows (date, payment type, supplier) and
// below it the list of fees. SaveForm later reads these fields back by name, so the names here and
// there must agree.
void CRZWMSOrderFeeInputDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const char* uiName = payable ? "ui_expense_list" : "ui_charge_list";
    const UITableDef* table = theTableContainer.FindUITable(uiName);
    // 800 by 600 is the size used when the caller requested none.
    const auto [width, height] = RequestedSizeOr(*this, 800, 600);

    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "container";
    form->db_type = "table";
    AddItem(form);
    // Adds one field to the form and returns it, or null if the form did not take it. The column
    // definition comes from the UI table of the current variant.
    const auto addField = [&](const char* name, const char* kind, int x, int valueWidth,
                              const CString& value) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, table, kind, x, 10, 80, valueWidth, 32, true);
        // Added with |= after the column definition is applied, so flags set by the definition
        // stay.
        item->fmt |= kFormItemFlags;
        item->namealign = kAlignRight;
        item->value = value;
        item->default_value = value;
        CControlItem* added = item;
        // A refused item has no owner but this function, so it is deleted here and null goes back;
        // a caller that uses the result has to test it.
        if (!form->AddChild(item)) {
            delete item;
            added = nullptr;
        }
        return added;
    };
    (void)addField("billing_date", "date", 20, 140, FormatDateOffset(0).c_str());
    (void)addField("payment_type", "combo", 240, 140, "monthly");
    // Only expenses name a supplier. The red text marks the field that SaveForm refuses to leave
    // empty.
    if (payable) {
        if (CControlItem* supplier = addField("supplier_name", "combo", 460, 220, CString()))
            supplier->text_color = kPaletteRedText;
    }
    StyleFormItems(form);

    auto* list = NewListItem(m_mainListName, m_tableName, uiName, "费用录入:");
    list->fmt |= kFeeListFlags;
    list->namealign = kAlignLeft;
    list->name_rc.SetRect(20, 52, 120, 72);
    // The list ends above the button strip: at 800 by 600 with the margin of 50, the right edge is
    // 780 and the bottom is 520 less m_buttonMargin[2].
    list->value_rc.SetRect(20, 72, width - 20, height - m_buttonMargin[3] - 30 - m_buttonMargin[2]);
    AddItem(list);
    CreateItem(list);
    (void)GetOrAddTableContainer(*list);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    // The grid is looked up only now because CreateItem has to make it first.
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetEditable(true);
    AddSaveExitButtons(true);
}

void CRZWMSOrderFeeInputDlg::BuildListColumns(CControlItem* list)
{
    // Other lists are left alone, as the column names below fit only the fee list.
    if (!list || list->name != m_mainListName)
        return;
    const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
    if (!table)
        return;
    for (const char* name : kFeeColumns) {
        CControlItem* column = AddTableItem(list, table, name);
        if (!column)
            continue;
        bool typed = false;
        for (const char* typedName : kTypedColumns)
            typed = typed || column->name == typedName;
        // The type is set either way, so whatever the UI table gave the column does not decide
        // whether it can be typed into.
        if (typed)
            column->type = "edit";
        else
            column->type.Empty();
    }
}

void CRZWMSOrderFeeInputDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GetMainListControl();
    // The row is recalculated before the base class handles the change, so the base already finds
    // the new totals in the grid.
    if (list && grid && static_cast<int>(listId) == list->id)
        RecalcRow(GridParamRowId(lParam), grid->GetColumnName(GridParamColumn(lParam)));
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

// Works on scaled integers to avoid binary rounding. With four price and two fee decimals, rate
// 12.5 and quantity 3 give 125000 * 30000 = 3750000000; dropping 4 + 4 - 2 = 6 digits leaves 3750,
// a base charge of 37.50. A surcharge of 2.25 then makes total_fee 39.75.
void CRZWMSOrderFeeInputDlg::RecalcRow(int rowId, const CString& column)
{
    CMyListCtrl* grid = GetMainListControl();
    // Other columns do not enter the sum; a typed amount in particular stays as it is and is
    // picked up by SaveForm.
    if (!grid || !IsOneOf(column, {"rate", "qty", "base_charge", "surcharge"}))
        return;
    const int feeDecimals = GetFeeDecimals();
    // Only a rate or quantity prices the row. A base charge typed by hand therefore stands until
    // one of those two is changed again.
    if (grid->FindColumnByName("base_charge") && IsOneOf(column, {"rate", "qty"})) {
        const int priceDecimals = DialogEnvironment().GetPriceDecimals();
        INT64 rate = 0;
        INT64 qty = 0;
        INT64 base = 0;
        // The tests run in order and stop at the first failure; the user is warned and both
        // base_charge and total_fee keep their previous text.
        if (!ParseFixedPointChecked(grid->GetItemTextByName(rowId, "rate").str().c_str(), priceDecimals,
                                    rate) ||
            !ParseFixedPointChecked(grid->GetItemTextByName(rowId, "qty").str().c_str(), kQtyDecimals, qty) ||
            !FixedCheckedMulScaleDown(rate, qty, priceDecimals + kQtyDecimals - feeDecimals, base)) {
            (void)ShowWarning(kOverflow);
            return;
        }
        (void)grid->SetItemTextByName(rowId, "base_charge", FormatFixed(base));
    }
    if (!grid->FindColumnByName("total_fee"))
        return;
    // The sum keeps the fee precision, so a third decimal of the fees is not rounded away.
    const int totalDecimals = feeDecimals > kTotalMinDecimals ? feeDecimals : kTotalMinDecimals;
    // The base is read back from its cell, so a typed base charge and one just computed take the
    // same path. Both parts are parsed at the same scale and can be added directly.
    INT64 base = 0;
    INT64 surcharge = 0;
    INT64 total = 0;
    if (!ParseFixedPointChecked(grid->GetItemTextByName(rowId, "base_charge").str().c_str(), totalDecimals,
                                base) ||
        !ParseFixedPointChecked(grid->GetItemTextByName(rowId, "surcharge").str().c_str(), totalDecimals,
                                surcharge) ||
        !FixedCheckedAdd(base, surcharge, total)) {
        (void)ShowWarning(kOverflow);
        return;
    }
    (void)grid->SetItemTextByName(rowId, "total_fee", WithDecimals(total, totalDecimals).c_str());
}

// Turns the filled rows into one request. Date, payment type and supplier come from the form and
// are repeated in each item, because each item becomes a fee of its own.
void CRZWMSOrderFeeInputDlg::SaveForm(int /*code*/, int id)
{
    CMyListCtrl* grid = GetMainListControl();
    if (!grid)
        return;
    const CControlItem* dateItem = FindFormItem("billing_date");
    const CControlItem* paymentItem = FindFormItem("payment_type");
    const CString billingDate = dateItem ? dateItem->GetValue() : CString();
    const CString paymentType = paymentItem ? paymentItem->GetValue() : CString();
    CString supplier;
    if (payable) {
        const CControlItem* supplierItem = FindFormItem("supplier_name");
        supplier = supplierItem ? supplierItem->GetValue() : CString();
        // Checked before any row is read, so nothing is sent and the typed rows stay in the grid.
        if (supplier.IsEmpty()) {
            (void)ShowWarning("供应商不能为空!");
            return;
        }
    }
    // The payment column is not among the fixed columns of this list, so its presence is tested
    // once before the rows are read.
    const bool rowPayment = grid->FindColumnByName("payment_type") != nullptr;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    int sent = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (!record || record->GetValue("fee_code").IsEmpty())
            continue;
        // total_fee goes first and the typed amount is the fallback: with total_fee "0.00" and
        // amount "50", the item carries 50. A row with both at zero was not filled in and is left
        // out. At four decimals, 0.00004 counts as zero.
        CString amount = grid->GetItemTextByName(rowId, "total_fee");
        if (ParseFixedPoint(amount.str(), kZeroTestDecimals) == 0) {
            amount = grid->GetItemTextByName(rowId, "amount");
            if (ParseFixedPoint(amount.str(), kZeroTestDecimals) == 0)
                continue;
        }
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("billing_date", billingDate.str());
        item->AddChild("transaction_id", m_record.GetValue("id").str());
        item->AddChild("transaction_type", "wms_order");
        item->AddChild("fee_code", record->GetValue("fee_code").str());
        // The chosen amount is sent under both names, whichever cell it came from.
        item->AddChild("total_fee", amount.str());
        item->AddChild("amount", amount.str());
        for (const char* cell : {"rate", "qty", "base_charge", "surcharge", "cash"})
            item->AddChild(cell, grid->GetItemTextByName(rowId, cell).str());
        const CString rowPaymentType =
            rowPayment ? grid->GetItemValueByName(rowId, "payment_type") : CString();
        // A payment type in the row wins over the one in the form.
        item->AddChild("payment_type", (rowPaymentType.IsEmpty() ? paymentType : rowPaymentType).str());
        if (payable)
            item->AddChild("supplier_name", supplier.str());
        CString remark = grid->GetItemTextByName(rowId, "remark");
        // Converts the local copy, so the text shown in the grid is untouched.
        GbkToUtf8(remark);
        item->AddChild("remark", remark.str());
        // Counts the sent items, not the grid rows: if only the first and fourth rows are filled,
        // they are numbered 1 and 2.
        item->AddChild("iseq", std::to_string(++sent));
    }
    // With no filled row there is no request; the dialog stays open and the save button usable.
    if (sent == 0)
        return;
    // Disabled before the request goes out, so a second click cannot enter the same fees twice.
    EnableItemById(id, FALSE);
    (void)PostSave(m_apiPaths[kPathInsert], m_tableName.str().c_str(), &request, 0);
}

void CRZWMSOrderFeeInputDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // After a failed save the dialog stays open with the typed rows.
    if (code != 0)
        return;
    // RunBatchEntry reads this mark after DoModal and reloads the fee list only if it is set.
    m_record.SetValue("ok", "1");
    // Posted rather than sent, so this handler returns before the window closes.
    PostMessage(WM_CLOSE, 0, 0);
}
