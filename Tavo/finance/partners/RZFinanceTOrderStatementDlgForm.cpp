// The T-order customer statement's form: number, period, customer, phone and state; due date,
// remark and the print-title choice; the receivable with the collections; the tax; the
// settlement filter with 核销, 核销明细 and the fee adjustment; the T orders.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/partners/RZFinanceTOrderStatementDlg.h"

#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/dates/DateTime.h"
#include "src/text/StrUtil.h"

void CRZFinanceTOrderStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    KeepOneBranchInForm(*c.form);
    AddNumberAndPeriod(c, "对账单号:", c.L / 4 + 2);
    if (CControlItem* party = FormField(c, "customer_name", nullptr, "combo", c.L, c.W + 40))
        GetOrAddTableContainer(*party);
    FormField(c, "customer_phone", "客户电话:", "edit", c.L, c.W + 20);
    AddStateField(c, c.L);

    NextFormRow(c);
    if (CControlItem* due = FormField(c, "pay_limit_date", "付款期限:", "date", c.L, c.W))
        due->default_value = GetTodayString().c_str();
    FormField(c, "remark", "备注:", "edit", c.L, 2 * c.W);
    AddTitleChoice(c, "对账单打印标题为客户名称", c.L + c.W);

    NextFormRow(c);
    FormField(c, "receivable", "应收金额:", "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "v_receivable", "应收已核:", "edit", c.L, c.W, kFmtReadOnly);
    if (FindItem("c_v_receivable") == nullptr) {
        auto* open = new CControlItem;
        open->name = "c_v_receivable";
        open->displayname = "应收待核:";
        open->type = "edit";
        open->db_type = "float";
        open->fmt |= kFmtReadOnly;
        open->name_rc.SetRect(c.x, c.y, c.x + c.L, c.y + kFormRow);
        open->value_rc.SetRect(c.x + c.L, c.y, c.x + c.L + c.W, c.y + kFormRow);
        open->value_color = kPaletteMarkedCaption;
        open->value_font_size = 12;
        AddItem(open);
    }
    c.x += c.L + c.W;
    FormField(c, "collection_fee", "代收货款:", "edit", c.L, c.W, kFmtReadOnly);

    NextFormRow(c);
    const int taxRow = c.y;
    FormField(c, "tax_rate", nullptr, "combo", c.L, c.W);
    FormField(c, "tax_value", nullptr, "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "taxes", nullptr, "edit", c.L, c.W, kFmtReadOnly);
    int x = AddPartnerSettlementRow(taxRow) + 8;
    const int y = taxRow + 37;
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, x, y, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, x + 78, y, 80, 22);
    x += 166;
    if (HasPermission(kTOrderFeeAdjustRight)) {
        if (FindItemById(kCmdAdjustFees) == nullptr)
            AddButtonItem("small_button", "费用调整", kCmdAdjustFees, x, y, 70, 22);
        if (FindItemById(kCmdSaveAdjustment) == nullptr)
            AddButtonItem("small_button", "保存调整", kCmdSaveAdjustment, x + 78, y, 70, 22);
    }
    FinishForm(c, taxRow);
}
