// The supplier statement's form: number, period, supplier, phone and state; due date, remark
// and the print-title choice; the amounts with 核销 and 核销明细; the tax; the settlement
// filter and the order expenses.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/partners/RZFinanceSupplierStatementDlg.h"
#include "Tavo/finance/statements/StatementFormFields.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "src/dates/DateTime.h"
#include "src/text/StrUtil.h"

#include <cstdio>

namespace
{

constexpr UINT kSupplierPickOnly = 0x2;

} // namespace

void CRZFinanceSupplierStatementDlg::AddSupplierRows(FormCursor& c, bool partyContainer)
{
    const int year = GetCurrentYear();
    const int month = GetCurrentMonth();
    char first[16];
    char last[16];
    std::snprintf(first, sizeof first, "%d-%02d-01", year, month);
    std::snprintf(last, sizeof last, "%d-%02d-%02d", year, month, DaysInMonth(year, month));
    FormField(c, "number", "对账单号:", "edit", c.L, c.W);
    if (CControlItem* start = FormField(c, "statement_start_date", "账单周期:", "date", c.L, c.W))
        start->default_value = first;
    if (CControlItem* end = FormField(c, "statement_date", "至", "date", c.L / 4 + 2, c.W)) {
        end->default_value = last;
        end->namealign = kAlignCenter;
    }
    CControlItem* party = FormField(c, "supplier_name", nullptr, "combo", c.L, c.W + 40);
    if (party != nullptr && partyContainer)
        GetOrAddTableContainer(*party);
    FormField(c, "supplier_phone", "供应商电话:", "edit", c.L, c.W + 20);
    if (CControlItem* state = FormField(c, "statement_state", nullptr, "edit", c.L, c.W / 2, kFmtReadOnly)) {
        state->default_value = "waiting";
        state->value_color = kPaletteRequiredCaption;
        state->value_font_size = 12;
    }

    NextFormRow(c);
    if (CControlItem* due = FormField(c, "pay_limit_date", "付款期限:", "date", c.L, c.W)) {
        due->default_value = GetTodayString().c_str();
        due->value_color = kPaletteMutedCaption;
    }
    FormField(c, "remark", "备注:", "edit", c.L, c.L + 2 * c.W);
    AddTitleChoice(c, "对账单打印标题设置为供应商名称");
}

void CRZFinanceSupplierStatementDlg::AddOutstandingAndWriteOff(FormCursor& c, const char* writeOffCaption)
{
    const int openLeft = c.x + 10;
    if (FindItem("c_v_payable") == nullptr)
        AddItem(NewOpenAmountField("c_v_payable", "应付待核:", openLeft, c.y, c.L, c.W, kFormRow));
    const int openRight = openLeft + c.L + c.W;
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", writeOffCaption, kCmdWriteOff, openRight + 20, c.y + 5, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, openRight + 98, c.y + 5, 80, 22);
}

void CRZFinanceSupplierStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    // The label is never narrower than 80 here.
    c.L = c.L < 80 ? 80 : c.L;
    AddSupplierRows(c, true);

    NextFormRow(c);
    FormField(c, "payable", "应付金额:", "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "v_payable", "应付已核:", "edit", c.L, c.W, kFmtReadOnly);
    AddOutstandingAndWriteOff(c, "核销");

    NextFormRow(c);
    const int taxRow = c.y;
    FormField(c, "tax_rate", nullptr, "combo", c.L, c.W, kSupplierPickOnly);
    FormField(c, "tax_value", nullptr, "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "taxes", nullptr, "edit", c.L, c.W, kFmtReadOnly);
    (void)AddPartnerSettlementRow(taxRow);
    FinishForm(c, taxRow);
}
