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
    c.captionWidth = std::max(70, static_cast<int>(measured.cx) + 4);

    AddNumberAndPeriod(c, "对账单号:", c.captionWidth / 4 + 2);
    const int narrow = c.captionWidth - 20;
    if (CControlItem* driver = c.Field("carrier_name", nullptr, "combo", narrow, c.valueWidth)) {
        driver->table_descr_item_name = "driver_name";
        driver->table_code_item_name = "id";
        GetOrAddTableContainer(*driver);
    }
    if (CControlItem* vehicle = c.Field("vehicle_number", nullptr, "combo", narrow, c.valueWidth)) {
        vehicle->table_descr_item_name = "vehicle_number";
        vehicle->table_code_item_name = "id";
        GetOrAddTableContainer(*vehicle);
    }
    c.Field("carrier_phone", nullptr, "edit", narrow, c.valueWidth);
    AddStateField(c, narrow);

    c.NextRow();
    AddDueDateField(c);
    c.Field("rec_name", nullptr, "edit", c.captionWidth, c.valueWidth);
    c.Field("remark", "备注:", "edit", c.captionWidth, 2 * c.valueWidth);
    AddTitleChoice(c, "对账单打印标题设置为车牌", c.captionWidth + c.valueWidth + 40);

    c.NextRow();
    c.Field("payable", "应付金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("v_payable", "应付已核:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    if (FindItem("c_v_payable") == nullptr)
        AddItem(
            NewOpenAmountField("c_v_payable", "应付待核:", c.x, c.y, c.captionWidth, c.valueWidth, kFormRow));
    c.x += c.captionWidth + c.valueWidth;
    c.Field("receivable", "应收金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("v_receivable", "应收已核:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);

    c.NextRow();
    const int bankRow = c.y;
    for (const char* bank : {"bk_name", "bk_number", "bk_account"})
        c.Field(bank, nullptr, "edit", c.captionWidth, c.valueWidth + 40);
    (void)AddSettlementRow(bankRow);
    // The write-off records of this statement keep the id this editor has always used.
    if (CControlItem* records = FindItemById(kCmdView))
        records->id = kCmdWriteOffDetails;
    FinishForm(c, bankRow);
}
