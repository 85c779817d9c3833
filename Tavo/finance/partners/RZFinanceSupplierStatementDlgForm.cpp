// The supplier statement's form: number, period, supplier, phone and state; due date, remark
// and the print-title choice; the amounts with 核销 and 核销明细; the tax; the settlement
// filter and the order expenses.

#include "Tavo/finance/partners/RZFinanceSupplierStatementDlg.h"
#include "Tavo/finance/statements/StatementFormFields.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr UINT kSupplierPickOnly = 0x2;

} // namespace

void CRZFinanceSupplierStatementDlg::AddSupplierRows(FormCursor& c, bool partyContainer)
{
    AddNumberAndPeriod(c, "对账单号:", c.L / 4 + 2);
    CControlItem* party = FormField(c, "supplier_name", nullptr, "combo", c.L, c.W + 40);
    if (party != nullptr && partyContainer)
        GetOrAddTableContainer(*party);
    FormField(c, "supplier_phone", "供应商电话:", "edit", c.L, c.W + 20);
    AddStateField(c, c.L);

    NextFormRow(c);
    AddDueDateField(c);
    FormField(c, "remark", "备注:", "edit", c.L, c.L + 2 * c.W);
    AddTitleChoice(c, "对账单打印标题设置为供应商名称", c.L + c.W);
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
