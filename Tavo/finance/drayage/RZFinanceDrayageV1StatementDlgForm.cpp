// The v1 drayage statement's form: number, period, driver, vehicle, phone and state; payment
// deadline, name and remark with the title choice; the amounts; the bank fields; the
// settlement filter with 核销记录; the goods rows.

#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementDlg.h"
#include "Tavo/finance/statements/StatementFormFields.h"

#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

void CRZFinanceDrayageV1StatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    CSize measured;
    MeasureText("对账单号:", measured);
    c.L = std::max(70, static_cast<int>(measured.cx) + 4);

    AddNumberAndPeriod(c, "对账单号:", c.L / 4 + 2);
    const int narrow = c.L - 20;
    if (CControlItem* driver = FormField(c, "carrier_name", nullptr, "combo", narrow, c.W)) {
        driver->table_descr_item_name = "driver_name";
        driver->table_code_item_name = "id";
        GetOrAddTableContainer(*driver);
    }
    if (CControlItem* vehicle = FormField(c, "vehicle_number", nullptr, "combo", narrow, c.W)) {
        vehicle->table_descr_item_name = "vehicle_number";
        vehicle->table_code_item_name = "id";
        GetOrAddTableContainer(*vehicle);
    }
    FormField(c, "carrier_phone", nullptr, "edit", narrow, c.W);
    AddStateField(c, narrow);

    NextFormRow(c);
    AddDueDateField(c);
    FormField(c, "rec_name", nullptr, "edit", c.L, c.W);
    FormField(c, "remark", "备注:", "edit", c.L, 2 * c.W);
    AddTitleChoice(c, "对账单打印标题设置为车牌", c.L + c.W + 40);

    NextFormRow(c);
    FormField(c, "payable", "应付金额:", "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "v_payable", "应付已核:", "edit", c.L, c.W, kFmtReadOnly);
    if (FindItem("c_v_payable") == nullptr)
        AddItem(NewOpenAmountField("c_v_payable", "应付待核:", c.x, c.y, c.L, c.W, kFormRow));
    c.x += c.L + c.W;
    FormField(c, "receivable", "应收金额:", "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "v_receivable", "应收已核:", "edit", c.L, c.W, kFmtReadOnly);

    NextFormRow(c);
    const int bankRow = c.y;
    for (const char* bank : {"bk_name", "bk_number", "bk_account"})
        FormField(c, bank, nullptr, "edit", c.L, c.W + 40);
    (void)AddSettlementRow(bankRow);
    // The write-off records of this statement keep the id this editor has always used.
    if (CControlItem* records = FindItemById(kCmdView))
        records->id = kCmdWriteOffDetails;
    FinishForm(c, bankRow);
}
