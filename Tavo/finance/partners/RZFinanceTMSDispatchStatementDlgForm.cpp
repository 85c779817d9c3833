// The carrier statement's form: number, period, carrier, phone and state; due date, remark
// and the print-title choice; the amounts with 核销 and 核销明细 and the receivable; the
// settlement filter with 运费计算; the dispatch bills.

#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementDlg.h"

#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/dates/DateTime.h"

namespace
{

} // namespace

void CRZFinanceTMSDispatchStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    KeepOneBranchInForm(*c.form);
    AddPartyRow(c, c.captionWidth / 4 + 2, nullptr);

    c.NextRow();
    if (CControlItem* due = c.Field("pay_limit_date", "付款期限:", "date", c.captionWidth, c.valueWidth))
        due->default_value = GetTodayString().c_str();
    c.Field("remark", "备注:", "edit", c.captionWidth, c.captionWidth + 2 * c.valueWidth);
    AddTitleChoice(c, "对账单打印标题为供应商名称", c.captionWidth + c.valueWidth);

    c.NextRow();
    const int amountsRow = c.y;
    AddAmountsRow(c);

    const int x = AddPartnerSettlementRow(amountsRow + kFormRow);
    if (HasPermission(kDispatchFreightCalcRight) && FindItemById(kCmdCalculateFees) == nullptr)
        AddButtonItem("small_button", "运费计算", kCmdCalculateFees, x + 150, amountsRow + 70, 70, 16);
    FinishForm(c, amountsRow + kFormRow);
}
