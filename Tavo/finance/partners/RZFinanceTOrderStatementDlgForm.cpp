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

// Lays the form out with one cursor: fields follow each other to the right along a row, and
// NextRow starts the next one. Lines that go on to use an item test the pointer first, so a field
// that was not created is passed over.
void CRZFinanceTOrderStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    KeepOneBranchInForm(*c.form);
    AddNumberAndPeriod(c, "对账单号:", c.captionWidth / 4 + 2);
    if (CControlItem* party = c.Field("customer_name", nullptr, "combo", c.captionWidth, c.valueWidth + 40))
        GetOrAddTableContainer(*party);
    c.Field("customer_phone", "客户电话:", "edit", c.captionWidth, c.valueWidth + 20);
    AddStateField(c, c.captionWidth);

    c.NextRow();
    // The due date starts as today's date.
    if (CControlItem* due = c.Field("pay_limit_date", "付款期限:", "date", c.captionWidth, c.valueWidth))
        due->default_value = GetTodayString().c_str();
    c.Field("remark", "备注:", "edit", c.captionWidth, 2 * c.valueWidth);
    AddTitleChoice(c, "对账单打印标题为客户名称", c.captionWidth + c.valueWidth);

    c.NextRow();
    c.Field("receivable", "应收金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("v_receivable", "应收已核:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    // Looked up by name first, so building the form over items that already exist does not add a
    // second one. The item is put together by hand because it needs its own colour and font size.
    if (FindItem("c_v_receivable") == nullptr) {
        auto* open = new CControlItem;
        open->name = "c_v_receivable";
        open->displayname = "应收待核:";
        open->type = "edit";
        open->db_type = "float";
        open->fmt |= kFmtReadOnly;
        // The caption takes captionWidth from the cursor, and the value begins where the caption
        // ends.
        open->name_rc.SetRect(c.x, c.y, c.x + c.captionWidth, c.y + kFormRow);
        open->value_rc.SetRect(c.x + c.captionWidth, c.y, c.x + c.captionWidth + c.valueWidth,
                               c.y + kFormRow);
        open->value_color = kPaletteMarkedCaption;
        open->value_font_size = 12;
        AddItem(open);
    }
    // The hand-made item has not moved the cursor, so it is moved here. This stands outside the
    // test above, so 代收货款 keeps its place when the item already existed.
    c.x += c.captionWidth + c.valueWidth;
    c.Field("collection_fee", "代收货款:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);

    c.NextRow();
    // Kept because the settlement row, the buttons and FinishForm are all placed from the top of
    // the tax row.
    const int taxRow = c.y;
    c.Field("tax_rate", nullptr, "combo", c.captionWidth, c.valueWidth);
    c.Field("tax_value", nullptr, "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("taxes", nullptr, "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    int x = AddPartnerSettlementRow(taxRow) + 8;
    const int y = taxRow + 37;
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, x, y, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, x + 78, y, 80, 22);
    // 78 + 80 + 8 = 166: past both write-off buttons with a gap of 8, whether or not they were
    // just added.
    x += 166;
    // Without this right the two adjustment buttons are not created at all, rather than shown
    // disabled.
    if (HasPermission(kTOrderFeeAdjustRight)) {
        if (FindItemById(kCmdAdjustFees) == nullptr)
            AddButtonItem("small_button", "费用调整", kCmdAdjustFees, x, y, 70, 22);
        if (FindItemById(kCmdSaveAdjustment) == nullptr)
            AddButtonItem("small_button", "保存调整", kCmdSaveAdjustment, x + 78, y, 70, 22);
    }
    FinishForm(c, taxRow);
}
