// The transfer statement's form: carrier and period, due date, name, remark and the print-title
// option, the amounts, deposit and the damage and tax options with the formula, the bank
// fields, the settlement filter with the fee adjustment, and the transfer orders.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/transport/RZFinanceTransferOrderStatementDlg.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/dates/DateTime.h"

#include <utility>

namespace
{

} // namespace

// Builds the form row by row with the cursor c, whose x moves along a row and whose y gives its
// top. Items that may already exist are looked up before being added, so a repeated run does not
// double them.
void CRZFinanceTransferOrderStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    if (c.form->FindItemSz("out_type") == nullptr)
        (void)c.form->AddItem("out_type", "", m_record.GetValue("out_type").str().c_str(), "string", nullptr,
                              0);
    // The integer division makes the extra width follow the caption: a captionWidth of 80 gives 80
    // / 4 + 2 = 22.
    AddPartyRow(c, c.captionWidth / 4 + 2, "电话:");
    if (CControlItem* number = c.form->FindItemSz("number"))
        number->displayname = "对账单号:";

    c.NextRow();
    if (CControlItem* due = c.Field("pay_limit_date", "付款期限:", "date", c.captionWidth, c.valueWidth)) {
        due->default_value = GetTodayString().c_str();
        // Red that marks nothing as required.
        due->value_color = kPaletteMutedCaption;
    }
    c.Field("rec_name", nullptr, "edit", c.captionWidth, c.valueWidth);
    c.Field("remark", "备注:", "edit", c.captionWidth, c.captionWidth + 2 * c.valueWidth);
    if (FindItem("title_use_custom") == nullptr) {
        // Beside the form, so that a saved statement can still choose its printed title.
        CControlItem* title = AddCheckBox("title_use_custom", "对账单打印标题为供应商名称", c.x + 8, c.y,
                                          c.valueWidth + 2 * c.captionWidth, kFormRow);
        // Starts unticked; PrintTitleHead takes the carrier's name only for the value "1".
        title->value = "0";
        title->value_color = kPaletteBlueValueText;
        title->name_font_size = 11;
    }

    c.NextRow();
    AddAmountsRow(c);

    c.NextRow();
    c.Field("deposit", nullptr, "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("real_payable", nullptr, "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    for (const auto& [name, caption] :
         {std::pair{"sub_damage", "减货损赔款"}, std::pair{"add_tax", "加税额"}}) {
        CControlItem* toggle = c.form->FindItemSz(name);
        // A toggle the form already has is reused and keeps its value; only a new one starts at
        // "0". Caption and position are set in both cases.
        if (toggle == nullptr)
            toggle = c.form->AddItem(name, caption, "0", "bool", "checkbox", 0);
        if (toggle == nullptr)
            continue;
        toggle->displayname = caption;
        // With c.x at 300 and valueWidth 120 the first toggle spans 310 to 430; c.x then becomes
        // 420 and the second spans 430 to 550, so they touch without overlapping.
        toggle->name_rc.SetRect(c.x + 10, c.y, c.x + 10 + c.valueWidth, c.y + kFormRow);
        toggle->value_rc = toggle->name_rc;
        c.x += c.valueWidth;
    }
    if (FindItem("notice") == nullptr) {
        CControlItem* notice = AddTextItem(c.x + 10, c.y, 2 * c.valueWidth + 2 * c.captionWidth, kFormRow,
                                           "notice", "应付金额=回付+月结+欠付+到付");
        notice->value_color = kPaletteRequiredCaption;
        notice->name_font_size = 12;
    }

    c.NextRow();
    // Remembered because the settlement row, the adjustment buttons and FinishForm are all placed
    // from the top of the bank row.
    const int bankRow = c.y;
    for (const char* bank : {"bk_name", "bk_number", "bk_account"})
        c.Field(bank, nullptr, "edit", c.captionWidth, c.valueWidth);
    const int x = AddSettlementRow(bankRow);
    // Without the right the buttons are not created at all; OnAdjustFee still checks it for
    // itself.
    if (HasPermission("rz_s_order_fee_adjust")) {
        if (FindItemById(kCmdAdjustFees) == nullptr)
            AddButtonItem("small_button", "费用调整", kCmdAdjustFees, x, bankRow + 37, 70, 22);
        // The offset of 78 is the first button's width of 70 plus a gap of 8.
        if (FindItemById(kCmdSaveAdjustment) == nullptr)
            AddButtonItem("small_button", "保存调整", kCmdSaveAdjustment, x + 78, bankRow + 37, 70, 22);
    }
    FinishForm(c, bankRow);
}
