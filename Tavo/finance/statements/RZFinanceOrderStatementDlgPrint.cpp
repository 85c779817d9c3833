// The order statement's built-in print layout: a title, one header row, the orders and the
// bottom bar.

#include "Tavo/finance/statements/RZFinanceOrderStatementDlg.h"

#include "Tavo/finance/statements/StatementPrintLayout.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <memory>

// The layout is computed from width and height alone: landscape swaps 2100 x 2800 to 2800 x 2100,
// and the items on the right are measured back from width so they follow the edge.
CControlItem* CRZFinanceOrderStatementDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const int width = landscape ? 2800 : 2100;
    const int height = landscape ? 2100 : 2800;
    // The tree is held by the smart pointer until the final release, so an exception while items
    // are added frees it.
    std::unique_ptr<CControlItem> root(NewStatementPrintRoot(m_tableName, width, height));
    const CControlItem* custom = FindItem("title_use_custom");
    // A missing check box counts as unticked, and the title is then built from an empty customer
    // name.
    const bool customerTitle = custom != nullptr && custom->GetValue() == "1";
    if (CControlItem* heading = AddStatementPrintItem(
            *root, "title",
            StatementPrintTitle(customerTitle ? GetItemValue(m_tableName, "customer_name") : CString()),
            "text", "string", CRect(100, 50, width - 100, 190), CRect(), 0, kAlignCenter)) {
        heading->name_font_name = "微软雅黑";
        heading->name_font_size = 18;
        heading->name_font_weight = 600;
    }
    (void)AddStatementPrintItem(*root, "statement_start_date", "账单周期:", "edit", "string",
                                CRect(80, 190, 230, 260), CRect(230, 190, 422, 260), 0, kAlignLeft);
    (void)AddStatementPrintItem(*root, "statement_date", "至", "edit", "string", CRect(422, 190, 459, 260),
                                CRect(459, 190, 651, 260), 0, kAlignCenter);
    // A tax value above zero changes two things: the amount under 应收 becomes tax_value instead of
    // receivable, and a rate field is put in after it.
    const bool taxed = StatementPrintAmount(GetItemValue(m_tableName, "tax_value")) > 0;
    (void)AddStatementPrintItem(*root, taxed ? "tax_value" : "receivable", "应收:", "edit", "money",
                                CRect(651, 190, 761, 260), CRect(761, 190, 881, 260), 0, kAlignLeft);
    int x = 881;
    if (taxed) {
        if (CControlItem* rate =
                AddStatementPrintItem(*root, "tax_rate", "税率:", "edit", "string",
                                      CRect(881, 190, 1031, 260), CRect(1031, 190, 1181, 260), 0, kAlignLeft))
            rate->value = StatementTaxRateText(GetItemValue(m_tableName, "tax_rate"));
        // The customer name starts after whatever was printed before it, and its value ends at
        // width - 690. In portrait that is 1410, so the value runs from 1031 to 1410 untaxed and
        // from 1331 to 1410 with the rate shown.
        x = 1181;
    }
    (void)AddStatementPrintItem(*root, "customer_name", "客户名称:", "edit", "string",
                                CRect(x, 190, x + 150, 260), CRect(x + 150, 190, width - 690, 260), 0,
                                kAlignLeft);
    (void)AddStatementPrintItem(*root, "customer_phone", "客户电话:", "edit", "string",
                                CRect(width - 690, 190, width - 540, 260),
                                CRect(width - 540, 190, width - 300, 260), 0, kAlignLeft);
    (void)AddStatementPrintItem(*root, "number", "单号:", "edit", "string",
                                CRect(width - 380, 190, width - 230, 260),
                                CRect(width - 230, 190, width + 10, 260), 0, kAlignLeft);
    if (CControlItem* list =
            AddStatementPrintItem(*root, "FINANCE_STATEMENT_ORDER_LIST", "", "list", "table", CRect(),
                                  CRect(100, 260, width - 100, height - 100), 0, kAlignLeft)) {
        // BuildListColumns finds the layout through ui_table, so the name must be set first; the
        // stretching comes last because it works on the columns just added.
        list->ui_table = kLineLayout;
        BuildListColumns(list);
        StretchPrintColumns(*list);
    }
    AddStatementPrintBottomBar(*root, width, height);
    return root.release();
}
