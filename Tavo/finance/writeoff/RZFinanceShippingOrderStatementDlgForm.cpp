// The waybill statement's form: six rows of fields and buttons over the lines grid, the lines'
// columns, the button bar, and the bank fields of a new statement.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

namespace
{

constexpr const char* kWaybillFormLayout = "ui_table_rz_shipping_order_statement";
constexpr int kWaybillFormRow = 32;

const char* const kWaybillLineColumns[] = {
    "accept_date", "number", "make_invoice", "goods_name", "consignor_name", "settlement_type", "ssi_type",
    "total_fee", "adjust_fee", "adjust_remark", "v_amount", "r_amount", "prepay", "collect", "receipt_pay",
    "monthly", "owed", "card", "oil_card", "rebate", "collection_fee", "increase_fee", "decrease_fee", "refund",
    "package_name", "piece", "weight", "volume", "freight", "remark"};

// Row 6's small buttons: the optional ones close up on those before them.
struct RowButton {
    int id;
    const char* caption;
    int width;
    const char* right; // null: always there
};

const RowButton kRowButtons[] = {
    {kCmdCalculateFees, "运费计算", 70, "sorder_statement_freight_calc"},
    {kCmdAdjustFees, "费用调整", 70, "rz_s_order_fee_adjust"},
    {kCmdSaveAdjustment, "保存调整", 70, "rz_s_order_fee_adjust"},
    {kCmdAddInvoice, "添加发票", 70, "rz_invoice_new"},
    {kCmdInvoiceRecords, "发票记录", 70, "rz_invoice_mg"},
    {kCmdAddToInvoice, "添加到发票", 90, "rz_invoice_mg"},
};

} // namespace

void CRZFinanceShippingOrderStatementDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    CSize measured;
    MeasureText("对账单号:", measured);
    const int Wc = FitLabelWidth(std::max(70, static_cast<int>(measured.cx)));
    MeasureTextExact("2017-09-10:", measured);
    const int Wv = std::max(120, static_cast<int>(measured.cx));
    const int left = m_buttonMargin[0];
    // Items stand below the caption band, which the framework adds itself.
    const int top = m_buttonMargin[1];
    const UITableDef* layout = theTableContainer.FindUITable(kWaybillFormLayout);

    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->type = "table";
        form->db_type = "table";
        AddItem(form);
    }
    (void)form->AddItem("id", "", "", "string", nullptr, 0);
    (void)form->AddItem("op_name", "", "", "string", nullptr, 0);
    AddDepartmentItem(form);

    int x = left;
    int y = top;
    // One field of the statement: the layout's column when it names one, then the caption and
    // kind given here.
    const auto field = [&](const char* name, const char* caption, const char* kind, int captionWidth,
                           int valueWidth, UINT flags = 0) -> CControlItem* {
        CControlItem* item = form->FindItemSz(name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = name;
        }
        x = ApplyColumnDef(item, layout, kind, x, y, captionWidth, valueWidth, kWaybillFormRow, true);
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
    {
        int year = GetCurrentYear();
        int month = GetCurrentMonth();
        char text[32];
        std::snprintf(text, sizeof text, "%d-%02d-01", year, month);
        first = text;
        std::snprintf(text, sizeof text, "%d-%02d-%02d", year, month, DaysInMonth(year, month));
        last = text;
    }

    // Row 1.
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
    field("rec_name", nullptr, "edit", Wc, Wv + 20);
    if (CControlItem* state = field("statement_state", nullptr, "edit", Wc, Wv / 2, kFmtReadOnly)) {
        state->default_value = "waiting";
        state->value_color = kPaletteRequiredCaption;
        state->value_font_size = 12;
    }

    // Row 2.
    x = left;
    y += kWaybillFormRow;
    CControlItem* due = field("pay_limit_date", "付款期限:", "date", Wc, Wv);
    if (due != nullptr) {
        due->default_value = GetTodayString().c_str();
        due->value_color = kPaletteRed250Text;
    }
    const int dueRight = x;
    CControlItem* days = FindItemById(kCmdPaymentTerm);
    if (days == nullptr)
        days = AddButtonItem("small_button", "天数", kCmdPaymentTerm, dueRight + 2, y + 6, 50, 22);
    x = dueRight + 60;
    field("remark", "备注:", "edit", Wc, Wc + 2 * Wv);
    const int titleLeft = x + 8;
    if (FindItem("title_use_custom") == nullptr) {
        CControlItem* title = AddCheckBox("title_use_custom", "对账单打印标题为客户名称", titleLeft, y, Wv + 2 * Wc, kWaybillFormRow);
        title->value = "0";
        title->value_color = kPaletteBlueValueText;
        title->name_font_size = 11;
    }
    x = titleLeft + 3 * Wc;
    for (const auto& [name, caption, width] :
         {std::tuple{"add_increase_fee", "应收金额加增款", 2 * Wc - 10}, std::tuple{"sub_decrease_fee", "应收金额减减款", 2 * Wc - 10},
          std::tuple{"sub_rebate", "应收金额减回扣", 2 * Wc - 10}, std::tuple{"sub_damage", "减赔款", Wc}}) {
        CControlItem* toggle = form->FindItemSz(name);
        if (toggle == nullptr) {
            toggle = form->AddItem(name, caption, "0", "bool", "checkbox", 0);
            if (toggle == nullptr)
                continue;
        }
        toggle->name_rc.SetRect(x, y, x + width, y + kWaybillFormRow);
        toggle->value_rc = toggle->name_rc;
        x += width;
    }

    // Row 3.
    x = left;
    y += kWaybillFormRow;
    field("receivable", "应收金额:", "edit", Wc, Wv, kFmtReadOnly);
    field("v_receivable", "应收已核:", "edit", Wc, Wv, kFmtReadOnly);
    if (CControlItem* open = field("c_v_receivable", "应收待核:", "edit", Wc, Wv, kFmtReadOnly)) {
        open->db_type = "float";
        open->value_color = kPaletteRed254Text;
        open->name_font_size = 11;
        open->value_font_size = 12;
    }
    x += 20;
    field("collect_fee", "代收款:", "edit", Wc, Wv, kFmtReadOnly);
    field("v_collect_fee", "代收已核:", "edit", Wc, Wv, kFmtReadOnly);
    field("back", nullptr, "edit", Wc, Wv, kFmtReadOnly);

    // Row 4.
    x = left;
    y += kWaybillFormRow;
    // The rate is typed or picked: the combo takes any text.
    if (CControlItem* rate = field("tax_rate", nullptr, "combo", Wc, Wv))
        rate->fmt &= ~kFmtCoded;
    field("tax_value", nullptr, "edit", Wc, Wv, kFmtReadOnly);
    field("taxes", nullptr, "edit", Wc, Wv, kFmtReadOnly);
    field("deposit", nullptr, "edit", Wc, Wv, kFmtReadOnly);
    if (FindItem("notice") == nullptr) {
        CControlItem* notice = AddTextItem(x + 10, y, 2 * Wv + 2 * Wc, kWaybillFormRow, "notice", "应收金额=回付+月结+欠付");
        notice->value_color = kPaletteRequiredCaption;
        notice->name_font_size = 12;
    }

    // Row 5: the bank fields only when the form has none yet.
    x = left;
    y += kWaybillFormRow;
    const int row5 = y;
    for (const auto& [name, width] : {std::pair{"bk_name", Wv + 80}, std::pair{"bk_number", Wv + 80},
                                      std::pair{"bk_account", Wv + 80}, std::pair{"invoice_remark", 2 * (Wv + 80)}}) {
        if (form->FindItemSz(name) == nullptr)
            field(name, nullptr, "edit", Wc, width);
    }

    // Row 6: the settlement filter and the statement's buttons.
    if (FindItem("static_0") == nullptr)
        (void)AddTextItem(left, row5 + 34, 70, 28, "static_0", "结算情况：");
    if (FindItem("settlement_info") == nullptr) {
        auto* radio = new CControlItem;
        radio->name = "settlement_info";
        radio->type = "radio";
        radio->value = "s_all";
        const int offsets[] = {70, 140, 200};
        int n = 0;
        for (const auto& [name, caption] : {std::pair{"s_all", "全部"}, std::pair{"s_closed", "结清"},
                                            std::pair{"s_not", "未结"}}) {
            CControlItem* choice = radio->AddItem(name, caption, name, nullptr, "button", 0);
            if (choice != nullptr) {
                choice->value_rc.SetRect(left + offsets[n], row5 + 38, left + offsets[n] + 60, row5 + 58);
                choice->name_rc = choice->value_rc;
            }
            ++n;
        }
        AddItem(radio);
    }
    const int buttonTop = row5 + 37;
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, left + 280, buttonTop, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, left + 358, buttonTop, 80, 22);
    int bx = left + 468;
    for (const RowButton& button : kRowButtons) {
        if (button.id == kCmdAdjustFees && FindItemById(kCmdCalculateFees) == nullptr)
            bx = left + 478;
        if (button.right != nullptr && !HasPermission(button.right))
            continue;
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem("small_button", button.caption, button.id, bx, buttonTop, button.width, 22);
        item->name_rc.SetRect(bx, buttonTop, bx + button.width, buttonTop + 22);
        item->value_rc = item->name_rc;
        bx += button.width + 8;
        if (button.id == kCmdCalculateFees)
            bx = left + 556;
    }

    // Row 7: the lines.
    CControlItem* list = FindItem(m_itemTable);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = m_itemTable;
        list->ui_table = kLineLayout;
        list->table_name = m_itemTable;
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes; // own columns; a check box in each row
        AddItem(list);
    }
    list->name_rc.SetRect(left, row5 + 62 - 20, left + 200, row5 + 62);
    list->value_rc.SetRect(left, row5 + 62, m_requestedWidth - left,
                           m_requestedHeight - m_captionHeight - m_buttonMargin[3] - 10);
    if (GetSafeHwnd() != nullptr && list->window == nullptr) {
        CreateItem(list);
        if (HasPermission("ui_table_adjust"))
            AddLayoutButtons(list, true);
        GetOrAddTableContainer(*list);
        AlignListColumns(list);
        AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWithChoice, kCmdExportWithChoice, 0, true);
    }
    StyleFormItems(form);
    AddStatementButtonBar("rz_s_order_statement_");
}


void CRZFinanceShippingOrderStatementDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : kWaybillLineColumns) {
        if (table->HasColumn(name))
            (void)AddTableItem(list, table, name);
    }
}

void CRZFinanceShippingOrderStatementDlg::FillBankFromDepartment()
{
    const CDialogEnvironment& session = DialogEnvironment();
    CString departmentId = m_record.GetValue("department_id");
    if (!IsPositiveIntString(departmentId.str()))
        departmentId = session.GetCurrentDepartmentId();
    const CAPPParamItem* departments = session.GetDepartmentList();
    if (departments == nullptr)
        return;
    for (const auto& department : departments->children) {
        if (department->GetChildValue("id") != departmentId.str())
            continue;
        for (const auto& [field, source] : {std::pair{"bk_name", "bank"}, std::pair{"bk_number", "bank_account"},
                                            std::pair{"bk_account", "account_title"}}) {
            if (department->FindChild(source) != nullptr)
                SetItemValue(m_tableName, field, department->GetChildValue(source).c_str());
        }
        return;
    }
}
