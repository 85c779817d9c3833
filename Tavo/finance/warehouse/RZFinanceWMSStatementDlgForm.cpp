// The warehouse statements' form: number, period, counterpart, phone and state; payment
// deadline and remark with the title choice; payable, written off and open with 核销 and
// 核销明细; the logistics-fee statement's notice line; the settlement filter; the lines.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/statements/StatementFormFields.h"
#include "Tavo/finance/warehouse/RZFinanceWMSStatementDlg.h"

#include "Tavo/finance/warehouse/WarehouseStatementFamily.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <cstdio>

void CRZFinanceWMSStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    c.L = std::max(c.L, m_variant.minLabelWidth);

    const int year = GetCurrentYear();
    const int month = GetCurrentMonth();
    char first[16];
    char last[16];
    std::snprintf(first, sizeof first, "%d-%02d-01", year, month);
    std::snprintf(last, sizeof last, "%d-%02d-%02d", year, month, DaysInMonth(year, month));
    FormField(c, "number", "对账单号:", "edit", c.L, c.W);
    if (CControlItem* start = FormField(c, "statement_start_date", "账单周期:", "date", c.L, c.W))
        start->default_value = first;
    if (CControlItem* end = FormField(c, "statement_date", "至", "date", c.L / 4 + 2, c.W)) {
        end->default_value = last;
        end->namealign = kAlignCenter;
    }
    if (CControlItem* party = FormField(c, m_variant.partyField, nullptr, "combo", c.L, c.W + 40)) {
        if (party->displayname.IsEmpty() && m_variant.partyCaption != nullptr)
            party->displayname = m_variant.partyCaption;
        if (party->table_descr_item_name.IsEmpty())
            party->table_descr_item_name = "name";
        GetOrAddTableContainer(*party);
    }
    FormField(c, m_variant.phoneField, m_variant.phoneCaption, "edit", c.L, c.W + 20);
    if (CControlItem* state = FormField(c, "statement_state", nullptr, "edit", c.L, c.W / 2, kFmtReadOnly)) {
        state->default_value = "waiting";
        state->value_color = kPaletteRequiredCaption;
        state->value_font_size = 12;
    }

    NextFormRow(c);
    if (CControlItem* due = FormField(c, "pay_limit_date", "付款期限:", "date", c.L, c.W)) {
        due->default_value = GetTodayString().c_str();
        // Red that marks nothing as required: the deadline may stay empty.
        due->value_color = kPaletteMutedCaption;
    }
    FormField(c, "remark", "备注:", "edit", c.L, c.L + 2 * c.W);
    if (FindItem("title_use_custom") == nullptr) {
        const char* caption = m_variant.titleBoxCaption != nullptr ? m_variant.titleBoxCaption : "";
        CControlItem* custom = AddCheckBox("title_use_custom", caption, c.x + 8, c.y, c.L + c.W, kFormRow);
        custom->value = "0";
        custom->value_color = kPaletteBlueValueText;
        custom->name_font_size = 11;
    }

    NextFormRow(c);
    const int amountsRow = c.y;
    FormField(c, "payable", "应付金额:", "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "v_payable", "应付已核:", "edit", c.L, c.W, kFmtReadOnly);
    const int openLeft = c.x + 10;
    if (FindItem("c_v_payable") == nullptr)
        AddItem(NewOpenAmountField("c_v_payable", "应付待核:", openLeft, c.y, c.L, c.W, kFormRow));
    const int openRight = openLeft + c.L + c.W;
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, openRight + 20, c.y + 5, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, openRight + 98, c.y + 5, 80, 22);

    const int left = m_buttonMargin[0];
    if (m_variant.noticeLine && FindItem("notice") == nullptr) {
        CControlItem* notice =
            AddTextItem(left, amountsRow + 32, std::max(120, m_requestedWidth / 2 - left), kFormRow, "notice", "");
        notice->value_color = kPaletteRequiredCaption;
        notice->name_font_size = 12;
    }
    if (FindItem("static_0") == nullptr)
        (void)AddTextItem(left, amountsRow + 66, 70, 28, "static_0", "结算情况：");
    if (FindItem("settlement_info") == nullptr)
        AddItem(NewSettlementFilter(left, amountsRow + 70));
    // The lines start 94 px under the amounts' row.
    FinishForm(c, amountsRow + 32);
}
