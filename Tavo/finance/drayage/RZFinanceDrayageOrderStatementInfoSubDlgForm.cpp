// The drayage statement by order's form: number, period, driver, phone, vehicle and state;
// payment deadline, name and remark with the title choice; the amounts with 核销; the bank
// fields with the notice; the settlement filter with 核销记录; the drayage orders.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementInfoSubDlg.h"
#include "Tavo/finance/statements/StatementFormFields.h"

#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

void CRZFinanceDrayageOrderStatementInfoSubDlg::BuildForm()
{
    FormCursor c = BeginForm();
    AddNumberAndPeriod(c, "对账单号:", c.captionWidth / 4);
    const int narrow = c.captionWidth - 20;
    if (CControlItem* driver = c.Field("carrier_name", nullptr, "combo", narrow, c.valueWidth - 20)) {
        driver->table_descr_item_name = "driver_name";
        driver->table_code_item_name = "id";
        GetOrAddTableContainer(*driver);
    }
    c.Field("carrier_phone", "电话:", "edit", narrow, c.valueWidth + 20);
    if (CControlItem* vehicle = c.Field("vehicle_number", nullptr, "combo", narrow, c.valueWidth - 20)) {
        vehicle->table_descr_item_name = "vehicle_number";
        vehicle->table_code_item_name = "id";
        GetOrAddTableContainer(*vehicle);
    }
    AddStateField(c, narrow);

    c.NextRow();
    AddDueDateField(c);
    c.Field("rec_name", nullptr, "edit", c.captionWidth, c.valueWidth);
    c.Field("remark", "备注:", "edit", c.captionWidth, c.captionWidth + 2 * c.valueWidth);
    AddTitleChoice(c, "对账单打印标题设置为车牌", c.captionWidth + c.valueWidth + 40);

    c.NextRow();
    c.Field("payable", "应付金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("v_payable", "应付已核:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    if (FindItem("c_v_payable") == nullptr)
        AddItem(
            NewOpenAmountField("c_v_payable", "应付待核:", c.x, c.y, c.captionWidth, c.valueWidth, kFormRow));
    c.x += c.captionWidth + c.valueWidth;
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, c.x + 10, c.y + 5, 70, 22);
    c.x += 90;
    c.Field("receivable", "应收金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("v_receivable", "应收已核:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);

    c.NextRow();
    const int bankRow = c.y;
    for (const char* bank : {"bk_name", "bk_number", "bk_account"})
        c.Field(bank, nullptr, "edit", c.captionWidth, c.valueWidth + 40);
    if (FindItem("notice") == nullptr) {
        CControlItem* notice = AddTextItem(c.x + 10, c.y, std::max(2 * c.valueWidth, m_requestedWidth / 2),
                                           kFormRow, "notice", "应付=回付+月结， 应收=代收运费+代收货款");
        notice->value_color = kPaletteRequiredCaption;
        notice->name_font_size = 12;
    }
    (void)AddSettlementRow(bankRow);
    // The write-off records of this statement answer to the id this page has always used.
    if (CControlItem* records = FindItemById(kCmdView))
        records->id = kCmdWriteOffDetails;
    FinishForm(c, bankRow);
}
