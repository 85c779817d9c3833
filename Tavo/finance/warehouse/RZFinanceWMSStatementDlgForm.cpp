// The warehouse statements' form: number, period, counterpart, phone and state; payment
// deadline and remark with the title choice; payable, written off and open with 核销 and
// 核销明细; the logistics-fee statement's notice line; the settlement filter; the lines.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/statements/StatementFormFields.h"
#include "Tavo/finance/warehouse/RZFinanceWMSStatementDlg.h"

#include "Tavo/finance/warehouse/WarehouseStatementFamily.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

void CRZFinanceWMSStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    c.captionWidth = std::max(c.captionWidth, m_variant.minLabelWidth);

    AddNumberAndPeriod(c, "对账单号:", c.captionWidth / 4 + 2);
    if (CControlItem* party =
            c.Field(m_variant.partyField, nullptr, "combo", c.captionWidth, c.valueWidth + 40)) {
        if (party->displayname.IsEmpty() && m_variant.partyCaption != nullptr)
            party->displayname = m_variant.partyCaption;
        if (party->table_descr_item_name.IsEmpty())
            party->table_descr_item_name = "name";
        GetOrAddTableContainer(*party);
    }
    c.Field(m_variant.phoneField, m_variant.phoneCaption, "edit", c.captionWidth, c.valueWidth + 20);
    AddStateField(c, c.captionWidth);

    c.NextRow();
    AddDueDateField(c);
    c.Field("remark", "备注:", "edit", c.captionWidth, c.captionWidth + 2 * c.valueWidth);
    AddTitleChoice(c, m_variant.titleBoxCaption != nullptr ? m_variant.titleBoxCaption : "",
                   c.captionWidth + c.valueWidth);

    c.NextRow();
    const int amountsRow = c.y;
    AddPayableAmounts(c);

    const int left = m_buttonMargin[0];
    if (m_variant.noticeLine && FindItem("notice") == nullptr) {
        CControlItem* notice = AddTextItem(left, amountsRow + 32, std::max(120, m_requestedWidth / 2 - left),
                                           kFormRow, "notice", "");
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
