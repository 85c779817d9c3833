// The supplier statement's form: number, period, supplier, phone and state; due date, remark
// and the print-title choice; the amounts with 核销 and 核销明细; the tax; the settlement
// filter and the order expenses.

#include "Tavo/finance/partners/RZFinanceSupplierStatementDlg.h"
#include "Tavo/finance/statements/StatementFormFields.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/StrUtil.h"

namespace
{

// Given to the tax_rate combo in BuildForm; the supplier combo is added without it.
constexpr UINT kSupplierPickOnly = 0x2;

} // namespace

// Shared with the T-order form, which passes false for partyContainer. The cursor is left on the
// second row, so the caller starts the next one itself.
void CRZFinanceSupplierStatementDlg::AddSupplierRows(FormCursor& c, bool partyContainer)
{
    AddNumberAndPeriod(c, "对账单号:", c.captionWidth / 4 + 2);
    CControlItem* party = c.Field("supplier_name", nullptr, "combo", c.captionWidth, c.valueWidth + 40);
    if (party != nullptr && partyContainer)
        GetOrAddTableContainer(*party);
    c.Field("supplier_phone", "供应商电话:", "edit", c.captionWidth, c.valueWidth + 20);
    AddStateField(c, c.captionWidth);

    c.NextRow();
    AddDueDateField(c);
    // The remark takes the room of two ordinary fields: with a caption of 80 and a value of 120
    // its box is 80 + 240 = 320, and 400 with its caption.
    c.Field("remark", "备注:", "edit", c.captionWidth, c.captionWidth + 2 * c.valueWidth);
    AddTitleChoice(c, "对账单打印标题设置为供应商名称", c.captionWidth + c.valueWidth);
}

void CRZFinanceSupplierStatementDlg::AddOutstandingAndWriteOff(FormCursor& c, const char* writeOffCaption)
{
    const int openLeft = c.x + 10;
    // The lookup before each add keeps a second run from adding an item twice.
    if (FindItem("c_v_payable") == nullptr)
        AddItem(NewOpenAmountField("c_v_payable", "应付待核:", openLeft, c.y, c.captionWidth, c.valueWidth,
                                   kFormRow));
    // With openRight at 810 the first button covers 830 to 900 and the second starts at 908, 8 px
    // further on.
    const int openRight = openLeft + c.captionWidth + c.valueWidth;
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", writeOffCaption, kCmdWriteOff, openRight + 20, c.y + 5, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, openRight + 98, c.y + 5, 80, 22);
}

void CRZFinanceSupplierStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    // The label is never narrower than 80 here.
    c.captionWidth = c.captionWidth < 80 ? 80 : c.captionWidth;
    AddSupplierRows(c, true);

    c.NextRow();
    c.Field("payable", "应付金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("v_payable", "应付已核:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    AddOutstandingAndWriteOff(c, "核销");

    c.NextRow();
    // Taken after NextRow: the settlement filter and FinishForm both work from the top of this
    // last field row.
    const int taxRow = c.y;
    c.Field("tax_rate", nullptr, "combo", c.captionWidth, c.valueWidth, kSupplierPickOnly);
    c.Field("tax_value", nullptr, "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("taxes", nullptr, "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    (void)AddPartnerSettlementRow(taxRow);
    FinishForm(c, taxRow);
}
