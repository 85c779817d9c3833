// The truck statement's form: party and period, name and remark with 按承运商对账, the
// amounts, the bank fields with the formula, the settlement filter and the transport orders.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/transport/RZFinanceTransportOrderStatementDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"

#include <algorithm>

void CRZFinanceTransportOrderStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    AddPartyRow(c, c.captionWidth / 4 + 8, nullptr);
    if (CControlItem* party = c.form->FindItemSz("carrier_name")) {
        party->table_descr_item_name = "driver_name";
        party->table_code_item_name = "id";
    }

    c.NextRow();
    c.Field("rec_name", nullptr, "edit", c.captionWidth, c.valueWidth);
    c.Field("remark", nullptr, "edit", c.captionWidth, c.captionWidth + 2 * c.valueWidth);
    if (FindItem("use_vehicle_company") == nullptr) {
        // Beside the form: the choice is the user's and is kept in the local settings.
        CControlItem* byCarrier = AddCheckBox("use_vehicle_company", "按承运商对账", c.x + 8, c.y,
                                              c.captionWidth + c.valueWidth, kFormRow);
        byCarrier->value = GetConfigValue("use_vehicle_company") == "true" ? "1" : "0";
        byCarrier->value_color = kPaletteBlueValueText;
        byCarrier->name_font_size = 11;
    }

    c.NextRow();
    AddAmountsRow(c);

    c.NextRow();
    const int bankRow = c.y;
    for (const char* bank : {"bk_name", "bk_number", "bk_account"})
        c.Field(bank, nullptr, "edit", c.captionWidth, c.valueWidth + 40);
    if (FindItem("notice") == nullptr) {
        const int right = std::max(c.x + 10, m_requestedWidth / 2);
        CControlItem* notice =
            AddTextItem(c.x + 10, c.y, right - c.x - 10, kFormRow, "notice", "合计金额= 回付 + 月结");
        notice->value_color = kPaletteRequiredCaption;
        notice->name_font_size = 12;
    }
    (void)AddSettlementRow(bankRow);
    FinishForm(c, bankRow);
}
