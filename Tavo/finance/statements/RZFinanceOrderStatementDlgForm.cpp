// The order statement's form: four rows of fields, the settlement filter and the write-off
// buttons over the lines grid, the lines' columns and the button bar.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/statements/RZFinanceOrderStatementDlg.h"
#include "Tavo/finance/statements/StatementFormFields.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/finance/statements/RZFinanceBatchStatementDlg.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <string>

namespace
{

constexpr const char* kOrderStatementLayout = "ui_table_rz_order_statement";
constexpr int kOrderFormRow = 32;

} // namespace

void CRZFinanceOrderStatementDlg::BuildForm()
{
    // One cursor is passed by reference through the row helpers, so the order of the calls is the
    // layout: each helper starts where the previous one left x and y, and swapping two of them
    // would swap their rows on screen.
    FormCursor c = StatementFormCursor(kOrderStatementLayout, kOrderFormRow);
    (void)c.form->AddItem("id", "", "", "string", nullptr, 0);
    AddDepartmentItem(c.form);
    AddPeriodRows(c);
    c.NextRow();
    AddReceivableRows(c);
    // AddReceivableRows ends on the tax row without a further NextRow, so c.y is still the top of
    // that row here. Everything below is offset from it: with taxRow at 96 the label takes 130 to
    // 158 and the grid starts at 158, directly under the label.
    const int taxRow = c.y;
    const int left = c.left;
    // The label, filter and both buttons are looked up before they are added, so calling BuildForm
    // again does not put a second copy over the first.
    if (FindItem("static_0") == nullptr)
        (void)AddTextItem(left, taxRow + 34, 70, 28, "static_0", "结算情况：");
    if (FindItem("settlement_info") == nullptr)
        AddItem(NewSettlementFilter(left, taxRow + 38));
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, left + 290, taxRow + 37, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, left + 368, taxRow + 37, 80, 22);
    PlaceLinesGrid(taxRow + 62);
    StyleFormItems(c.form);
    AddStatementButtonBar("rz_order_statement_");
}

void CRZFinanceOrderStatementDlg::AddPeriodRows(FormCursor& c)
{
    const int captionWidth = c.captionWidth;
    const int valueWidth = c.valueWidth;
    // The month of today's date fills both ends of the period, so a new statement proposes the
    // whole current month, not the days up to today.
    std::string first;
    std::string last;
    (void)MonthOfDate(GetTodayString(), first, last);

    c.Field("number", "对账单号:", "edit", captionWidth, valueWidth);
    if (CControlItem* start = c.Field("statement_start_date", "账单周期:", "date", captionWidth, valueWidth))
        start->default_value = first.c_str();
    // This caption holds one character, so it gets about a quarter of the normal width: a
    // captionWidth of 80 gives 80 / 4 + 2 = 22. It is centred to sit evenly between the two dates.
    if (CControlItem* end = c.Field("statement_date", "至", "date", captionWidth / 4 + 2, valueWidth)) {
        end->default_value = last.c_str();
        end->namealign = kAlignCenter;
    }
    // The customers of the period keep their records, for the phone of the one picked.
    if (CControlItem* customer = c.Field("customer_name", nullptr, "combo", captionWidth, valueWidth + 40))
        GetOrAddTableContainer(*customer);
    c.Field("customer_phone", "客户电话:", "edit", captionWidth, valueWidth + 20);
    if (CControlItem* state =
            c.Field("statement_state", nullptr, "edit", captionWidth, valueWidth / 2, kFmtReadOnly)) {
        // The same state word is counted by the statement list for its 审核 and 作废 buttons; the
        // field is read-only, so the user cannot type another state.
        state->default_value = "waiting";
        state->value_color = kPaletteRequiredCaption;
    }

    c.NextRow();
    if (CControlItem* due = c.Field("pay_limit_date", "付款期限:", "date", captionWidth, valueWidth)) {
        due->default_value = GetTodayString().c_str();
        due->value_color = kPaletteRequiredCaption;
    }
    // The box takes the room of two whole fields, less its own caption: with a caption of 80 and a
    // value of 120 it is 80 + 240 = 320 wide, which equals value, caption and value side by side.
    c.Field("remark", "备注:", "edit", captionWidth, captionWidth + 2 * valueWidth);
    if (FindItem("title_use_custom") == nullptr) {
        // The box is placed from the cursor by hand and does not move it, so a field added to this
        // row afterwards would land on top of it. BuildPrintLayout reads the item by this name and
        // takes only "1" as ticked.
        CControlItem* title = AddCheckBox("title_use_custom", "对账单打印标题为客户名称", c.x + 8, c.y,
                                          valueWidth + 2 * captionWidth, kOrderFormRow);
        title->value = "0";
        title->value_color = kPaletteBlueValueText;
    }
}

void CRZFinanceOrderStatementDlg::AddReceivableRows(FormCursor& c)
{
    const int captionWidth = c.captionWidth;
    const int valueWidth = c.valueWidth;
    c.Field("receivable", "应收金额:", "edit", captionWidth, valueWidth, kFmtReadOnly);
    c.Field("v_receivable", "应收已核:", "edit", captionWidth, valueWidth, kFmtReadOnly);
    if (FindItem("c_v_receivable") == nullptr) {
        // Shown, never sent: it stands outside the form.
        auto* open = new CControlItem;
        open->name = "c_v_receivable";
        open->displayname = "应收待核:";
        open->type = "edit";
        open->db_type = "float";
        open->fmt |= kFmtReadOnly;
        open->value_color = kPaletteRequiredCaption;
        // Both rectangles are worked out from the cursor, the value starting where the caption
        // ends. The cursor stays put, which does no harm because NextRow follows at once.
        open->name_rc.SetRect(c.x, c.y, c.x + captionWidth, c.y + kOrderFormRow);
        open->value_rc.SetRect(c.x + captionWidth, c.y, c.x + captionWidth + valueWidth, c.y + kOrderFormRow);
        AddItem(open);
    }

    c.NextRow();
    c.Field("tax_rate", nullptr, "combo", captionWidth, valueWidth);
    c.Field("tax_value", nullptr, "edit", captionWidth, valueWidth, kFmtReadOnly);
    c.Field("taxes", nullptr, "edit", captionWidth, valueWidth, kFmtReadOnly);
}

// The rectangles are set on each call, so a repeated call moves the item to the new gridTop, while
// the window and its buttons are made once.
void CRZFinanceOrderStatementDlg::PlaceLinesGrid(int gridTop)
{
    const int left = m_buttonMargin[0];
    CControlItem* list = FindOrAddLinesList(kLineLayout);
    list->name_rc.SetRect(left, gridTop - 20, left + 200, gridTop);
    // The right and bottom edges come from the requested dialog size less the margins and the
    // caption height, not from the current client area.
    list->value_rc.SetRect(left, gridTop, m_requestedWidth - m_buttonMargin[2],
                           m_requestedHeight - m_captionHeight - m_buttonMargin[3] - 10);
    // Without a dialog window there is no parent for the grid, so an early call only records the
    // geometry; a later call, made once the window exists, creates the grid.
    if (GetSafeHwnd() != nullptr && list->window == nullptr) {
        CreateItem(list);
        GetOrAddTableContainer(*list);
        AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWithChoice, kCmdExportWithChoice, 0, true);
        if (HasPermission("ui_table_adjust"))
            AddLayoutButtons(list, true);
        AlignListColumns(list);
    }
}

// The print layout calls this too, so a column added or moved here changes both the screen grid
// and the printed list. A null list or an unknown layout name leaves the list without columns.
void CRZFinanceOrderStatementDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : {"po_time", "number", "customer_name", "order_type", "s_business_type"}) {
        if (table->HasColumn(name))
            (void)AddTableItem(list, table, name);
    }
    // Every money column of the order's fees, in the fee table's order.
    if (const CControlItem* fees = theTableContainer.FindTable("RZ_ORDER_FEE")) {
        // The fee columns are taken by their value kind and not by name, so a money column added
        // to the fee table appears here with no change to this code.
        for (const CControlItem* column : fees->GetChildren()) {
            if (column->db_type == ValueKind::Money)
                (void)AddItemFromColumn(list, column, 80);
        }
    }
    if (table->HasColumn("remark"))
        (void)AddTableItem(list, table, "remark");
}
