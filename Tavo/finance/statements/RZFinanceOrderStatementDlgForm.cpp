// The order statement's form: four rows of fields, the settlement filter and the write-off
// buttons over the lines grid, the lines' columns and the button bar.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/statements/RZFinanceOrderStatementDlg.h"
#include "Tavo/finance/statements/StatementFormFields.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/finance/statements/RZFinanceBatchStatementDlg.h"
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
    UseRequestedSizeForLayout();
    CSize measured;
    MeasureText("对账单号:", measured);
    const int Wc = FitLabelWidth(std::max(70, static_cast<int>(measured.cx)));
    MeasureTextExact("2017-09-10:", measured);
    const int Wv = std::max(120, static_cast<int>(measured.cx));
    const int left = m_buttonMargin[0];
    const UITableDef* layout = theTableContainer.FindUITable(kOrderStatementLayout);

    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->type = "table";
        form->db_type = "table";
        AddItem(form);
    }
    (void)form->AddItem("id", "", "", "string", nullptr, 0);
    AddDepartmentItem(form);

    int x = left;
    int y = m_buttonMargin[1];
    const auto field = [&](const char* name, const char* caption, const char* kind, int captionWidth,
                           int valueWidth, UINT flags = 0) -> CControlItem* {
        CControlItem* item = form->FindItemSz(name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = name;
        }
        x = ApplyColumnDef(item, layout, kind, x, y, captionWidth, valueWidth, kOrderFormRow, true);
        if (caption != nullptr)
            item->displayname = caption;
        item->fmt |= flags;
        if (made && !form->AddChild(item)) {
            delete item;
            return nullptr;
        }
        return item;
    };
    std::string first;
    std::string last;
    (void)MonthOfDate(GetTodayString(), first, last);

    field("number", "对账单号:", "edit", Wc, Wv);
    if (CControlItem* start = field("statement_start_date", "账单周期:", "date", Wc, Wv))
        start->default_value = first.c_str();
    if (CControlItem* end = field("statement_date", "至", "date", Wc / 4 + 2, Wv)) {
        end->default_value = last.c_str();
        end->namealign = kAlignCenter;
    }
    // The customers of the period keep their records, for the phone of the one picked.
    if (CControlItem* customer = field("customer_name", nullptr, "combo", Wc, Wv + 40))
        GetOrAddTableContainer(*customer);
    field("customer_phone", "客户电话:", "edit", Wc, Wv + 20);
    if (CControlItem* state = field("statement_state", nullptr, "edit", Wc, Wv / 2, kFmtReadOnly)) {
        state->default_value = "waiting";
        state->value_color = kPaletteRequiredCaption;
    }

    x = left;
    y += kOrderFormRow;
    if (CControlItem* due = field("pay_limit_date", "付款期限:", "date", Wc, Wv)) {
        due->default_value = GetTodayString().c_str();
        due->value_color = kPaletteRequiredCaption;
    }
    field("remark", "备注:", "edit", Wc, Wc + 2 * Wv);
    if (FindItem("title_use_custom") == nullptr) {
        CControlItem* title = AddCheckBox("title_use_custom", "对账单打印标题为客户名称", x + 8, y, Wv + 2 * Wc, kOrderFormRow);
        title->value = "0";
        title->value_color = kPaletteBlueValueText;
    }

    x = left;
    y += kOrderFormRow;
    field("receivable", "应收金额:", "edit", Wc, Wv, kFmtReadOnly);
    field("v_receivable", "应收已核:", "edit", Wc, Wv, kFmtReadOnly);
    if (FindItem("c_v_receivable") == nullptr) {
        // Shown, never sent: it stands outside the form.
        auto* open = new CControlItem;
        open->name = "c_v_receivable";
        open->displayname = "应收待核:";
        open->type = "edit";
        open->db_type = "float";
        open->fmt |= kFmtReadOnly;
        open->value_color = kPaletteRequiredCaption;
        open->name_rc.SetRect(x, y, x + Wc, y + kOrderFormRow);
        open->value_rc.SetRect(x + Wc, y, x + Wc + Wv, y + kOrderFormRow);
        AddItem(open);
    }

    x = left;
    y += kOrderFormRow;
    const int row4 = y;
    field("tax_rate", nullptr, "combo", Wc, Wv);
    field("tax_value", nullptr, "edit", Wc, Wv, kFmtReadOnly);
    field("taxes", nullptr, "edit", Wc, Wv, kFmtReadOnly);

    if (FindItem("static_0") == nullptr)
        (void)AddTextItem(left, row4 + 34, 70, 28, "static_0", "结算情况：");
    if (FindItem("settlement_info") == nullptr)
        AddItem(NewSettlementFilter(left, row4 + 38));
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, left + 290, row4 + 37, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, left + 368, row4 + 37, 80, 22);

    CControlItem* list = FindItem(m_itemTable);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = m_itemTable;
        list->ui_table = kLineLayout;
        list->table_name = m_itemTable;
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        AddItem(list);
    }
    list->name_rc.SetRect(left, row4 + 62 - 20, left + 200, row4 + 62);
    list->value_rc.SetRect(left, row4 + 62, m_requestedWidth - m_buttonMargin[2],
                           m_requestedHeight - m_captionHeight - m_buttonMargin[3] - 10);
    if (GetSafeHwnd() != nullptr && list->window == nullptr) {
        CreateItem(list);
        GetOrAddTableContainer(*list);
        AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWithChoice, kCmdExportWithChoice, 0, true);
        if (HasPermission("ui_table_adjust"))
            AddLayoutButtons(list, true);
        AlignListColumns(list);
    }
    StyleFormItems(form);
    AddStatementButtonBar("rz_order_statement_");
}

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
        for (const CControlItem* column : fees->GetChildren()) {
            if (column->db_type == "money")
                (void)AddItemFromColumn(list, column, 80);
        }
    }
    if (table->HasColumn("remark"))
        (void)AddTableItem(list, table, "remark");
}
